#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"

namespace recess {

/// Holds a named input button while a finger is on this element, so that a game that polls "Jump" plays on a phone.
/// A graphic on the object, or below it, must take the touches.
class VirtualButton : public Component, public PointerHandler {
public:
    VirtualButton() = default;
    explicit VirtualButton(std::string button) : Button(std::move(button)) {}

    std::string Button = "Jump";

    bool IsHeld() const { return *m_Holding; }

private:
    void OnPress(const PointerEvent&) override { Hold(true); }
    void OnRelease(const PointerEvent&) override { Hold(false); }
    /// Lets go when it goes away under the finger, which would otherwise never release it.
    void OnDisabled() override { Hold(false); }
    bool TakesDrags() const override { return false; }

    void Hold(bool held);

    NotCopied<bool> m_Holding;
    /// The name that it holds, should `Button` change meanwhile.
    std::string m_Held;
};

}
