/*
 * Draws a sprite or a plain colour in an element's rectangle, with its shadow and outline beneath.
 * Draw fits the area and then lays down shadow, rim and picture in that order, each through
 * DrawCopy, so they share one shape and differ in colour, place or size. DrawCopy adds a single
 * sprite for an unfilled image, and otherwise a triangle fan over the part that the fill shows.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"

namespace recess {
namespace {

/// The corners of what shows of a filled image, as shares of its sides. They form a fan round the first.
using Fan = std::vector<Vector2>;

Rect Moved(const Rect& area, Vector2 offset) {
    return {area.Min + offset, area.Max + offset};
}

// The corners run round the box in order, as a fan needs; swapping two would make its triangles
// cross.
Fan Box(Vector2 min, Vector2 max) {
    return {min, {min.x, max.y}, max, {max.x, min.y}};
}

Fan Sector(float degrees, float direction) {
    const auto onEdge = [direction](float angle) {
        const Vector2 ray{direction * std::sin(Radians(angle)), std::cos(Radians(angle))};
        // Dividing by the larger component stretches the ray until it meets the square's edge: at
        // 45 degrees clockwise, (0.71, 0.71) becomes (0.5, 0.5), which is the corner (1, 1).
        return Anchor::kCenter + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    Fan fan{Anchor::kCenter, Anchor::kTop};
    // Each corner that the sweep has passed needs its own point, or a triangle would cut it off. A
    // sweep of 120 degrees passes only the corner at 45, so the fan is centre, top, (1, 1) and
    // about (1, 0.21).
    for (float corner = 45; corner < degrees; corner += 90) fan.push_back(onEdge(corner));
    fan.push_back(onEdge(degrees));
    return fan;
}

Fan FilledPart(FillMode mode, float amount) {
    switch (mode) {
        case FillMode::FromLeft: return Box({0, 0}, {amount, 1});
        case FillMode::FromRight: return Box({1 - amount, 0}, {1, 1});
        case FillMode::FromBottom: return Box({0, 0}, {1, amount});
        case FillMode::FromTop: return Box({0, 1 - amount}, {1, 1});
        case FillMode::Clockwise: return Sector(amount * 360, 1);
        case FillMode::CounterClockwise: return Sector(amount * 360, -1);
        case FillMode::None: break;
    }
    return Box({0, 0}, {1, 1});
}

}

void Image::Draw(const DrawContext& context) const {
    const Rect area = Fitted(context.Area);
    if (area.Width() <= 0 || area.Height() <= 0) return;
    // Shadow and outline fade with the image: alpha 0.5 under a tint of alpha 0.5 gives 0.25.
    const auto behind = [&](Color color) { return color.WithAlpha(color.a * Tint.a); };
    const auto* outline = FindEnabled<Outline>(Owner());
    const float rim = outline ? outline->Width : 0;
    if (const auto* shadow = FindEnabled<DropShadow>(Owner())) {
        // A box's shadow grows by the rim, so that it matches the outlined shape.
        DrawCopy(context, Moved(area, shadow->Offset), behind(shadow->Tint), IsBox() ? rim : 0);
    }
    if (outline) DrawRim(context, area, behind(outline->Tint), rim);
    DrawCopy(context, area, Tint);
}

bool Image::IsBox() const {
    return Fill == FillMode::None && (!Picture || Picture.Border != Sprite::Borders{});
}

void Image::DrawRim(const DrawContext& context, const Rect& area, Color color, float width) const {
    // A box gets its rim from one larger copy. Other shapes would not grow evenly, so twelve
    // copies are shifted round a circle, 30 degrees apart, and the picture then covers their
    // middle.
    if (IsBox()) return DrawCopy(context, area, color, width);
    constexpr int kCopies = 12;
    for (int i = 0; i < kCopies; ++i) {
        DrawCopy(context, Moved(area, Rotated({width, 0}, 360.f * static_cast<float>(i) / kCopies)), color);
    }
}

Rect Image::Fitted(const Rect& area) const {
    if (!KeepAspect || !Picture) return area;
    const Vector2 natural = Picture.PixelSize();
    // The smaller ratio keeps both sides inside: a 50 by 50 sprite in a 200 by 100 area has ratios
    // 4 and 2, and becomes 100 by 100 about the same centre.
    const float scale = std::min(Ratio(area.Width(), natural.x), Ratio(area.Height(), natural.y));
    return Rect{area.Center(), area.Center()}.Grown(natural * scale / 2.f);
}

// Growth applies only to an unfilled image; the callers pass it for boxes alone, which are never
// filled.
void Image::DrawCopy(const DrawContext& context, const Rect& area, Color color, float growth) const {
    color = color * context.Shade;
    if (color.a <= 0) return;
    if (Fill == FillMode::None) {
        const bool sliced = Picture.Border != Sprite::Borders{};
        // The borders thicken by the growth, so the sprite's middle stays where it was. With a top
        // border of 10, a scale of 1 and a growth of 5, the scale becomes 1.5 and the border 15.
        const float borderScale = sliced ? BorderScale + Ratio(growth, Picture.Border.Top) : 0;
        context.List.AddSprite(Picture, area.Min - growth, area.Max + growth, color, {}, context.Placement,
                               borderScale);
        return;
    }
    // Written as a negation so that a NaN amount draws nothing either.
    if (!(FillAmount > 0)) return;
    const Rect uv{Picture.UvMin, Picture.UvMax};
    std::vector<FlatVertex> vertices;
    for (Vector2 share : FilledPart(Fill, Clamp01(FillAmount))) {
        // The same share picks both the position and the texture point, so a fill uncovers the
        // picture instead of squeezing it.
        vertices.push_back({{area.At(share), 0}, uv.At(share), color});
    }
    std::vector<std::uint32_t> indices;
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) indices.insert(indices.end(), {0, i - 1, i});
    context.List.AddTriangles(vertices, indices, {.Picture = Picture.Picture}, context.Placement);
}

Image& AddImage(ObjectArg parent, std::string name, Vector2 size, Sprite picture, Color tint) {
    auto& image = AddRect(parent, std::move(name), size).Owner().Add<Image>();
    image.Picture = std::move(picture);
    image.Tint = tint;
    return image;
}

}
