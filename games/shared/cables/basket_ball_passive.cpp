/*
 * Keeps the list of cables that still hold the ball, and keeps its body awake while it hangs.
 */
#include "games/shared/cables/basket_ball_passive.h"

#include "engine/physics/body.h"
#include "games/shared/cables/cable_joint.h"

namespace recess {
namespace {

constexpr float kTorquePerSpeed = 500;

}

void BasketBallPassive::OnCreated() {
    r = Owner().Get<Body>();
    Instance = this;
    r->SleepSpeed = 0;
}

void BasketBallPassive::OnFrame() {
    if (r->IsSleeping()) r->WakeUp();
}

void BasketBallPassive::Connect(CableJoint& c) {
    if (std::ranges::find(ConnectedCables, Ref(c)) == ConnectedCables.end()) ConnectedCables.emplace_back(c);
}

void BasketBallPassive::Disconnect(CableJoint& c) {
    std::erase(ConnectedCables, Ref(c));
    // At a sideways speed of 2 the torque about z is 500 * 2 = 1000; moving the other way turns it
    // round.
    if (ConnectedCables.empty()) r->AddTorque({0, 0, kTorquePerSpeed * r->Velocity().x});
}

}
