#pragma once

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/render/drawable.h"

namespace recess {

class Text3D;

/// The screen rectangles round the interface's texts that can be read, neither fading in nor out.
std::vector<Rect> ReadableInterfaceTexts();

/// Hides what a label in the world draws, such as a name tag over a tank, for as long as any of its 3D texts would
/// cover a text of the interface: the leaderboard or a title stays readable, and the label shows again once clear.
class ClearOfTheInterface : public Component {
private:
    /// Hidden until its first look, as the interface may be laid out anew after it appears.
    void OnEnabled() override { Hide(); }
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void Hide();
    void ShowAgain();

    std::vector<Ref<Text3D>> m_Texts;
    /// What it switched off, and so switches on again: never what the game hid itself.
    std::vector<Ref<Drawable>> m_Hidden;
};

/// Keeps the 3D text on its object inside the screen, such as a gain that floats up where a block broke by the edge:
/// wherever the edges would cut its letters, the object moves in across the view, just far enough.
class WithinTheScreen : public Component {
public:
    /// The room, in screen pixels, between the letters and the edges.
    float Margin = 12;

private:
    void OnLateFrame() override;
};

}
