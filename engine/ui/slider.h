#pragma once

#include "engine/ui/control.h"

namespace recess {

/// A value within a range, shown by a fill and a handle. As a mere gauge, give it no graphic that takes touches.
class Slider final : public Control {
public:
    /// Stretched over its parent from the start up to the value.
    Ref<UIRect> Fill;
    /// Anchored in its parent at the value.
    Ref<UIRect> Handle;
    /// Grows upwards instead of to the right.
    bool Vertical = false;
    Event<float> Changed;

    float Value() const { return m_Value; }
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    /// Where the value lies in the range, from 0 to 1.
    float Share() const { return InverseLerp(m_Min, m_Max, m_Value); }

    /// The value is kept within the range.
    void SetValue(float value);
    void SetRange(float min, float max);

private:
    void OnEnabled() override { Show(); }
    void OnPress(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    void Follow(const PointerEvent& event);
    void Show() const;

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
};

}
