/*
 * Decorations go through `Picture`, which turns touches off, while `Card` and `Dim` call
 * `AddImage` directly and keep them on. `Wallpaper` is a `Dim` with a gradient on it, so it
 * carries the same object name, and `SendToBack` relies on that name to stay in front of either.
 */
#include "kit/widgets/pictures.h"

#include "kit/shapes.h"
#include "kit/widgets/flourishes.h"

namespace recess::kit {
namespace {

/// How far a backdrop reaches beyond a panel, which only fills the safe area.
constexpr Vector2 kBleed{0, 200};
// `SendToBack` recognises a backdrop by this name, so renaming one lets other objects slip behind
// it.
constexpr const char* kDimName = "Dim";

}

Image& Picture(ObjectArg parent, Sprite sprite, Spot spot, Vector2 size, Color tint) {
    Image& image = AddImage(parent, "Picture", size, std::move(sprite), tint);
    // Otherwise an icon or plate lying on a button would catch the tap meant for the button.
    image.TakesTouches = false;
    return Place(image, spot);
}

Image& Picture(ObjectArg parent, Icon icon, Spot spot, float size) {
    return Picture(parent, IconSprite(icon), spot, Vector2(size));
}

Image& Picture(ObjectArg parent, Glyph glyph, Spot spot, float size, Color tint) {
    return Picture(parent, IconSprite(glyph), spot, Vector2(size), tint);
}

Image& Plate(ObjectArg parent, Spot spot, Vector2 size, Color tint) {
    return Picture(parent, shapes::Rounded(48), spot, size, tint);
}

Image& Rays(ObjectArg parent, Spot spot, float size, Color tint) {
    Image& rays = Picture(parent, shapes::Sunburst(), spot, Vector2(size), tint);
    rays.Owner().SetName("Rays");
    Spin(rays);
    return rays;
}

Image& Badge(ObjectArg parent, Spot spot) {
    Image& rim = Picture(parent, shapes::Circle(), spot, Vector2(68));
    Picture(rim, shapes::Circle(), {}, Vector2(56), kRed);
    Picture(rim, Glyph::Exclamation, {}, 40);
    // The disc and the sign are children of the rim, so the whole badge swells together, from 68
    // to about 80.
    Pulse(rim, 0.18f);
    return rim;
}

Image& Card(ObjectArg parent, Spot spot, Vector2 size, Color tint) {
    Image& card = Place(AddImage(parent, "Card", size, shapes::Panel(), tint), spot);
    auto& edge = card.Owner().Add<DropShadow>();
    // Cubing the tint gives a deeper shade of the same hue for the board's lower edge. It is
    // worked out once, so tinting the card later leaves the edge as it was.
    edge.Tint = Lerp(tint * tint * tint, kInk, 0.2f);
    edge.Offset = {0, -16};
    return card;
}

Image& Dim(ObjectArg parent, Color tint) {
    // The negative margin grows the image by 200 at the top and the bottom, to cover what lies
    // outside the safe area.
    Image& dim = Stretch(AddImage(parent, kDimName, {}, {}, tint), -kBleed);
    // Goes behind siblings that are already there, so a dim may be added after the content.
    dim.Owner().SetSiblingIndex(0);
    return dim;
}

Image& Wallpaper(ObjectArg parent, Color top, Color bottom) {
    Image& wall = Dim(parent, top);
    Stretch(Picture(wall, shapes::Gradient(), {}, {}, bottom));
    return wall;
}

Object& SendToBack(Object& object) {
    // The object must have a parent. Of two objects sent back in turn, the later one ends up
    // further back.
    return object.SetSiblingIndex(object.Parent()->Child(0).Name() == kDimName ? 1 : 0);
}

Object& ModelStand(ObjectArg parent, Spot spot, float pixelsPerUnit) {
    // Answers the scaled child, not the stand, so models belong below it: at 200 pixels per unit,
    // a model 1.5 units high is 300 high. The stand itself keeps its scale.
    return Group(parent, "ModelStand", spot).AddChild("Scale").SetLocalScale(pixelsPerUnit);
}

}
