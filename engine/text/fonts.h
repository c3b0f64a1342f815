#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace recess {

/// Where the fonts are. A character is looked for in this order.
struct FontFiles {
    std::string Letters = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string Icons = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";
    std::string Emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
};

/// The room that a character takes at a font size of 1, from the pen's place on the baseline.
struct GlyphMetrics {
    float Advance = 0;
    Vector2 Min{0};
    Vector2 Max{0};
    bool IsEmoji = false;

    bool IsBlank() const { return Max.x <= Min.x; }
};

/// A colour picture: rows from the top, four bytes a pixel (blue, green, red, alpha), alpha multiplied in.
struct EmojiBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// The typefaces. Each is opened when first needed; one that is missing is reported once and its characters stay blank.
/// Several threads may ask at once.
class Fonts {
public:
    /// The height of a capital letter at a font size of 1.
    static constexpr float kCapHeight = 0.7f;

    explicit Fonts(FontFiles files);
    ~Fonts();

    static Fonts& Installed();

    /// Costs no rasterising. A character that no font has stands in as "?".
    const GlyphMetrics& Metrics(char32_t code);
    /// The character's closed outlines at a font size of 1. None for an emoji.
    std::vector<std::vector<Vector2>> Outlines(char32_t code);
    /// Empty when there is no such emoji.
    EmojiBitmap Emoji(char32_t code);

private:
    struct Faces;
    std::unique_ptr<Faces> m_Faces;
};

}
