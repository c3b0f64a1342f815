#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

// What the touch zones drive in the games. A component takes a role by deriving from it and setting the role's
// `Instance` in its created step. A role that nobody takes is skipped.
namespace recess {

/// A player that moves while the finger is down.
class SteeredPlayer {
public:
    static inline Ref<SteeredPlayer> Instance;

    virtual void SetMovement(bool state) = 0;
    /// `drag` points from the finger back to where the drag began, in pixels.
    virtual void SetDirection(Vector2 drag) = 0;

protected:
    ~SteeredPlayer() = default;
};

/// Cuts whatever a swipe crosses.
class SwipeCutter {
public:
    static inline Ref<SwipeCutter> Instance;

    /// `a` and `b` are the ends of a piece of the swipe, in the world.
    virtual void TryCutAll(Vector3 a, Vector3 b) = 0;

protected:
    ~SwipeCutter() = default;
};

}
