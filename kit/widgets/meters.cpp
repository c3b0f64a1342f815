/*
 * Builds meters out of nested pictures and answers the part that the game updates: a label, a
 * slider, a ring or a text field. The decoration hangs below or above that part in the hierarchy,
 * so moving the outermost picture moves the whole meter. `LevelBar` is a `ProgressBar` with two
 * discs as its children.
 */
#include "kit/widgets/meters.h"

#include "kit/shapes.h"
#include "kit/widgets/labels.h"
#include "kit/widgets/pictures.h"

namespace recess::kit {
namespace {

Label& LevelDisc(ObjectArg parent, Spot spot, Color color) {
    Image& rim = Picture(parent, shapes::Circle(), spot, Vector2(108));
    rim.Owner().Add<DropShadow>().Offset = {0, -5};
    // A disc of 92 on one of 108 leaves a white ring 8 wide. The label starts empty and shrinks
    // long numbers into its 72 square.
    Picture(rim, shapes::Circle(), {}, Vector2(92), color);
    return Resize(Text(rim, "", {}, 54), {72, 72});
}

}

Label& Counter(ObjectArg parent, Icon icon, std::string text, Spot spot, float width) {
    Image& plate = Plate(parent, spot, {width, 84}, kVeil);
    plate.Owner().SetName("Counter");
    // The icon is higher than the plate, so it sticks out 12 above and below and 30 past the left
    // end. At a width of 260 it ends at 78, and the label spans 83 to 233.
    Picture(plate, icon, AtLeft(24), 108);
    return Resize(Text(plate, std::move(text), AtCenter(1, 28), 56), {width - 110, 76});
}

Slider& ProgressBar(ObjectArg parent, Spot spot, Vector2 size, Color color) {
    const float thickness = std::min(size.x, size.y), rim = std::max(4.f, thickness / 8);
    Image& track = Picture(parent, shapes::Pill(), spot, size, kVeil);
    Object& groove = Stretch(Group(track, "Groove"), Vector2(rim));
    // The mask rounds the ends of the plain fill. A bar 56 thick has a rim of 7, so the groove is
    // 42 thick and its radius of 21 is exactly half of that.
    groove.Add<Mask>().CornerRadius = thickness / 2 - rim;
    Image& fill = Stretch(Picture(groove, Sprite{}, {}, {}, color));
    Image& sheen = Stretch(Picture(fill, Sprite{}, {}, {}, kWhite.WithAlpha(0.28f)));

    auto& slider = track.Owner().SetName("ProgressBar").Add<Slider>();
    slider.Vertical = size.y > size.x;
    // The sheen covers the upper half of a horizontal fill or the left half of a vertical one. As
    // a child of the fill it grows along with it.
    RectOf(sheen).SetAnchors(slider.Vertical ? Anchor::kBottomLeft : Anchor::kLeft,
                             slider.Vertical ? Anchor::kTop : Anchor::kTopRight);
    // Assigned before the value is set, so that the slider has a fill to work on.
    slider.Fill = RectOf(fill);
    slider.SetValue(0);
    return slider;
}

LevelBarParts LevelBar(ObjectArg parent, Spot spot, Color color) {
    Slider& bar = ProgressBar(parent, spot, {400, 52}, color);
    // Each disc's centre lies 34 beyond the bar's end, so with a radius of 54 it covers the last
    // 20 of the bar.
    return {bar, LevelDisc(bar, AtLeft(-34), color), LevelDisc(bar, AtRight(-34), kSlate)};
}

Image& ProgressRing(ObjectArg parent, Spot spot, float size, Color color) {
    Image& track = Picture(parent, shapes::Ring(), spot, Vector2(size), kVeil);
    Image& ring = Stretch(Picture(track, shapes::Ring(), {}, {}, color));
    ring.Fill = FillMode::Clockwise;
    return ring;
}

TextField& NameField(ObjectArg parent, std::string name, Spot spot, std::string placeholder) {
    // The side margin clears the person sign, which spans 34 to 86. The placeholder and the typed
    // text share it, so both occupy the same area.
    constexpr Vector2 kTextMargin{96, 14};
    Image& box = Place(AddImage(parent, std::move(name), {560, 116}, shapes::Pill()), spot);
    box.Owner().Add<DropShadow>().Tint = kInk.WithAlpha(0.25f);
    Picture(box, Glyph::Person, AtLeft(60), 52, kGrey);
    auto& field = box.Owner().Add<TextField>();
    field.Placeholder = Stretch(InkText(box, std::move(placeholder), {}, 56, kGrey), kTextMargin);
    field.Display = Stretch(InkText(box, ""), kTextMargin);
    field.Caret = Picture(field.Display, Sprite{}, {}, {}, kBlue);
    // Comes last, when the placeholder, display and caret are all in place.
    field.SetText("");
    return field;
}

}
