#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace recess {

/// Shows a sprite, unlit, in its object's xy plane: upright for a camera that looks along +z.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite picture, Color tint = kWhite) : Picture(std::move(picture)), Tint(tint) {}

    /// An empty one shows nothing, unless `Size` is set: then a plain rectangle.
    Sprite Picture;
    Color Tint = kWhite;
    /// In the object's units, in place of the sprite's own size. A sprite with borders is sliced to fit.
    std::optional<Vector2> Size;
    /// Takes the camera's rotation in place of the object's.
    bool FacesCamera = false;
    bool Additive = false;
    /// Shows through solid things.
    bool AlwaysOnTop = false;
    /// For a distance-field sprite, such as an icon.
    FieldStyle Field;

    /// The box that it covers in its object's own space: the sprite's, stretched to `Size` when that is set.
    Bounds LocalBounds() const;
    /// The box around the sprite as it stands in the world.
    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;
};

}
