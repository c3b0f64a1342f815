#pragma once

#include "engine/core/component.h"

namespace recess {

/// Keeps the offset to a target that its object had when following started, after each frame's updates.
class FollowGameObject : public Component {
public:
    Ref<Object> Target;
    /// The target's world position less this object's, taken by `StartFollow`.
    Vector3 offset{0};
    bool Follow = true;
    /// Work on local positions and rotations.
    bool Follow_Local = false;
    /// The axes that follow; the others stay as they are.
    bool X = false, Y = false, Z = false;
    /// Such an axis moves only towards larger values.
    bool OneWay_X = false, OneWay_Y = false, OneWay_Z = false;
    bool FollowRotation = false;
    bool SmoothMove = false;
    float SmoothFollowMaxSpeed = 10;
    /// The goal while smoothing.
    Vector3 camTarget{0};
    /// Scales the x goal: once in local mode, twice in world mode.
    bool LimitX = false;
    float LimitXFactor = 0.6f;

    void StartFollow();
    void StopFollow() { Follow = false; }

protected:
    /// What `LimitX` multiplies the goal's x by.
    virtual float LimitXScale() const { return Follow_Local ? LimitXFactor : LimitXFactor * LimitXFactor; }

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Vector3 OwnPosition() const;
    Vector3 Goal() const;
};

}
