#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "framework/launch/slingshot_ball.h"

namespace recess {

/// The arrow that shows where the `SlingshotPlayer` is aimed.
class ScalableTrajectory : public Component {
public:
    /// The arrow's length at full strength.
    float MaxAmplitude = 1;
    /// Its scale at no strength (x) and at full strength (y).
    Vector2 ScaleAmplitude{0};
    /// Spread evenly along it, the last at the tip.
    std::vector<Ref<Object>> ArrowParts;

    /// Call it every frame while aiming.
    void ShowTrajectory();
    void HideTrajectory();

private:
    void OnCreated() override { Owner().SetLocalScale(0); }

    bool showing = false;
};

/// A ball that is flung across the ground by the drags of a `ControlZone`. The game is over when it leaves the
/// trigger tagged "PlayZone".
class SlingshotPlayer : public SlingshotBall {
public:
    static inline Ref<SlingshotPlayer> Instance;

    /// The force for each unit of drag: x for the drag's x, z for its y.
    Vector3 JumpForce{0};
    /// The mode of `Jump(x, z)`.
    ForceMode ForceModeUsed = ForceMode::Force;
    Ref<ScalableTrajectory> Trajectory;

    bool Moving() const;
    Vector3 CurrentJumpForce() const { return ForceFor(CurrentDrag); }
    float CurrentJumpForceRatio() const { return std::max(std::abs(CurrentDrag.x), std::abs(CurrentDrag.y)); }

    /// Starts aiming, unless the ball is moving.
    void PrepareJump();
    /// Pushes by the current drag, aiming or not. Every release does this.
    void Jump();
    /// Only while aiming, which it ends.
    void Jump(float x, float z) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerExit(Collider& other) override;

    void SetKinematic(bool kinematic) override { r->SetKinematic(kinematic); }
    void StopMoving() override { r->SetVelocity(Vector3(0)); }
    void SaveSpin() override { angvelo = r->AngularVelocity(); }
    void RestoreSpin() override { r->SetAngularVelocity(angvelo); }

    Vector3 ForceFor(Vector2 drag) const { return {drag.x * JumpForce.x, 0, drag.y * JumpForce.z}; }
    void OnRelease();
    void OnDrag(Vector2 direction, float force);

    Ref<Body> r;
    Vector3 angvelo{0};
    bool preparingJump = false;
};

}
