/*
 * Turns a drag, limited on each axis, into a push on a 2D body.
 */
#include "framework/launch/slingshot_player_2d.h"

#include "engine/math/format.h"

namespace recess {

void SlingshotPlayer2D::OnCreated() {
    SlingshotBall::OnCreated();
    r = Owner().Get<Body2D>();
    Instance = this;
    IsAlive = true;
}

Vector3 SlingshotPlayer2D::CurrentJumpForce() const {
    const Vector2 force = ForceFor(CurrentDrag);
    return {force.x, std::max(force.y, 0.f), 0};
}

float SlingshotPlayer2D::CurrentJumpForceRatio() const {
    const Vector3 force = CurrentJumpForce();
    // Compares squared lengths, so half the maximum on both axes gives 0.25, not 0.5.
    return Ratio(Dot(force, force), Dot(MaxJumpForce, MaxJumpForce));
}

void SlingshotPlayer2D::Jump() {
    if (IsAlive) r->SetKinematic(false).AddForce(Vector2(CurrentJumpForce()));
}

void SlingshotPlayer2D::Jump(float x, float y) {
    if (!IsAlive) return;
    Log::Info("Jump : " + ToText(x) + " " + ToText(y));
    // The old motion is dropped so that it adds nothing to the new flight.
    r->SetVelocity(Vector2(0));
    r->Drag = NormalDrag;
    r->Simulated = true;
    r->AddForce(ForceFor({x, y}));
}

}
