#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace recess {

/// The way in which a partly filled image grows. The radial ones start at twelve o'clock.
enum class FillMode { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite, or plain colour, over an element's rectangle. A sprite with borders is sliced unless it is filled.
class Image final : public Graphic {
public:
    Sprite Picture;
    /// The length that one texture pixel of a sliced sprite's borders takes.
    float BorderScale = 1;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool KeepAspect = false;
    FillMode Fill = FillMode::None;
    /// From 0 to 1.
    float FillAmount = 1;

    void Draw(const DrawContext& context) const override;
    /// Plain or sliced: it fills its rectangle, and a larger copy of it makes an even rim.
    bool IsBox() const;

private:
    Rect Fitted(const Rect& area) const;
    void DrawRim(const DrawContext& context, const Rect& area, Color color, float width) const;
    void DrawCopy(const DrawContext& context, const Rect& area, Color color, float growth = 0) const;
};

/// Makes a child that shows an image.
Image& AddImage(ObjectArg parent, std::string name, Vector2 size, Sprite picture = {}, Color tint = kWhite);

}
