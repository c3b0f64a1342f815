/*
 * Replaces the world's gravity with a pull along the line to a sphere's centre: `LeaveToPlanet`
 * readies the body, and at each physics step the force is added and the rotation is set by code.
 */
#include "games/shared/planet.h"

#include "engine/physics/body.h"

namespace recess {
namespace {

/// One physics step of 0.02 s rights a body fully.
constexpr float kRightingRate = 50;

}

void PlanetScript::AttractCustomGravity(Object& playerTransform, float multiplicator) const {
    playerTransform.Get<Body>().AddForce(UpAt(playerTransform.Position()) * gravity * multiplicator);
    playerTransform.SetRotation(
        Slerp(playerTransform.Rotation(), Upright(playerTransform), kRightingRate * Time::Delta()));
}

void PlanetScript::AlignToPlanet(Object& playerTransform) const {
    playerTransform.SetRotation(Upright(playerTransform));
}

Quaternion PlanetScript::Upright(const Object& object) const {
    // The shortest turn from the object's up to the planet's is multiplied on the left, so it acts
    // in world space on top of the present rotation.
    return RotationBetween(object.Up(), UpAt(object.Position())) * object.Rotation();
}

void LeaveToPlanet(Object& object) {
    Body& body = object.Get<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
}

void PlayerGravityBody::OnPhysicsStep() {
    if (attractorPlanet) attractorPlanet->Attract(Owner());
}

}
