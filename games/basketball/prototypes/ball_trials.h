#pragma once

#include "engine/core/component.h"
#include "engine/physics/force.h"
#include "framework/motion/follow_game_object.h"

namespace recess {

class Body;

}

// Trials of ball play on the space bar, with no score and no end.
namespace recess::basketball {

/// Dribbles a ball forward: a press slams it down, holding presses it further, and each bounce on the ground turns
/// its spin round and doubles it.
class TapBasketball : public Component {
public:
    bool Moving = false;
    /// Along world z, from the first press on.
    float MovingSpeed = 6;
    float DownForce = 8;
    ForceMode DownForceMode = ForceMode::VelocityChange;
    float DownHoldForce = 20;
    ForceMode DownHoldForceMode = ForceMode::VelocityChange;
    float DownTorque = 5;
    float BounceTorqueMultiplier = -2;

    void Down();
    /// One frame's worth of pressing.
    void DownHold();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;

    Ref<Body> r;
};

/// Hops its body at each press, with the same push and spin every time.
class HopControl : public Component {
public:
    Vector3 FlyForce{0, 7, 3};
    ForceMode FlyForceMode = ForceMode::VelocityChange;
    float FlyTorque = 6;

    void Fly();

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Body> r;
};

/// Keeps its object where it stood from `Target` when following began, on the axes that are switched on, after every
/// frame's moves. Its `LimitX` scales the goal's x once, in either mode, and no axis is held to one way.
class OneWayFollow : public FollowGameObject {
protected:
    float LimitXScale() const override { return LimitXFactor; }
};

}
