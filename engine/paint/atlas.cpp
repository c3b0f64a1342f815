/*
 * Packs sprites onto shared pages and puts off their painting. `Reserve` finds room on a shelf, a
 * strip across the current page, and `PaintSprite` answers with the sprite's place at once. It
 * leaves the page a job in two stages: the first paints into a painter of its own and builds the
 * bytes, and the function it returns copies them in. The atlas and the copying must use the same
 * margin, or neighbours would overwrite each other.
 */
#include "engine/paint/atlas.h"

#include <map>

#include "engine/paint/painter.h"

namespace recess {
namespace {

constexpr int kSpritePageSize = 1024;
/// Wide enough that sprites drawn at an eighth of their size do not pick up their neighbours.
constexpr int kSpriteMargin = 8;
constexpr int kEmojiSize = 136;

/// Gives clear pixels the colour of the nearest painted one along a line. Filtering mixes the colours of clear pixels
/// in too, and black ones would draw a dark fringe.
void SpreadColour(std::vector<Color>& pixels, std::vector<int>& gaps, int first, int step, int count) {
    // `gaps` counts the steps to the painted pixel whose colour was taken. In a picture of 3 by 6,
    // a row with gaps 0, 9, 9 becomes 0, 1, 2. Painted pixels have a gap of 0, which nothing can
    // undercut, so they never change.
    for (int i = 1; i < count; ++i) {
        const auto here = static_cast<std::size_t>(first + i * step);
        const auto before = static_cast<std::size_t>(first + (i - 1) * step);
        if (gaps[before] + 1 >= gaps[here]) continue;
        gaps[here] = gaps[before] + 1;
        pixels[here] = pixels[before].WithAlpha(0);
    }
}

std::vector<Color> PixelsWithoutFringe(const Painter& painter) {
    const int width = painter.Width(), height = painter.Height();
    std::vector<Color> pixels;
    std::vector<int> gaps;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(painter.Pixel(x, y));
            // Width plus height is more than any real gap within the picture, so it stands for
            // "none found yet". A picture without paint stays as it is.
            gaps.push_back(pixels.back().a > 0 ? 0 : width + height);
        }
    }
    for (int y = 0; y < height; ++y) {
        SpreadColour(pixels, gaps, y * width, 1, width);
        SpreadColour(pixels, gaps, y * width + width - 1, -1, width);
    }
    // The columns come after the rows, so that colour also reaches rows that had no paint at all.
    for (int x = 0; x < width; ++x) {
        SpreadColour(pixels, gaps, x, width, height);
        SpreadColour(pixels, gaps, (height - 1) * width + x, -width, height);
    }
    return pixels;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

/// The sprite's bytes with its margin, which repeats its edge, so that a stretched sprite stays solid up to its end.
std::vector<std::uint8_t> BytesWithMargin(const Painter& painter) {
    const int width = painter.Width(), height = painter.Height();
    const std::vector<Color> pixels = PixelsWithoutFringe(painter);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width + 2 * kSpriteMargin) * (height + 2 * kSpriteMargin) * 4);
    for (int y = -kSpriteMargin; y < height + kSpriteMargin; ++y) {
        for (int x = -kSpriteMargin; x < width + kSpriteMargin; ++x) {
            const Color& color =
                pixels[static_cast<std::size_t>(Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1))];
            for (const float channel : {color.r, color.g, color.b, color.a}) bytes.push_back(ToByte(channel));
        }
    }
    return bytes;
}

void CopyToPage(const std::vector<std::uint8_t>& bytes, int width, int height, Texture& page, int left, int bottom) {
    const int outerWidth = width + 2 * kSpriteMargin;
    // Cuts the margin off where the page ends. A sprite 1020 wide has a texture of its own at 0,
    // so `firstX` is 0 and `endX` 1020, and no margin is copied; within a shared page the whole
    // margin fits.
    const int firstX = std::max(-kSpriteMargin, -left), endX = std::min(width + kSpriteMargin, page.Width() - left);
    for (int y = -kSpriteMargin; y < height + kSpriteMargin; ++y) {
        if (bottom + y < 0 || bottom + y >= page.Height() || firstX >= endX) continue;
        // The bytes begin at the margin's corner, so pixel (0, 0) lies one margin in and one
        // margin up.
        const auto from = bytes.begin() + 4 * ((y + kSpriteMargin) * outerWidth + firstX + kSpriteMargin);
        std::copy(from, from + 4 * (endX - firstX), page.EditRows(bottom + y, 1).begin() + 4 * (left + firstX));
    }
}

}

Sprite Atlas::Region::ToSprite() const {
    const Vector2 pageSize(Page->Width(), Page->Height());
    return {.Picture = Page, .UvMin = Vector2(X, Y) / pageSize, .UvMax = Vector2(X + Width, Y + Height) / pageSize};
}

Atlas::Region Atlas::Reserve(int width, int height) {
    const int outerWidth = width + 2 * m_Margin, outerHeight = height + 2 * m_Margin;
    // The margin counts here: with pages of 1024 and a margin of 8, 1008 pixels is the largest
    // side that still shares a page.
    if (std::max(outerWidth, outerHeight) > m_PageSize) {
        return {std::make_shared<Texture>(width, height, m_Format), 0, 0, width, height};
    }
    // This may start a new page, so it has to run before `m_Page` is read for the region.
    Shelf& shelf = ShelfFor(outerWidth, outerHeight);
    const Region region{m_Page, shelf.Used + m_Margin, shelf.Y + m_Margin, width, height};
    shelf.Used += outerWidth;
    return region;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_Shelves) {
        // A shelf twice as high as needed or more is passed over, so that low sprites do not use
        // up tall shelves: a height of 20 takes shelves from 20 to 39. The lowest that fits wins.
        const bool fits = shelf.Height >= height && shelf.Height < 2 * height && shelf.Used + width <= m_PageSize;
        if (fits && (!best || shelf.Height < best->Height)) best = &shelf;
    }
    if (best) return *best;

    // Shelves stack upward from the last one. With none yet, the top counts as the page's end,
    // which forces the first page.
    int top = m_Shelves.empty() ? m_PageSize : m_Shelves.back().Y + m_Shelves.back().Height;
    if (top + height > m_PageSize) {
        m_Page = std::make_shared<Texture>(m_PageSize, m_PageSize, m_Format);
        // Room left on the old page is given up. The regions handed out keep that page alive
        // through their own pointers.
        m_Shelves.clear();
        top = 0;
    }
    return m_Shelves.emplace_back(Shelf{top, height, 0});
}

Sprite PaintSprite(int width, int height, std::function<void(Painter&)> paint, float pixelsPerUnit) {
    static Atlas atlas(kSpritePageSize, kSpriteMargin, Texture::Format::Rgba);
    const Atlas::Region region = atlas.Reserve(width, height);
    region.Page->PaintLaterApart([=, paint = std::move(paint), x = region.X, y = region.Y]() -> Texture::Paint {
        Painter painter(width, height, pixelsPerUnit);
        paint(painter);
        return [=, bytes = BytesWithMargin(painter)](Texture& page) { CopyToPage(bytes, width, height, page, x, y); };
    });
    return region.ToSprite();
}

const Sprite& EmojiSprite(char32_t code) {
    static std::map<char32_t, Sprite> sprites;
    // References into a `std::map` stay valid as other emoji are added, so callers may keep the
    // one returned.
    Sprite& sprite = sprites[code];
    if (!sprite) {
        sprite = PaintSprite(kEmojiSize, kEmojiSize, [code](Painter& painter) {
            painter.Emoji(code, {0, 0}, kEmojiSize);
        });
    }
    return sprite;
}

}
