#pragma once

#include "engine/ui/label.h"
#include "kit/palette.h"
#include "kit/widgets/placement.h"

// Every label shrinks to fit its rectangle, which is as high as the lines that it starts with and nearly as wide as
// its parent. `Resize` it for other texts. At a left or right spot, `Text` and `InkText` start from that spot.
namespace recess::kit {

/// Outlined and shadowed: readable on anything.
Label& Text(ObjectArg parent, std::string text, Spot spot = {}, float size = 64, Color tint = kWhite);
/// Colours the outline in a deep shade of what the label lies on.
void OutlineToSuit(Label& label, Color background);
/// Plain and dark, for a card.
Label& InkText(ObjectArg parent, std::string text, Spot spot = {}, float size = 56, Color tint = kInk);
/// The same, wrapped in a box.
Label& Paragraph(ObjectArg parent, std::string text, Spot spot, Vector2 box, float size = 46, Color tint = kSlate);

/// A game's name, huge and swaying. Each line after the first is white.
Label& Logo(ObjectArg parent, std::string text, Spot spot = AtTop(400), Color tint = kYellow);
/// A text on a ribbon, which pops in. The ribbon is the label's parent.
Label& Heading(ObjectArg parent, std::string text, Spot spot = AtCenter(520), Color ribbon = kCoral, float width = 940);
/// A line or two on a plate that says how to play. The plate is the label's parent.
Label& Hint(ObjectArg parent, std::string text, Spot spot = AtBottom(150));

}
