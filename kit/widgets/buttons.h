#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/icons.h"
#include "kit/palette.h"
#include "kit/widgets/placement.h"

// `name` is the name of the button's object. They squash when pressed and click through the sound manager.
// Sizes may be changed afterwards with `Resize`.
namespace recess::kit {

inline constexpr Vector2 kButtonSize{620, 170};

/// A chunky button of any colour and size. An empty caption leaves the face free for content of your own.
Button& PillButton(ObjectArg parent, std::string name, std::string caption, Spot spot, Color color,
                   Vector2 size = kButtonSize);
/// The same with a picture before the caption: a price, a reward.
Button& PillButton(ObjectArg parent, std::string name, Sprite icon, std::string caption, Spot spot, Color color,
                   Vector2 size = kButtonSize);
/// The green way forward.
Button& PrimaryButton(ObjectArg parent, std::string name, std::string caption, Spot spot = AtBottom(420));
/// Blue and a little smaller.
Button& SecondaryButton(ObjectArg parent, std::string name, std::string caption, Spot spot = AtBottom(220));
/// Orange, with the sign of a rewarded video.
Button& VideoButton(ObjectArg parent, std::string name, std::string caption, Spot spot = AtBottom(620));
/// Only a text, for "NO THANKS".
Button& TextButton(ObjectArg parent, std::string name, std::string caption, Spot spot = AtBottom(220));
Button& IconButton(ObjectArg parent, std::string name, Glyph glyph, Spot spot, Color color = kBlue, float size = 140);
/// The red round button named "close".
Button& CloseButton(ObjectArg parent, Spot spot = AtTopRight(110, 110));
/// Invisible and as large as its parent, behind its siblings.
Button& TapAnywhere(ObjectArg parent, std::string name);

/// A round button that holds the named input button, such as "Jump", while a finger is on it; for scenes that poll
/// buttons and play on a phone. Its object is named after the input button, in lower case.
Button& InputButton(ObjectArg parent, std::string inputButton, Glyph glyph, Spot spot, Color color = kBlue,
                    float size = 180);

/// The label of a button, and the picture of one that has a picture.
Label& CaptionOf(ObjectArg button);
Image& IconOf(ObjectArg button);

/// A switch that flips when tapped.
class Toggle final : public Component {
public:
    Event<bool> Changed;
    Ref<Image> Knob;

    bool IsOn() const { return m_On; }
    /// Raises no event.
    void SetOn(bool on);
    void Flip();

private:
    bool m_On = false;
};

Toggle& ToggleSwitch(ObjectArg parent, std::string name, Spot spot, bool on);

}
