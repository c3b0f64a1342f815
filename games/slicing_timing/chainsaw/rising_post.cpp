/*
 * Turns scaled time into a height: each frame advances the clock, and the share of `Lift` that it
 * gives is added to the resting height read on the first frame.
 */
#include "games/slicing_timing/chainsaw/rising_post.h"

#include <cmath>

#include "engine/physics/body.h"

namespace recess::slicing_timing {
namespace {

// Shares of a beat: under, rising, up, sinking.
constexpr float kUnder = 0.45f;
constexpr float kRising = 0.1f;
constexpr float kUp = 0.35f;

float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}

float RisingPost::RaisedAt(float seconds) const {
    if (Period <= 0) return 0;
    // The second `fmod` brings a negative time into the beat too. With a period of 2.4, second 1.2
    // is beat 0.5, half risen.
    const float beat = std::fmod(std::fmod(seconds + Offset, Period) + Period, Period) / Period;
    if (beat < kUnder) return 0;
    if (beat < kUnder + kRising) return Smooth((beat - kUnder) / kRising);
    if (beat < kUnder + kRising + kUp) return 1;
    return 1 - Smooth((beat - kUnder - kRising - kUp) / (1 - kUnder - kRising - kUp));
}

void RisingPost::OnFirstFrame() {
    m_Rest = Owner().LocalPosition().y;
}

void RisingPost::OnFrame() {
    if (Owner().Find<Body>()) return;
    m_Clock += Time::Delta();
    Vector3 at = Owner().LocalPosition();
    at.y = m_Rest + Lift * RaisedAt(m_Clock);
    Owner().SetLocalPosition(at);
}

}
