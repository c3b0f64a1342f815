#pragma once

#include <optional>

#include "engine/physics/internal/bullet.h"

// Questions about two forms. Two concave ones never meet.
namespace recess::physics {

/// A form on its way between two poses.
struct Passage {
    const btCollisionShape& Form;
    btTransform From;
    btTransform To;
    /// The farthest that turning moves any of its points; 0 when the turn can be neglected.
    btScalar Swing = 0;

    btTransform At(btScalar time) const;
};

struct Impact {
    /// The share of the way that lies before it.
    btScalar Time;
    /// On the second form, and pointing away from it.
    btVector3 Point;
    btVector3 Normal;
};

/// Whether two forms overlap or are at most `gap` apart.
bool AreWithin(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB,
               btScalar gap);
/// When two passing forms have first sunk `depth` into each other. Forms that start deep in each other have no impact.
std::optional<Impact> FirstImpact(const Passage& a, const Passage& b, btScalar depth);

/// Where a segment enters a form that it does not start in.
std::optional<Impact> Pierce(const btVector3& from, const btVector3& to, const btCollisionShape& form,
                             const btTransform& pose);
/// The same for a ball that travels along the segment.
std::optional<Impact> ThrowBall(const btVector3& from, const btVector3& to, btScalar radius,
                                const btCollisionShape& form, const btTransform& pose);

}
