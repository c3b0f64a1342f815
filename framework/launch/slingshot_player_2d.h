#pragma once

#include "engine/physics/physics_2d.h"
#include "framework/launch/slingshot_ball.h"

namespace recess {

/// A ball that a `ControlZone2D` flings across the 2D world, also in mid-air.
class SlingshotPlayer2D : public SlingshotBall {
public:
    static inline Ref<SlingshotPlayer2D> Instance;

    /// The force for each unit of drag, and its limit, on each axis.
    Vector2 JumpForce{0};
    Vector2 MaxJumpForce{0};
    /// The body's drag in flight, and that by which a game makes it hang on a wall.
    float NormalDrag = 0;
    float WallHangDrag = 0;

    bool WallHanging() const { return r->Drag == WallHangDrag; }
    /// Never downward.
    Vector3 CurrentJumpForce() const;
    float CurrentJumpForceRatio() const;

    /// This ball is always ready.
    void PrepareJump() {}
    /// Adds `CurrentJumpForce` to the present motion.
    void Jump();
    /// Starts a new flight, which may also go downward.
    void Jump(float x, float y) override;

private:
    void OnCreated() override;

    void SetKinematic(bool kinematic) override { r->SetKinematic(kinematic); }
    void StopMoving() override { r->SetVelocity(Vector2(0)).SetAngularVelocity(0); }
    void SaveSpin() override { angvelo = r->AngularVelocity(); }
    void RestoreSpin() override { r->SetAngularVelocity(angvelo); }

    Vector2 ForceFor(Vector2 drag) const { return glm::clamp(drag * JumpForce, -MaxJumpForce, MaxJumpForce); }

    Ref<Body2D> r;
    float angvelo = 0;
};

}
