#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "kit/icons.h"
#include "kit/palette.h"
#include "kit/widgets/placement.h"

namespace recess::kit {

/// An icon and a number on a plate, which is the label's parent.
Label& Counter(ObjectArg parent, Icon icon, std::string text = "0", Spot spot = AtTopRight(170, 100),
               float width = 260);

/// A bar that shows a slider's value, from 0 to 1 at first, and takes no touches. One that is higher than wide
/// fills upwards.
Slider& ProgressBar(ObjectArg parent, Spot spot = AtTop(110), Vector2 size = {520, 56}, Color color = kGold);

struct LevelBarParts {
    Slider& Bar;
    Label& From;
    Label& To;
};
/// A progress bar between two discs, for the number of this level and of the next.
LevelBarParts LevelBar(ObjectArg parent, Spot spot = AtTop(110), Color color = kGold);

/// A ring that fills clockwise by its `FillAmount`, for a countdown. Its track is the image's parent.
Image& ProgressRing(ObjectArg parent, Spot spot, float size, Color color = kGold);

/// A white box to type a name into.
TextField& NameField(ObjectArg parent, std::string name, Spot spot, std::string placeholder = "Your name");

}
