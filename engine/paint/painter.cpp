/*
 * Paints figures and emoji pixel by pixel into a picture held in memory. Each call turns pixels
 * into places with `PlaceOf`, in units from the middle of the picture with y upward, works out a
 * colour and lays it over what is there with `Blend`. The order of calls therefore decides what
 * covers what.
 */
#include "engine/paint/painter.h"

#include "engine/text/fonts.h"

namespace recess {
namespace {

/// Blue, green, red and alpha, with alpha multiplied in; clear outside the picture.
Vector4 Texel(const EmojiBitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.Width || y >= bitmap.Height) return Vector4(0);
    const std::uint8_t* bytes = &bitmap.Pixels[static_cast<std::size_t>(4 * (y * bitmap.Width + x))];
    return Vector4(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
}

Color SampleSmoothly(const EmojiBitmap& bitmap, Vector2 at) {
    // Texel centres lie at halves: 2.75 across becomes 2.25, which is texel 2 with a share of 0.25
    // from texel 3.
    const Vector2 corner = glm::floor(at - 0.5f);
    const Vector2 share = at - 0.5f - corner;
    const glm::ivec2 cell(corner);
    const auto row = [&](int y) { return glm::mix(Texel(bitmap, cell.x, y), Texel(bitmap, cell.x + 1, y), share.x); };
    const Vector4 texel = glm::mix(row(cell.y), row(cell.y + 1), share.y);
    // The mixing happens with alpha multiplied in, so clear texels do not darken the edge.
    // Dividing takes it out again, and the order changes from blue first to red first.
    return {Ratio(texel[2], texel[3]), Ratio(texel[1], texel[3]), Ratio(texel[0], texel[3]), texel[3]};
}

}

Ink Ink::Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor) {
    Ink ink(fromColor);
    ink.m_To = toColor;
    // The share of the way along the line: from (0, 0) to (10, 0), the point (5, 7) gives 50 /
    // 100, a half.
    ink.m_Blend = [from, step = to - from](Vector2 point) { return Ratio(Dot(point - from, step), Dot(step, step)); };
    return ink;
}

Ink Ink::Radial(Vector2 centre, Color inner, float radius, Color outer) {
    Ink ink(inner);
    ink.m_To = outer;
    ink.m_Blend = [=](Vector2 point) { return Ratio(Distance(point, centre), radius); };
    return ink;
}

Painter::Painter(int width, int height, float pixelsPerUnit)
    : m_Width(width),
      m_Height(height),
      m_PixelsPerUnit(pixelsPerUnit),
      m_Pixels(static_cast<std::size_t>(width * height), kClear) {}

void Painter::Fill(const Figure& figure, const Ink& ink, float blur) {
    const float fade = std::max(blur * m_PixelsPerUnit, 1.4f);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width;) {
            // The distance also says how many of the next pixels lie on the same side, so they need no look.
            const float distance = figure.Distance(PlaceOf(x, y)) * m_PixelsPerUnit;
            // Moving one pixel changes the distance by at most 1. At a distance of 20.9 with a
            // fade of 1.4, `alike` is 20, so this pixel and the next 20 share one coverage.
            const float alike = Clamp(std::abs(distance) - fade / 2, 0.f, static_cast<float>(m_Width));
            const int end = std::min(x + 1 + static_cast<int>(alike), m_Width);
            // The edge itself gets half coverage, which reaches full or none half a fade to either
            // side.
            const float coverage = glm::smoothstep(0.f, 1.f, 0.5f - distance / fade);
            for (; coverage > 0 && x < end; ++x) {
                const Color color = ink.At(PlaceOf(x, y));
                Blend(x, y, color.WithAlpha(color.a * coverage));
            }
            x = end;
        }
    }
}

void Painter::Emoji(char32_t code, Vector2 centre, float size) {
    const EmojiBitmap bitmap = Fonts::Installed().Emoji(code);
    const Vector2 extent(bitmap.Width, bitmap.Height);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            // Scales so that the bitmap's width spans `size`. The y is turned over because bitmap
            // rows run downward.
            const Vector2 offset = (PlaceOf(x, y) - centre) * Ratio(extent.x, size);
            Blend(x, y, SampleSmoothly(bitmap, extent / 2.f + Vector2(offset.x, -offset.y)));
        }
    }
}

Vector2 Painter::PlaceOf(int x, int y) const {
    return (Vector2(x, y) + 0.5f - Vector2(m_Width, m_Height) / 2.f) / m_PixelsPerUnit;
}

void Painter::Blend(int x, int y, Color color) {
    Color& under = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
    const float alpha = color.a + under.a * (1 - color.a);
    // The new colour's share is its part of the joint alpha: 0.5 over 0.5 gives an alpha of 0.75
    // and a share of two thirds.
    under = Lerp(under, color, Ratio(color.a, alpha)).WithAlpha(alpha);
}

}
