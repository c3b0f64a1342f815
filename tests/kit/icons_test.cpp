/*
 * Reads the pixels of generated sprites to find pictures that are blank, cropped, wrongly coloured
 * or uneven where they stretch. The checks go through one pixel reader, which finds a sprite's
 * corner within the larger picture that holds it.
 */
#include "kit/icons.h"

#include <gtest/gtest.h>

#include "kit/shapes.h"

namespace recess::kit {
namespace {

Color PixelOf(const Sprite& sprite, int x, int y) {
    // The width scales both axes, which relies on a square picture: a corner at 0.5 in one 1024
    // wide starts at pixel 512.
    const glm::ivec2 corner(sprite.UvMin * static_cast<float>(sprite.Picture->Width()));
    return sprite.Picture->Pixel(corner.x + x, corner.y + y);
}

void ExpectWholePicture(const Sprite& sprite) {
    const int side = RoundToInt(sprite.PixelSize().x);
    float covered = 0, onEdge = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float alpha = PixelOf(sprite, x, y).a;
            covered += alpha;
            if (std::min(x, y) == 0 || std::max(x, y) == side - 1) onEdge = std::max(onEdge, alpha);
        }
    }
    // The alpha sum must pass a tenth of the area, so a sprite 100 pixels wide needs more than
    // 1000 fully opaque pixels' worth.
    EXPECT_GT(covered, side * side / 10) << "blank";
    EXPECT_LT(onEdge, 0.5f) << "cut off";
}

template <class Name>
void ExpectWholePicturesUpTo(Name last) {
    // The last value is included, and the values must run from 0 without gaps. One added after it
    // is not checked until the caller names it.
    for (int i = 0; i <= static_cast<int>(last); ++i) {
        SCOPED_TRACE(i);
        ExpectWholePicture(IconSprite(static_cast<Name>(i)));
        EXPECT_TRUE(IconSprite(static_cast<Name>(i)) == IconSprite(static_cast<Name>(i))) << "made twice";
    }
}

TEST(Icons, NoneIsBlankOrCutOff) {
    ExpectWholePicturesUpTo(Icon::Target);
    ExpectWholePicturesUpTo(Glyph::ArrowDown);
    ExpectWholePicture(Emoji("🍉"));
}

TEST(Icons, EmojiKeepTheirColours) {
    const Color tomato = PixelOf(Emoji("🍅"), 68, 50);
    EXPECT_GT(tomato.r, 2 * tomato.b);
}

TEST(Shapes, SlicedOnesAreEvenWhereTheyStretch) {
    using namespace shapes;
    for (const Sprite& sprite : {Pill(), Raised(), RoundedFrame(20, 6), SoftShadow(), SpeechBubble(), Banner()}) {
        const glm::ivec2 size(sprite.PixelSize());
        // These are the outermost columns of the stretched middle: with a width of 64 and borders
        // of 20 they are 20 and 43.
        const int first = RoundToInt(sprite.Border.Left), last = size.x - 1 - RoundToInt(sprite.Border.Right);
        for (int y = 0; y < size.y; ++y) {
            ASSERT_NEAR(PixelOf(sprite, first, y).a, PixelOf(sprite, last, y).a, 0.02f) << size.x << " wide, row " << y;
        }
    }
}

}
}
