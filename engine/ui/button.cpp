/*
 * Animates a button's squash from the time of its last press or release, and raises the click on a
 * tap.
 */
#include "engine/ui/button.h"

namespace recess {
namespace {

constexpr float kSquashSeconds = 0.05f;
constexpr float kSpringSeconds = 0.25f;

}

float Button::DrawnScale() const {
    const auto elapsed = static_cast<float>(Time::PreciseUnscaled() - m_ChangedAt);
    if (*m_Held) return Lerp(1, PressedScale, (elapsed + Time::kFrame) / kSquashSeconds);
    const float progress = elapsed / kSpringSeconds;
    if (progress >= 1) return 1;
    // The cosine turns negative after a third of the spring, so the button overshoots: with
    // `PressedScale` 0.9, progress 2/3 gives about 1.033.
    return 1 + (PressedScale - 1) * (1 - progress) * std::cos(progress * 1.5f * kPi);
}

void Button::OnPress(const PointerEvent&) {
    if (!Responds()) return;
    *m_Held = true;
    m_ChangedAt = Time::PreciseUnscaled();
}

void Button::OnRelease(const PointerEvent&) {
    if (std::exchange(*m_Held, false)) m_ChangedAt = Time::PreciseUnscaled();
}

void Button::OnTap(const PointerEvent&) {
    if (Responds()) Clicked.Raise();
}

}
