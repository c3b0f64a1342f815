/*
 * `InkText` is the base of the labels: it works out a rectangle from the parent and the line
 * count, then aligns and places the text. `Text` adds an outline and shadow, `Paragraph` a
 * wrapping box, and `Logo`, `Heading` and `Hint` build on those two. `Heading` and `Hint` also
 * make a picture to lie on and answer the label inside it.
 */
#include "kit/widgets/labels.h"

#include "kit/shapes.h"
#include "kit/widgets/flourishes.h"
#include "kit/widgets/pictures.h"

namespace recess::kit {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kWidest = 1000;
constexpr float kSideMargin = 30;
/// A parent narrower than this, such as an icon or a row, is no guide to a text's width.
constexpr float kNarrowestGuide = 200;

// A parent 520 wide gives 460 and one 1080 wide gives the limit of 1000. A parent without a
// rectangle counts as 0 and also gets 1000.
float WidthWithin(ObjectArg parent) {
    const auto rect = parent->Find<UIRect>();
    const float width = rect ? rect->Size().x : 0;
    return width < kNarrowestGuide ? kWidest : std::min(kWidest, width - 2 * kSideMargin);
}

void AlignToSide(Label& label, float side) {
    if (side != 0 && side != 1) return;
    label.Style.Align = side == 0 ? TextAlign::Left : TextAlign::Right;
    // The pivot moves to the same edge, so the spot marks where the text begins or ends instead of
    // its middle.
    RectOf(label).SetPivot({side, 0.5f});
}

}

Label& InkText(ObjectArg parent, std::string text, Spot spot, float size, Color tint) {
    // Counted before the text is moved away below. Two lines at size 56 need a height of 140; an
    // empty text still gets one line, 70.
    const auto lines = static_cast<float>(1 + std::ranges::count(text, '\n'));
    Label& label = AddLabel(parent, "Text", {WidthWithin(parent), lines * size * kLineHeight}, std::move(text), size);
    label.Style.ShrinkToFit = true;
    label.Tint = tint;
    AlignToSide(label, spot.From.x);
    return Place(label, spot);
}

Label& Text(ObjectArg parent, std::string text, Spot spot, float size, Color tint) {
    Label& label = InkText(parent, std::move(text), spot, size, tint);
    label.Effects = {.OutlineWidth = 0.09f, .OutlineColor = kInk, .ShadowOffset = {0, -0.06f}, .ShadowColor = kInk};
    return label;
}

void OutlineToSuit(Label& label, Color background) {
    // Multiplying a colour by itself darkens the weaker channels most (0.5 becomes 0.25, 1 stays
    // 1), which keeps the hue strong before the ink is mixed in.
    label.Effects.OutlineColor = label.Effects.ShadowColor = Lerp(background * background, kInk, 0.3f).Darker(0.25f);
}

Label& Paragraph(ObjectArg parent, std::string text, Spot spot, Vector2 box, float size, Color tint) {
    Label& label = InkText(parent, std::move(text), spot, size, tint);
    label.Style.Wrap = true;
    // The box replaces the size that was derived from the line count; the alignment to the spot
    // stays.
    return Resize(label, box);
}

Label& Logo(ObjectArg parent, std::string text, Spot spot, Color tint) {
    // The colour tag is left open, so it holds for the remaining lines. A text of one line keeps
    // its tint throughout.
    if (const auto lineEnd = text.find('\n'); lineEnd != text.npos) text.insert(lineEnd + 1, "<color=#ffffff>");
    Label& logo = Text(parent, std::move(text), spot, 190, tint);
    logo.Style.LineSpacing = 0.82f;
    logo.Effects.ShadowOffset = {0, -0.09f};
    RectOf(logo).SetSize({920, RectOf(logo).Size().y});
    Sway(logo);
    return logo;
}

Label& Heading(ObjectArg parent, std::string text, Spot spot, Color ribbon, float width) {
    constexpr float kScale = 1.3f, kHeight = 160 * kScale, kEnds = 230, kBandRise = 20 * kScale;
    Image& banner = Picture(parent, shapes::Banner(), spot, {width, kHeight}, ribbon);
    banner.BorderScale = kScale;
    PopIn(banner);
    // The text is centred 26 above the ribbon's middle and leaves 230 of the width for the ends: a
    // ribbon of 940 gives it 710.
    Label& label = Resize(Text(banner, std::move(text), AtCenter(kBandRise), 92), {width - kEnds, 146});
    label.Style.LineSpacing = 0.85f;
    OutlineToSuit(label, ribbon);
    return label;
}

Label& Hint(ObjectArg parent, std::string text, Spot spot) {
    constexpr Vector2 kPadding{44, 22};
    const TextStyle style{.Size = 44, .Wrap = true};
    // Measures with the same size and wrapping that `Paragraph` uses below, or the plate would not
    // fit. The 2 units of slack absorb rounding that could wrap a line anew. A text measured at
    // 600 by 55 gets a box of 602 by 57 and a plate of 690 by 101.
    const Vector2 size = LayoutText(text, style, {kWidest - 2 * kPadding.x, 0}).Size + 2.f;
    Image& plate = Plate(parent, spot, size + 2.f * kPadding, kVeil.WithAlpha(0.75f));
    return Paragraph(plate, std::move(text), {}, size, style.Size, kWhite);
}

}
