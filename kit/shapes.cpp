/*
 * Paints the sprites for panels, icons and effects from figures filled with white or grey. Sliced
 * ones have borders that keep their size while a small middle stretches; the others are drawn on a
 * square of 100 units at a chosen resolution. A sprite is painted on its first request and kept in
 * a static store, by radius or thickness where it has one, so later calls return the stored one.
 */
#include "kit/shapes.h"

#include <map>

#include "engine/paint/atlas.h"
#include "engine/paint/painter.h"

namespace recess::kit::shapes {
namespace {

using F = Figure;
using Paint = std::function<void(Painter&)>;

constexpr int kLargestRadius = 128;
/// The pixels between a sliced sprite's borders, which get stretched.
constexpr int kMiddle = 4;
constexpr float kLip = 12;
// White with no alpha, so a fade to it changes only the opacity and does not darken.
constexpr Color kNothing = kWhite.WithAlpha(0);

constexpr Color Grey(float level) {
    return {level, level, level, 1};
}

Sprite Sliced(Sprite::Borders border, Paint paint) {
    // Borders of 32 all round give a sprite of 68 by 68 pixels.
    Sprite sprite = PaintSprite(RoundToInt(border.Left + border.Right) + kMiddle,
                                RoundToInt(border.Bottom + border.Top) + kMiddle, std::move(paint));
    sprite.Border = border;
    return sprite;
}

/// A sliced sprite with corners of that radius; `paint` gets the rounded square that fills it.
/// Each place that calls this has its own `paint` type, and so its own store.
template <class PaintBox>
Sprite SlicedBox(int radius, int variant, PaintBox paint) {
    static std::map<std::pair<int, int>, Sprite> sprites;
    // Clamped before the lookup, so that 200 and 128 share one entry.
    radius = Clamp(radius, 1, kLargestRadius);
    Sprite& sprite = sprites[{radius, variant}];
    if (sprite) return sprite;
    const auto corner = static_cast<float>(radius);
    sprite = Sliced({corner, corner, corner, corner}, [corner, paint](Painter& painter) {
        // Straight sides end just outside the sprite, so that they are solid up to its edge.
        paint(painter, F::Box({0, 0}, Vector2(2 * corner + kMiddle), corner).Grown(0.25f));
    });
    return sprite;
}

/// A sprite one world unit wide, designed on a square from -50 to 50.
Sprite Square(int pixels, Paint paint) {
    Sprite sprite = PaintSprite(pixels, pixels, std::move(paint), static_cast<float>(pixels) / 100);
    sprite.PixelsPerUnit = static_cast<float>(pixels);
    return sprite;
}

Sprite Solid(int pixels, F figure) {
    return Square(pixels, [figure = std::move(figure)](Painter& painter) { painter.Fill(figure, kWhite); });
}

}

Sprite Rounded(int radius) {
    return SlicedBox(radius, 0, [](Painter& painter, const F& box) { painter.Fill(box, kWhite); });
}

Sprite RoundedFrame(int radius, int thickness) {
    // All frames share one store, so the thickness has to be part of the key. Raising the radius
    // to the thickness keeps the sides out of the stretched middle, as far as the largest radius
    // allows.
    return SlicedBox(std::max(radius, thickness), thickness, [thickness](Painter& painter, const F& box) {
        painter.Fill(box - box.Grown(-static_cast<float>(thickness)), kWhite);
    });
}

Sprite Pill() {
    return Rounded(96);
}

Sprite Raised(int radius) {
    static std::map<int, Sprite> sprites;
    Sprite& sprite = sprites[radius];
    if (sprite) return sprite;
    const auto corner = static_cast<float>(Clamp(radius, 1, kLargestRadius));
    sprite = Sliced({corner, corner + kLip, corner, corner}, [corner](Painter& painter) {
        const float side = 2 * corner + kMiddle;
        // The grey box fills the full height; the lighter one is 12 shorter and moved up by 6,
        // which leaves the lip showing along the bottom.
        painter.Fill(F::Box({0, 0}, {side, side + kLip}, corner), Grey(0.7f));
        painter.Fill(F::Box({0, kLip / 2}, {side, side}, corner),
                     Ink::Linear({0, kLip}, Grey(0.94f), {0, kLip + corner}, kWhite));
    });
    return sprite;
}

Sprite Card() {
    return Rounded(32);
}

Sprite Panel() {
    return Rounded(64);
}

Sprite SoftShadow() {
    return SlicedBox(88, 0, [](Painter& painter, const F& box) { painter.Fill(box.Grown(-24), kWhite, 46); });
}

Sprite SpeechBubble() {
    // The left border ends at x = 24 and the tail at 22, so the tail keeps its shape when the
    // bubble is widened.
    static const Sprite sprite = Sliced({92, 72, 40, 40}, [](Painter& painter) {
        const F tail = F::Polygon({{-22, -20}, {18, -20}, {-28, -53}}).Grown(4);
        painter.Fill(F::Box({0, 16}, {136, 84}, 40) | tail, kWhite);
    });
    return sprite;
}

Sprite Banner() {
    // Painted from back to front: ends, folds, then the band. The white box stops 10 above the
    // grey one's lower edge, which leaves a darker strip.
    static const Sprite sprite = Sliced({110, 78, 110, 78}, [](Painter& painter) {
        const F end = F::Polygon({{30, 36}, {106, 36}, {84, -19}, {106, -74}, {30, -74}}).Grown(5);
        painter.Fill(end.Mirrored(), Grey(0.78f));
        painter.Fill(F::Polygon({{25, -40}, {62, -46}, {25, -78}}).Mirrored(), Grey(0.52f));
        painter.Fill(F::Box({0, 15}, {128, 130}, 12), Grey(0.86f));
        painter.Fill(F::Box({0, 20}, {128, 120}, 12), kWhite);
    });
    return sprite;
}

Sprite Circle() {
    static const Sprite sprite = Solid(240, F::Circle({0, 0}, 49.6f));
    return sprite;
}

Sprite Ring(int thickness) {
    static std::map<int, Sprite> sprites;
    thickness = Clamp(thickness, 1, 100);
    Sprite& sprite = sprites[thickness];
    const F disc = F::Circle({0, 0}, 49.6f);
    // Thickness counts in halves of a design unit: 10 gives a band 5 wide, and 100 fills the disc.
    if (!sprite) sprite = Solid(240, disc - disc.Grown(-static_cast<float>(thickness) / 2));
    return sprite;
}

Sprite Glow() {
    static const Sprite sprite = Square(112, [](Painter& painter) { painter.Fill(F::Circle({0, 0}, 24), kWhite, 50); });
    return sprite;
}

Sprite Sunburst() {
    static const Sprite sprite = Square(320, [](Painter& painter) {
        constexpr float kRayPeriod = 2 * kPi / 12;
        const F rays([](Vector2 at) {
            // The angle to the middle of the nearest of twelve rays, from 0 to 15 degrees. The
            // result below changes sign at 7.5, so rays and gaps are equally wide, and the sine
            // times the length is the distance to the ray's edge.
            const float fromRay = std::abs(std::remainder(std::atan2(at.y, at.x), kRayPeriod));
            return std::sin(fromRay - kRayPeriod / 4) * Length(at);
        });
        painter.Fill(rays, Ink::Radial({0, 0}, kWhite, 49, kNothing));
        painter.Fill(F::Circle({0, 0}, 10), kWhite, 24);
    });
    return sprite;
}

Sprite Sparkle() {
    // Four circles cut away the corners. Their radius of 51 is just short of their offset of 52,
    // so the four points on the axes are left uncut.
    const F hollows = F::Circle({52, 52}, 51).Mirrored() | F::Circle({52, -52}, 51).Mirrored();
    static const Sprite sprite = Solid(112, F::Circle({0, 0}, 48) - hollows);
    return sprite;
}

Sprite Gradient() {
    static const Sprite sprite = Square(112, [](Painter& painter) {
        painter.Fill(F::Everywhere(), Ink::Linear({0, -49}, kWhite, {0, 49}, kNothing));
    });
    return sprite;
}

Sprite Vignette() {
    static const Sprite sprite = Square(112, [](Painter& painter) {
        painter.Fill(F::Everywhere() - F::Circle({0, 0}, 52), kWhite, 48);
    });
    return sprite;
}

Sprite Arrow() {
    // The shaft reaches up to y = 9, into the head, so the union has no seam.
    static const Sprite sprite =
        Solid(176, F::Polygon({{-34, 4}, {0, 43}, {34, 4}}).Grown(6) | F::Box({0, -20}, {34, 58}, 6));
    return sprite;
}

Sprite Triangle() {
    static const Sprite sprite = Solid(112, F::Polygon({{-41, -34}, {0, 36}, {41, -34}}).Grown(8));
    return sprite;
}

Sprite Chevron() {
    static const Sprite sprite = Solid(112, F::Stroke({{-36, -18}, {0, 18}, {36, -18}}, 25));
    return sprite;
}

}
