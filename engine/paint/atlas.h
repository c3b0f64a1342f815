#pragma once

#include <functional>
#include <string_view>

#include "engine/render/texture.h"

namespace recess {

class Painter;

/// Hands out rectangles of a few large textures, so that what is drawn from them batches. Nothing is ever given back.
class Atlas {
public:
    /// A rectangle of a page, in pixels.
    struct Region {
        TexturePtr Page;
        int X, Y, Width, Height;

        Sprite ToSprite() const;
    };

    /// Each region has `margin` free pixels on every side.
    Atlas(int pageSize, int margin, Texture::Format format)
        : m_PageSize(pageSize), m_Margin(margin), m_Format(format) {}

    /// Starts another page when this one is full; a region too large for a page gets a texture of its own.
    Region Reserve(int width, int height);

private:
    struct Shelf {
        int Y, Height, Used;
    };

    Shelf& ShelfFor(int width, int height);

    int m_PageSize;
    int m_Margin;
    Texture::Format m_Format;
    TexturePtr m_Page;
    std::vector<Shelf> m_Shelves;
};

/// A sprite of that many pixels on the shared atlas. `paint` runs only once something is drawn from the atlas, so it
/// must capture values alone. The room is kept for the life of the process: make each sprite once, in a `static`.
Sprite PaintSprite(int width, int height, std::function<void(Painter&)> paint, float pixelsPerUnit = 1);

/// The colour picture of an emoji, 136 pixels square, made once.
const Sprite& EmojiSprite(char32_t code);

}
