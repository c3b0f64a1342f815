#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace recess {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the characters of a text go.
struct TextStyle {
    /// The font size, in the units of the box. Capitals are 0.7 of it high, and a line 1.2.
    float Size = 48;
    TextAlign Align = TextAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// Breaks lines at blanks to keep within the box's width.
    bool Wrap = false;
    /// Makes the text smaller, never larger, until it fits the box.
    bool ShrinkToFit = false;
    /// Applies tags such as `<size=90>`. Turn it off for text that a player typed.
    bool Rich = true;
    /// Multiplies the distance between lines.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t Code = 0;
    /// The pen's place on the baseline.
    Vector2 Position{0};
    float Size = 0;
    /// Set within a colour tag.
    std::optional<Color> Tint;
    bool Bold = false;
};

/// A text set in a box whose centre is the origin, y up. It holds no colours but those of tags, so it can be kept until
/// the text, the style or the box changes.
struct TextLayout {
    /// Without the blanks.
    std::vector<PlacedGlyph> Glyphs;
    /// The width of the widest line and the height of all lines.
    Vector2 Size{0};
    /// Where a next character would go, for a caret.
    Vector2 End{0};
    int LineCount = 0;
};

/// Sets a UTF-8 text; any bytes are safe. A side of the box that is 0 sets no limit, and the text is aligned on the
/// origin. Nothing is rasterised.
TextLayout LayoutText(std::string_view text, const TextStyle& style, Vector2 box = Vector2(0));

/// A text that shows, with the upright screen rectangle round its letters.
struct ShownText {
    std::string Text;
    /// Round the letters, a label's with their outline and shadow, within the screen and the masks.
    Rect Box;
    /// The same before the screen's edges cut it, which masks still do: larger than `Box` where an edge cuts letters.
    Rect Whole;
    /// Of its object.
    std::string Name;
    /// Its alpha, with the fades of the groups that hold it.
    float Opacity = 1;
    /// Its place among the things drawn on the interface, from the back; the world's texts are all behind it.
    int Order = -1;
    /// A 3D text, which stands among the things of the world; a label belongs to the interface, wherever its canvas is.
    bool InWorld = true;
    /// Of a label: the place after everything drawn within its object's children, which lie on it.
    int End = -1;
};

/// The rectangle round the letters, in the layout's units; a point at the origin when there are none.
Rect InkBounds(const TextLayout& layout);

}
