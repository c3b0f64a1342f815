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

struct ReachableButton {
    Ref<Button> Target;
    std::string Name;
    /// A screen point at which a tap clicks it: its centre, unless that is covered.
    Vector2 Position;
};

/// Every button that a tap would click, back to front.
std::vector<ReachableButton> ReachableButtons();

}
