/*
 * Turns a laid-out text into quads, from back to front: shadow, outline, letters, then emoji. The
 * pen gathers letters that share a brush into one batch and hands it over when the brush changes
 * or a coat ends. The bounds with effects limit the outline as the drawing does, so both agree on
 * how far it reaches.
 */
#include "engine/text/text_drawing.h"

#include "engine/paint/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"

namespace recess {
namespace {

// Shares of the font size.
constexpr float kWeight = 0.014f;
constexpr float kBoldWeight = 0.03f;
constexpr float kWidestOutline = 0.18f;
constexpr float kSmoothingRoom = 0.07f;

/// One coat of all the letters. Each is finished before the next, or an outline would cover the letter before it.
struct Coat {
    Color Tint;
    // How far the coat reaches past the plain letter, as a share of the font size.
    float Spread = 0;
    Vector2 Offset{0};
    // Off for shadow and outline, which take only the alpha of a tag's colour.
    bool TakesTagColors = false;
};

class TextPen {
public:
    TextPen(DrawList& list, const Matrix& transform, bool depthTested)
        : m_List(list), m_Transform(transform), m_Brush{.DepthTested = depthTested} {}

    void DrawLetters(const TextLayout& layout, const Coat& coat) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            if (!Fonts::Installed().Metrics(glyph.Code).IsEmoji) AddLetter(glyph, coat);
        }
        // Hands over the coat's last batch before another coat or the emoji follow; nothing else
        // would do it at the end.
        Flush();
    }

    // Emoji are drawn once, as pictures without shadow or outline. The white tint keeps their own
    // colours, and only the opacity changes them.
    void DrawEmoji(const TextLayout& layout, float opacity) {
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            const GlyphMetrics& metrics = Fonts::Installed().Metrics(glyph.Code);
            if (!metrics.IsEmoji) continue;
            m_List.AddSprite(EmojiSprite(glyph.Code), glyph.Position + metrics.Min * glyph.Size,
                             glyph.Position + metrics.Max * glyph.Size, kWhite.WithAlpha(opacity),
                             {.DepthTested = m_Brush.DepthTested}, m_Transform);
        }
    }

private:
    void AddLetter(const PlacedGlyph& glyph, const Coat& coat) {
        const GlyphField& field = FieldOf(glyph.Code);
        const float spread = coat.Spread + (glyph.Bold ? kBoldWeight : kWeight);
        const float boldness = 0.5f * spread / kGlyphReach;
        // The corners gathered so far belong to the old brush, so they go out before it changes.
        // Text that alternates between bold and plain makes a batch for each stretch.
        if (field.Picture.Picture != m_Brush.Picture || boldness != m_Brush.Field.Boldness) Flush();
        m_Brush.Picture = field.Picture.Picture;
        m_Brush.Field.Boldness = boldness;

        Color tint = coat.TakesTagColors ? glyph.Tint.value_or(coat.Tint) : coat.Tint;
        // The two alphas multiply: a tag at 0.5 in a text at 0.5 gives 0.25.
        tint.a = coat.Tint.a * glyph.Tint.value_or(kWhite).a;

        // The quad leaves out the part of the field that this coat cannot reach.
        const Vector2 low = std::max(kGlyphReach - spread - kSmoothingRoom, 0.f) / (field.Max - field.Min);
        const Vector2 high = 1.f - low;
        // The corners go round the quad in order. One share picks both the place and the spot in
        // the picture, so trimming the quad does not stretch the letter.
        for (const Vector2& share : {low, Vector2(low.x, high.y), high, Vector2(high.x, low.y)}) {
            const Vector2 place = glyph.Position + (glm::mix(field.Min, field.Max, share) + coat.Offset) * glyph.Size;
            m_Corners.push_back({Vector3(place, 0), glm::mix(field.Picture.UvMin, field.Picture.UvMax, share), tint});
        }
    }

    void Flush() {
        if (!m_Corners.empty()) m_List.AddQuads(m_Corners, m_Brush, m_Transform);
        m_Corners.clear();
    }

    DrawList& m_List;
    // Held by reference, so the matrix must outlive the pen.
    const Matrix& m_Transform;
    Brush m_Brush;
    std::vector<FlatVertex> m_Corners;
};

}

Rect InkBounds(const TextLayout& layout, const TextEffects& effects) {
    Rect bounds = InkBounds(layout);
    if (layout.Glyphs.empty()) return bounds;
    // The largest letter sets the margin for all. With sizes 10 and 20, an outline of 0.08 adds
    // 1.6 on every side. The return above matters here, as an empty range has no largest element.
    const float size = std::ranges::max(layout.Glyphs, {}, &PlacedGlyph::Size).Size;
    bounds = bounds.Grown(Vector2(Clamp(effects.OutlineWidth, 0, kWidestOutline) * size));
    const Vector2 shadow = effects.ShadowOffset * size;
    // The shadow widens only the sides it falls towards; the box still holds the letters
    // themselves.
    return {bounds.Min + glm::min(shadow, Vector2(0)), bounds.Max + glm::max(shadow, Vector2(0))};
}

void DrawText(DrawList& list, const TextLayout& layout, const Matrix& transform, Color color,
              const TextEffects& effects, bool depthTested) {
    if (color.a <= 0) return;
    // What lies behind shows through fading letters and would darken them, so it fades sooner.
    const Color fade = kWhite.WithAlpha(color.a * color.a);
    const float outline = Clamp(effects.OutlineWidth, 0, kWidestOutline);

    TextPen pen(list, transform, depthTested);
    if (effects.ShadowOffset != Vector2(0)) {
        // The shadow spreads as wide as the outline, so it is that of the outlined shape.
        pen.DrawLetters(layout, {effects.ShadowColor * fade, outline, effects.ShadowOffset});
    }
    if (outline > 0) pen.DrawLetters(layout, {effects.OutlineColor * fade, outline});
    pen.DrawLetters(layout, {.Tint = color, .TakesTagColors = true});
    pen.DrawEmoji(layout, color.a);
}

}
