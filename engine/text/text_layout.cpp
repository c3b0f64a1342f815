/*
 * Sets a text in a box: parses it into styled characters, breaks these into measured lines, picks
 * a scale if the text must shrink, and places the glyphs line by line from the top. Breaking and
 * placing use the same advance, so a line takes the width it was measured with. Lengths stay
 * unscaled until the glyphs are placed.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace recess {
namespace {

constexpr float kLineHeight = 1.2f;
/// Puts capitals and digits in the middle of their line, so that they look centred on a button.
constexpr float kBaselineDepth = (kLineHeight + Fonts::kCapHeight) / 2;
constexpr float kLetterSpacing = 0.015f;
constexpr float kBoldSpacing = 0.03f;
/// Lets a text fit a box that was made from its own measured size.
constexpr float kFitTolerance = 1.0001f;

using Characters = std::span<const StyledCharacter>;

// A view into the parsed characters, which must outlive it.
struct Line {
    Characters Text;
    float Width = 0;
    float FontSize = 0;
};

float Advance(const StyledCharacter& character) {
    const float advance = Fonts::Installed().Metrics(character.Code).Advance;
    // A character that takes no room gets no letter spacing either. Otherwise an advance of 0.5 in
    // bold at size 100 comes to (0.5 + 0.015 + 0.03) * 100 = 54.5.
    if (advance == 0) return 0;
    return (advance + kLetterSpacing + (character.Bold ? kBoldSpacing : 0)) * character.Size;
}

Line MeasureLine(Characters text, float sizeWhenEmpty) {
    // An empty line has no character to take its height from, so it gets the style's size. Other
    // lines are as high as their largest character asks.
    Line line{text, 0, text.empty() ? sizeWhenEmpty : 0};
    for (const StyledCharacter& character : text) {
        line.Width += Advance(character);
        line.FontSize = std::max(line.FontSize, character.Size);
    }
    return line;
}

/// Breaks a text into lines and tells the room they take.
class Paragraph {
public:
    /// A `width` of 0 breaks only where the text says so.
    Paragraph(Characters text, const TextStyle& style, float width) {
        for (bool more = !text.empty(); more;) {
            // When the text may shrink, a word that is too long stays whole and is scaled down
            // instead of split.
            const std::size_t end = LineEnd(text, width, !style.ShrinkToFit);
            Lines.push_back(MeasureLine(text.first(end), style.Size));
            more = end < text.size();
            // The blank or line break at the end is dropped, while a split word loses nothing. A
            // text that ends in a line break leaves an empty rest here, which becomes one more
            // empty line.
            if (more) text = text.subspan(text[end].Code == U' ' || text[end].Code == U'\n' ? end + 1 : end);
        }
        for (const Line& line : Lines) {
            Size.x = std::max(Size.x, line.Width);
            // Spacing counts between lines, not after the last: two lines of size 10 with a
            // spacing of 1.5 take 18 + 12 = 30.
            Size.y += line.FontSize * kLineHeight * (&line == &Lines.back() ? 1 : style.LineSpacing);
        }
    }

    /// The factor, at most 1, that brings these lines within the box.
    float FitScale(Vector2 box) const {
        float scale = 1;
        for (const int axis : {0, 1}) {
            if (box[axis] > 0 && Size[axis] > box[axis] * kFitTolerance) {
                scale = std::min(scale, box[axis] / Size[axis]);
            }
        }
        return scale;
    }

    std::vector<Line> Lines;
    Vector2 Size{0};

private:
    static std::size_t LineEnd(Characters text, float width, bool splitWords) {
        // 0 also stands for no blank yet, so a blank at the very start is never a place to break
        // and makes no empty line.
        std::size_t lastBlank = 0;
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i].Code == U'\n') return i;
            // Noted before the width is checked, so a blank that itself crosses the edge becomes
            // the break and the word before it stays on the line.
            if (text[i].Code == U' ') lastBlank = i;
            pen += Advance(text[i]);
            if (width <= 0 || pen <= width * kFitTolerance) continue;
            if (lastBlank > 0) return lastBlank;
            // At least one character stays on each line, or a box narrower than a letter would
            // keep the constructor's loop from ending.
            if (splitWords && i > 0) return i;
        }
        return text.size();
    }
};

/// Smaller letters break in other places, so try ever wider lines and keep the breaks that allow the largest letters.
Paragraph BestWrapping(Characters text, const TextStyle& style, Vector2 box) {
    constexpr float kWidening = 1.08f;
    constexpr int kTries = 24;
    Paragraph best(text, style, box.x);
    float width = box.x;
    // Lines that fill `width` must shrink by `box.x / width`, so the search stops once the best
    // has reached that scale. A text that fits at once tries nothing; 24 steps reach about 6.3
    // times the box's width.
    for (int i = 0; i < kTries && best.FitScale(box) < box.x / width; ++i) {
        width *= kWidening;
        Paragraph wider(text, style, width);
        if (wider.FitScale(box) > best.FitScale(box)) best = std::move(wider);
    }
    return best;
}

Paragraph Break(Characters text, const TextStyle& style, Vector2 box) {
    if (!style.Wrap || box.x <= 0) return {text, style, 0};
    return style.ShrinkToFit ? BestWrapping(text, style, box) : Paragraph(text, style, box.x);
}

/// Where a stretch of `length` starts within a `room` centred on 0, for the first, middle or last alignment.
template <typename Alignment>
float Start(Alignment alignment, float room, float length) {
    // With a room of 100 and a length of 40 the starts are -50, -20 and 10. With no room they are
    // 0, -20 and -40, which aligns the stretch on the origin.
    return (room - length) * static_cast<float>(alignment) / 2 - room / 2;
}

}

TextLayout LayoutText(std::string_view text, const TextStyle& style, Vector2 box) {
    const auto characters = style.Rich ? ParseRichText(text, style.Size) : ParsePlainText(text, style.Size);
    const Paragraph paragraph = Break(characters, style, box);
    const float scale = style.ShrinkToFit ? paragraph.FitScale(box) : 1;

    TextLayout layout;
    layout.Size = paragraph.Size * scale;
    layout.LineCount = static_cast<int>(paragraph.Lines.size());
    // The caret's place for an empty text, as if one line of the style's size were there. Every
    // line set below replaces it.
    layout.End = {Start(style.Align, box.x, 0),
                  -Start(style.Vertical, box.y, style.Size * kLineHeight) - style.Size * kBaselineDepth};

    // `Start` counts downwards here while y points up, hence the minus.
    float top = -Start(style.Vertical, box.y, layout.Size.y);
    for (const Line& line : paragraph.Lines) {
        // The baseline depends on the line's largest size, so letters of mixed sizes stand on one
        // baseline. Capitals 0.7 high have it 0.95 of the size below the top, with 0.25 free above
        // and below them.
        Vector2 pen(Start(style.Align, box.x, line.Width * scale), top - line.FontSize * scale * kBaselineDepth);
        for (const StyledCharacter& character : line.Text) {
            if (!Fonts::Installed().Metrics(character.Code).IsBlank()) {
                layout.Glyphs.push_back({character.Code, pen, character.Size * scale, character.Tint, character.Bold});
            }
            pen.x += Advance(character) * scale;
        }
        layout.End = pen;
        top -= line.FontSize * scale * kLineHeight * style.LineSpacing;
    }
    return layout;
}

Rect InkBounds(const TextLayout& layout) {
    if (layout.Glyphs.empty()) return {};
    // Inside out at first, so that the first glyph sets all four sides.
    Rect bounds{Vector2(kInfinity), Vector2(-kInfinity)};
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const GlyphMetrics& metrics = Fonts::Installed().Metrics(glyph.Code);
        bounds.Min = glm::min(bounds.Min, glyph.Position + metrics.Min * glyph.Size);
        bounds.Max = glm::max(bounds.Max, glyph.Position + metrics.Max * glyph.Size);
    }
    return bounds;
}

}
