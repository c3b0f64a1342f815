#pragma once

#include "engine/core/component.h"

namespace recess {

/// Gravity for games played on the outside of a sphere, whose centre is this object's position.
class PlanetScript : public Component {
public:
    /// Negative pulls towards the centre.
    float gravity = -12;

    /// Pulls the object's `Body` and eases the object upright.
    void Attract(Object& playerTransform) const { AttractCustomGravity(playerTransform, 1); }
    void AttractCustomGravity(Object& playerTransform, float multiplicator) const;
    /// Stands the object upright at once, keeping its heading. It needs no body.
    void AlignToPlanet(Object& playerTransform) const;

    /// The unit vector away from the centre; zero at the centre.
    Vector3 UpAt(Vector3 point) const { return Unit(point - Owner().Position()); }

private:
    Quaternion Upright(const Object& object) const;
};

/// Leaves an object's `Body` to a planet: the world's gravity no longer pulls it, and contacts do not turn it.
void LeaveToPlanet(Object& object);

/// Has a planet pull this object's `Body` at every physics step.
class PlayerGravityBody : public Component {
public:
    /// Without one the body is weightless.
    Ref<PlanetScript> attractorPlanet;

private:
    void OnFirstFrame() override { LeaveToPlanet(Owner()); }
    void OnPhysicsStep() override;
};

}
