#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/button.h"

// What a player could see and reach, for the driver and for tests.
namespace recess {

/// The text of every label that shows, tags included, back to front. Empty, transparent, shrunken and off-screen
/// ones are left out; covered ones are not.
std::vector<std::string> VisibleLabelTexts();
/// The same labels, each with the part of its letters' screen rectangle that its masks let through.
std::vector<ShownText> ShownLabels();

/// A box of colour on the interface, at least half opaque, which hides whatever was drawn before it.
struct Cover {
    Rect Box;
    /// Counted as for `ShownText`.
    int Order = 0;
};
/// Every cover that shows, back to front.
std::vector<Cover> ShownCovers();

/// An image of the interface that shows: an icon, a badge, a plate, a button's face, a dim.
struct ShownPicture {
    /// The names of its object and of those above it, as "Interface/SafeArea/GAMEPLAY/Deck".
    std::string Name;
    /// Its alpha, with the fades of the groups that hold it.
    float Opacity = 1;
    /// Within the screen and the masks.
    Rect Box;
    /// Counted as for `ShownText`; what its object's children draw comes after it and before `End`.
    int Order = 0;
    int End = 0;
    /// Plain or sliced, so that it fills its rectangle.
    bool Filled = false;
};
/// Every picture that shows, back to front.
std::vector<ShownPicture> ShownPictures();

struct ReachableButton {
    Ref<Button> Target;
    std::string Name;
    /// A screen point at which a tap clicks it: its centre, unless that is covered.
    Vector2 Position;
};

/// Every button that a tap would click, back to front.
std::vector<ReachableButton> ReachableButtons();

}
