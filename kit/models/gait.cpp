#include "kit/models/gait.h"

#include <cmath>

#include "engine/core/time.h"

namespace recess::kit {
namespace {

/// Further than this in one frame is a jump to a new place, not a step.
constexpr float kLongestStep = 0.5f;
/// Slower than this is standing still.
constexpr float kLeastStep = 0.002f;
/// How quickly the swing grows as a walk starts and fades as it stops, a share a second.
constexpr float kEasing = 8;

}

void Gait::OnFirstFrame() {
    m_Last = Owner().Position();
}

void Gait::OnLateFrame() {
    const Vector3 now = Owner().Position();
    float moved = Length(ProjectOnPlane(now - m_Last, Owner().Up()));
    m_Last = now;
    if (moved > kLongestStep) moved = 0;

    if (Stride > 0) m_Phase = std::fmod(m_Phase + 2 * kPi * moved / Stride, 2 * kPi);
    const float goal = moved > kLeastStep ? 1.f : 0.f;
    m_Reach += (goal - m_Reach) * std::min(1.f, kEasing * Time::Delta());
    // As a walk stops, the swing fades instead of snapping the legs straight.
    const float angle = Swing * m_Reach * std::sin(m_Phase);
    for (const auto& leg : Legs) {
        if (leg) leg->SetLocalEuler({angle, 0, 0});
    }
    for (const auto& leg : OtherLegs) {
        if (leg) leg->SetLocalEuler({-angle, 0, 0});
    }
}

}
