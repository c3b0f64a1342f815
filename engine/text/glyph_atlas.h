#pragma once

#include "engine/render/texture.h"

namespace recess {

/// How far a glyph's distance field reaches to either side of its edge, as a share of the font size.
inline constexpr float kGlyphReach = 0.25f;

/// A character's distance field, and the rectangle that it covers from the pen's place at a font size of 1.
struct GlyphField {
    Sprite Picture;
    Vector2 Min{0};
    Vector2 Max{0};
};

/// Each character gets its place on a shared texture when first asked for, and its pixels when first drawn.
const GlyphField& FieldOf(char32_t code);
/// Starts painting the fields of the letters, digits and signs of plain text on the painting threads, where nothing
/// waits for them, so that a text which shows new ones later does not hold up its picture.
void PaintFieldsAhead();

}
