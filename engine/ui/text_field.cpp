/*
 * Edits one line of UTF-8 text while the field holds the keyboard. A tap focuses the field and
 * captures the keyboard; each frame then passes the typed bytes to Apply, checks for a reason to
 * blur, and redraws. Apply runs before Blur, so when enter ends the edit, Changed for the last
 * characters comes before Finished.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/hit_test.h"

namespace recess {
namespace {

constexpr float kCaretWidth = 5;
constexpr float kSelectionAlpha = 0.25f;
constexpr float kBlinkSeconds = 1;

// UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character: of 0xC3
// 0xA9 (é), just 0xC3 counts.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

bool IsControlCode(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

void EraseLastCharacter(std::string& text) {
    // Pops continuation bytes until the lead byte is gone too, so one backspace removes a whole
    // character.
    while (!text.empty()) {
        const char last = text.back();
        text.pop_back();
        if (StartsCharacter(last)) return;
    }
}

}

void TextField::SetText(std::string text) {
    m_Text = std::move(text);
    Show();
}

void TextField::OnTap(const PointerEvent&) {
    if (!Responds()) return;
    // Only the tap that brings the focus selects everything; a second tap finds the field focused
    // and drops the selection.
    m_AllSelected = !std::exchange(*m_Focused, true);
    InputFeed::CaptureKeyboard(*this, true);
}

void TextField::OnFrame() {
    if (!IsFocused()) return;
    const std::string_view typed = Input::TypedText();
    const auto enter = typed.find('\n');
    // Without a newline `enter` is npos, and substr then takes all that was typed.
    Apply(typed.substr(0, enter));
    if (enter != typed.npos || !Responds() || PressedElsewhere()) Blur();
    Show();
}

bool TextField::PressedElsewhere() const {
    if (!Input::PointerPressed()) return false;
    const auto hit = HitTest(Input::PointerPosition());
    return !hit || !hit->IsWithin(Owner());
}

void TextField::Apply(std::string_view typed) {
    if (typed.empty()) return;
    const std::string before = m_Text;
    // The selection is cleared before the bytes are read, so a backspace on selected text finds
    // nothing more to erase and simply empties the field.
    if (std::exchange(m_AllSelected, false)) m_Text.clear();
    bool fits = false;
    for (const char byte : typed) {
        if (byte == '\b') EraseLastCharacter(m_Text);
        if (StartsCharacter(byte)) {
            // Decided at the lead byte and kept for the continuation bytes after it, so a
            // character goes in whole or not at all. At a limit of 16, the seventeenth is dropped.
            fits = !IsControlCode(byte) && std::ranges::count_if(m_Text, StartsCharacter) < CharacterLimit;
        }
        if (fits) m_Text += byte;
    }
    if (m_Text != before) Changed.Raise(m_Text);
}

void TextField::Blur() {
    // Makes Finished come once for each focus; disabling a field without focus raises nothing.
    if (!std::exchange(*m_Focused, false)) return;
    InputFeed::CaptureKeyboard(*this, false);
    Finished.Raise(m_Text);
}

void TextField::Show() const {
    if (Placeholder) Placeholder->SetEnabled(m_Text.empty() && !IsFocused());
    if (!Display) return;
    Display->Text = m_Text;
    Display->Style.Rich = false;
    if (Caret) ShowCaret();
}

void TextField::ShowCaret() const {
    const bool selection = m_AllSelected && !m_Text.empty();
    Caret->SetEnabled(IsFocused() && (selection || Wrap(Time::Unscaled(), kBlinkSeconds) < kBlinkSeconds / 2));
    if (!Caret->IsEnabled()) return;
    const TextLayout& layout = Display->Layout();
    // A selection is centred half its width back from the end of the text. With a centred pivot,
    // text 80 wide that ends at x = 40 gets a box 85 wide around 0.
    const float width = selection ? layout.Size.x : 0;
    Caret->Tint.a = selection ? kSelectionAlpha : 1;
    RectOf(Caret)
        .SetSize({width + kCaretWidth, Display->Style.Size})
        .Place(Anchor::kCenter, {layout.End.x - width / 2, 0});
}

}
