#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace recess {

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> Target;
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;
};

}

/// The 3D world: its settings, which outlive a reload, and questions about it.
namespace recess::Physics {

Vector3 Gravity();
void SetGravity(Vector3 gravity);

/// Whether colliders on `layer` raise contacts and triggers with those on `others`, in 3D and 2D. At first all do.
void SetLayersCollide(Layer layer, LayerMask others, bool collide);
bool LayersCollide(Layer a, Layer b);
/// Lets two colliders pass through each other for as long as both exist. Copies do not inherit it.
void IgnorePair(Collider& a, Collider& b, bool ignore = true);

// Queries see what was made or moved a moment ago. A cast skips a collider that it starts in, and finds nothing along
// a zero direction; a direction need not have unit length.

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Hit);
/// One hit for each collider on the way, the nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = kAllLayers,
                               Triggers triggers = Triggers::Hit);
/// The distance is how far the sphere's centre gets; the point lies on the collider.
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float maxDistance = kInfinity,
                                 LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

// Overlaps come in the order in which the colliders were made.

std::vector<Ref<Collider>> OverlapSphere(Vector3 centre, float radius, LayerMask layers = kAllLayers,
                                         Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask layers = kAllLayers,
                                          Triggers triggers = Triggers::Hit);
std::vector<Ref<Collider>> OverlapBox(Vector3 centre, Vector3 halfSize, Quaternion rotation = kNoRotation,
                                      LayerMask layers = kAllLayers, Triggers triggers = Triggers::Hit);

}
