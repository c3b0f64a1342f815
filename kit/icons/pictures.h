#pragma once

#include "engine/paint/painter.h"
#include "kit/icons.h"

namespace recess::kit {

/// Icons are designed on a square of this many units, about the origin.
inline constexpr float kIconUnits = 100;

void PaintIcon(Painter& painter, Icon icon);
Figure GlyphFigure(Glyph glyph);

}
