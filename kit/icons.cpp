/*
 * Turns an icon, a glyph or an emoji into a square sprite one unit wide, and keeps those of icons
 * and glyphs by name for later calls.
 */
#include "kit/icons.h"

#include <map>

#include "engine/paint/atlas.h"
#include "engine/text/rich_text.h"
#include "kit/icons/pictures.h"

namespace recess::kit {
namespace {

constexpr int kIconPixels = 240;
constexpr int kGlyphPixels = 112;

Sprite OneUnitWide(Sprite sprite) {
    sprite.PixelsPerUnit = sprite.PixelSize().x;
    return sprite;
}

template <class Name, class Paint>
Sprite PaintOnce(Name name, int pixels, Paint paint) {
    // Each instance of the template has its own map, so an `Icon` and a `Glyph` of equal value
    // cannot meet.
    static std::map<Name, Sprite> sprites;
    Sprite& sprite = sprites[name];
    if (!sprite) sprite = OneUnitWide(PaintSprite(pixels, pixels, paint, static_cast<float>(pixels) / kIconUnits));
    return sprite;
}

}

Sprite IconSprite(Icon icon) {
    return PaintOnce(icon, kIconPixels, [icon](Painter& painter) { PaintIcon(painter, icon); });
}

Sprite IconSprite(Glyph glyph) {
    return PaintOnce(glyph, kGlyphPixels, [glyph](Painter& painter) { painter.Fill(GlyphFigure(glyph), kWhite); });
}

Sprite Emoji(std::string_view emoji) {
    // Uses the first code point alone; the test keeps `front` from an empty sequence.
    return emoji.empty() ? Sprite() : OneUnitWide(EmojiSprite(DecodeUtf8(emoji).front()));
}

}
