#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/text/text_layout.h"

namespace recess {

class DrawList;

/// What is drawn behind the letters to make them stand out. Lengths are shares of the font size.
struct TextEffects {
    /// 0 for none, at most 0.18; about 0.08 looks chunky.
    float OutlineWidth = 0;
    Color OutlineColor{0.13f, 0.14f, 0.3f, 1};
    /// Zero for none; (0, -0.07) drops it below.
    Vector2 ShadowOffset{0};
    Color ShadowColor{0.13f, 0.14f, 0.3f, 0.45f};
};

/// The rectangle round the letters with their outline and shadow, in the layout's units.
Rect InkBounds(const TextLayout& layout, const TextEffects& effects);

/// Adds the quads of a laid-out text, with `transform` taking its box into place. The alpha of `color` also fades the
/// effects, the colours of tags and emoji.
void DrawText(DrawList& list, const TextLayout& layout, const Matrix& transform, Color color,
              const TextEffects& effects = {}, bool depthTested = true);

}
