/*
 * Places a sprite's rectangle in the world and passes it to the draw list; drawing and the bounds
 * share one local box, so they agree on size.
 */
#include "engine/render/sprite_renderer.h"

namespace recess {

Bounds SpriteRenderer::LocalBounds() const {
    return Picture.LocalBounds(Size.value_or(Picture.Size()));
}

Bounds SpriteRenderer::WorldBounds() const {
    return LocalBounds().Placed(Owner().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (Tint.a <= 0) return;
    const Matrix placement = FacesCamera ? list.View().Billboard(Owner().DrawMatrix()) : Owner().DrawMatrix();
    const Bounds bounds = LocalBounds();
    const Brush brush{.Additive = Additive, .Field = Field, .DepthTested = !AlwaysOnTop};
    // Only a set `Size` passes the width of one pixel in units, such as 0.01 at 100 pixels per
    // unit.
    list.AddSprite(Picture, bounds.Min, bounds.Max, Tint, brush, placement, Size ? 1 / Picture.PixelsPerUnit : 0);
}

}
