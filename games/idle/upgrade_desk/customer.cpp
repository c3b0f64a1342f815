/*
 * Moves one customer towards a goal, a step per frame. Enter, WalkTo and Leave only record where
 * to go and what to show, while OnFrame does the turning, walking and switching off. A visit runs
 * Enter, WalkTo, Leave, and ends with the object inactive, which is how CustomerQueue finds
 * someone free to admit.
 */
#include "games/idle/upgrade_desk/customer.h"

#include "engine/animation/animator.h"

namespace recess::idle {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kDegreesPerSecond = 600;
/// Those who wait turn far enough towards the camera to show their faces.
constexpr float kWaitingYaw = 125;

}

void Customer::Enter(Vector3 position) {
    m_Goal = position;
    m_Served = false;
    Cup->SetActive(false);
    Order->SetActive(false);
    Owner().SetPosition(position).SetEuler({0, kWaitingYaw, 0}).SetActive(true);
}

void Customer::WalkTo(Vector3 goal, float speed) {
    m_Goal = goal;
    m_Speed = speed;
}

bool Customer::HasArrived() const {
    return Distance(Owner().Position(), m_Goal) < kArrivalDistance;
}

void Customer::Leave(Vector3 exit) {
    m_Goal = exit;
    m_Served = true;
    Cup->SetActive(true);
    Order->SetActive(false);
}

void Customer::OnFrame() {
    const bool walking = !HasArrived();
    const Vector3 way = m_Goal - Owner().Position();
    const float yaw = Owner().Euler().y;
    // Yaw 0 faces +z, so a goal straight along +x gives atan2(1, 0), or 90 degrees.
    const float turn = DeltaAngle(yaw, walking ? Degrees(std::atan2(way.x, way.z)) : kWaitingYaw);
    Owner().SetEuler({0, yaw + MoveTowards(0.f, turn, kDegreesPerSecond * Time::Delta()), 0});
    Owner().SetPosition(MoveTowards(Owner().Position(), m_Goal, m_Speed * Time::Delta()));
    Motion->SetFlag("Run", walking);
    // Uses the arrival test made before this frame's step, so the customer is still seen for one
    // frame at the exit.
    if (m_Served && !walking) Owner().SetActive(false);
}

}
