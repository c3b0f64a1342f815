#pragma once

#include "engine/core/component.h"

namespace recess {

class ParticleSystem;
class TrailRenderer;

/// What the 3D and the 2D slingshot players share. A dead ball ignores every jump.
class SlingshotBall : public Component {
public:
    /// The last drag received.
    Vector2 CurrentDrag{0};
    /// The drag that the fixed jumps use.
    Vector2 FixedJumpForce{0};
    bool IsAlive = true;
    /// Where `Reset` goes back to; taken when the component is created.
    Vector3 defaultPosition{0};
    Ref<TrailRenderer> Trail;
    /// The visible ball, and what it bursts into.
    Ref<Object> Sphere;
    Ref<ParticleSystem> SphereFragments;

    /// Jumps as for a drag of (`x`, `y`).
    virtual void Jump(float x, float y) = 0;
    void JumpLeft();
    void JumpRight();
    /// Left, then right, and so on.
    void JumpLR();
    /// A jump needs no follow-through.
    void ReleeaseJump() {}

    void Reset() { SetPosition(defaultPosition); }
    void SetPosition(Vector3 p);
    /// Shrinks into `entry` and grows again at `pos`. Only the spin survives the trip.
    void Teleport(Vector3 entry, Vector3 pos, bool keepVelocity);
    void Explode();

protected:
    void OnCreated() override { defaultPosition = Owner().Position(); }
    void OnFrame() override;

private:
    virtual void SetKinematic(bool kinematic) = 0;
    virtual void StopMoving() = 0;
    virtual void SaveSpin() = 0;
    virtual void RestoreSpin() = 0;

    void Emerge();

    /// The side of the next alternating jump.
    float lr = -1;
};

}
