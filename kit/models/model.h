#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "kit/models/primitives.h"
#include "kit/palette.h"

// Putting shapes into a scene: `Model(yard, "Oak", Shared(RoundTree, kGreen, 1), {3, 0, 8});`
// An empty parent, `{}`, is the top of the scene, and positions are local.
namespace recess::kit {

MeshPtr ToMesh(const Shape& shape);

/// The mesh of `make(arguments...)`, built once per process and kept, so that a reload costs nothing.
/// Do not edit it, and do not pass arguments that differ from load to load.
template <class... Parameters>
MeshPtr Shared(Shape (*make)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    using Key = std::tuple<decltype(make), std::decay_t<Parameters>...>;
    static std::vector<std::pair<Key, MeshPtr>> built;
    Key wanted(make, arguments...);
    for (const auto& [key, mesh] : built) {
        if (key == wanted) return mesh;
    }
    MeshPtr mesh = ToMesh(make(arguments...));
    built.emplace_back(std::move(wanted), mesh);
    return mesh;
}

/// A new object that shows a mesh. Its renderer's tint multiplies the shape's colours, so paint white what is to be
/// tinted later.
Object& Model(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position = {});
Object& Model(const Ref<Object>& parent, std::string name, const Shape& shape, Vector3 position = {});
/// A model for ground and distant scenery: matt, and casting no shadow, which halves its cost.
Object& Backdrop(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position = {});
/// A model that shows its colours as they are and casts no shadow: clouds, markers, lamps.
Object& Unlit(const Ref<Object>& parent, std::string name, MeshPtr mesh, Vector3 position = {});

/// A rounded box with a collider. The colour is its renderer's tint.
Object& SolidBox(const Ref<Object>& parent, std::string name, Vector3 size, Color color, Vector3 position = {});
/// A ball with a collider. The colour is its renderer's tint.
Object& SolidBall(const Ref<Object>& parent, std::string name, float radius, Color color, Vector3 position = {});
/// Gives a model a collider as large as the box around its mesh.
BoxCollider& FitBoxCollider(Object& model);

struct Chest {
    Object& Base;
    /// A child of the base, hinged at its origin: a local roll of 65 degrees stands it open.
    Object& Lid;
};

/// A treasure chest, 1 wide, whose front is its +x: a yaw of 90 shows it to a camera that looks along +z.
Chest AddChest(const Ref<Object>& parent, std::string name, Vector3 position = {});

}
