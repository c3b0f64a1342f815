#pragma once

#include "engine/ui/control.h"

namespace recess {

/// Calls its subscribers when tapped, and squashes while it is held.
class Button final : public Control {
public:
    Event<> Clicked;
    /// 1 for no squash.
    float PressedScale = 0.9f;

    /// Takes what a `Callback` takes: `OnClick(manager, &GameManager::Retry)`.
    template <class Owner, class Function>
    Button& OnClick(Owner&& owner, Function function) {
        Clicked.Add(owner, std::move(function));
        return *this;
    }

    float DrawnScale() const override;

private:
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnTap(const PointerEvent&) override;
    bool TakesDrags() const override { return false; }

    NotCopied<bool> m_Held;
    double m_ChangedAt = -1;
};

}
