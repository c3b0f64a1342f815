#pragma once

#include "engine/ui/image.h"
#include "kit/icons.h"
#include "kit/palette.h"
#include "kit/widgets/placement.h"

namespace recess::kit {

/// Darkens scenery without muddying it.
inline constexpr Color kVeil = Color::Hex(0x3322A6, 0.6f);

// These let touches through.

Image& Picture(ObjectArg parent, Sprite sprite, Spot spot, Vector2 size, Color tint = kWhite);
Image& Picture(ObjectArg parent, Icon icon, Spot spot, float size);
Image& Picture(ObjectArg parent, Glyph glyph, Spot spot, float size, Color tint = kWhite);
/// A rounded plate, dark and see-through by default, that makes white text readable on any scenery.
Image& Plate(ObjectArg parent, Spot spot, Vector2 size, Color tint = kVeil);
/// Slowly turning rays, to put behind a prize.
Image& Rays(ObjectArg parent, Spot spot, float size = 900, Color tint = kYellow.WithAlpha(0.6f));
/// A red "!" for the corner of a button.
Image& Badge(ObjectArg parent, Spot spot = AtTopRight(16, 16));

// These stop touches.

/// A thick rounded board, to hold a popup's content or a shop's goods.
Image& Card(ObjectArg parent, Spot spot, Vector2 size, Color tint = kCream);
/// Darkens the whole screen behind its siblings.
Image& Dim(ObjectArg parent, Color tint = kVeil.WithAlpha(0.7f));
/// A solid gradient over the whole screen behind its siblings, for a shop or another room of its own.
Image& Wallpaper(ObjectArg parent, Color top = kIndigo, Color bottom = kPurple);

/// Puts an object behind its siblings, but in front of a dim or wallpaper among them.
Object& SendToBack(Object& object);

/// A place for a 3D model among the widgets: one unit of a model put below it is `pixelsPerUnit` long.
Object& ModelStand(ObjectArg parent, Spot spot, float pixelsPerUnit = 200);

}
