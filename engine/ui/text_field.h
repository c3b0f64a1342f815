#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace recess {

/// One line of text that the player can edit. A tap gives it the keyboard, with all of its text selected so that
/// typing replaces it; enter, escape or a press elsewhere takes the keyboard away.
class TextField final : public Control {
public:
    Ref<Label> Display;
    /// Optional. Shown while the field is empty.
    Ref<Label> Placeholder;
    /// Optional; a child of the display. Blinks at the end of the text, or covers the selection.
    Ref<Image> Caret;
    int CharacterLimit = 16;
    /// Raised for each change that the player makes.
    Event<const std::string&> Changed;
    /// Raised when the field gives up the keyboard.
    Event<const std::string&> Finished;

    const std::string& Text() const { return m_Text; }
    /// Raises no event.
    void SetText(std::string text);

    bool IsFocused() const { return *m_Focused; }

private:
    void OnEnabled() override { Show(); }
    void OnDisabled() override { Blur(); }
    void OnFrame() override;
    void OnTap(const PointerEvent&) override;
    bool TakesDrags() const override { return false; }

    bool PressedElsewhere() const;
    void Apply(std::string_view typed);
    void Blur();
    void Show() const;
    void ShowCaret() const;

    std::string m_Text;
    NotCopied<bool> m_Focused;
    bool m_AllSelected = false;
};

}
