/*
 * Turns a pointer position into a value along one axis of the track and moves the fill and handle
 * to match. Presses and drags both go through Follow into SetValue, which redraws before it raises
 * Changed, so a listener finds the slider already in step.
 */
#include "engine/ui/slider.h"

#include "engine/ui/hit_test.h"

namespace recess {

void Slider::SetValue(float value) {
    // NaN becomes the minimum; stored as it is, it would differ from itself and raise Changed on
    // every call.
    const float before = std::exchange(m_Value, std::isnan(value) ? m_Min : Clamp(value, m_Min, m_Max));
    Show();
    if (m_Value != before) Changed.Raise(m_Value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    // Clamps again, so narrowing 0..1 to 0..0.5 at 0.8 gives 0.5 and raises Changed.
    SetValue(m_Value);
}

void Slider::Follow(const PointerEvent& event) {
    if (!Responds()) return;
    const UIRect& track = Handle ? RectOf(Handle->Owner().Parent()) : RectOf(this);
    const auto point = ScreenToLocal(track.Owner(), event.Position);
    if (!point) return;
    const Rect area = track.LocalRect();
    const int axis = Vertical ? 1 : 0;
    SetValue(Lerp(m_Min, m_Max, InverseLerp(area.Min[axis], area.Max[axis], (*point)[axis])));
}

void Slider::Show() const {
    const float share = std::isnan(Share()) ? 0 : Share();
    if (Fill) Fill->SetAnchors(Anchor::kBottomLeft, Vertical ? Vector2(1, share) : Vector2(share, 1));
    if (Handle) Handle->SetAnchor(Vertical ? Vector2(0.5f, share) : Vector2(share, 0.5f));
}

}
