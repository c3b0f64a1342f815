#pragma once

#include <functional>
#include <vector>

#include "engine/math/color.h"
#include "engine/paint/figure.h"

namespace recess {

/// What a figure is filled with: a colour for each place.
class Ink {
public:
    Ink(Color color) : m_From(color), m_To(color) {}

    /// Blends from one colour to the other between two places.
    static Ink Linear(Vector2 from, Color fromColor, Vector2 to, Color toColor);
    /// Blends outward from a centre.
    static Ink Radial(Vector2 centre, Color inner, float radius, Color outer);

    Color At(Vector2 point) const { return m_Blend ? Lerp(m_From, m_To, m_Blend(point)) : m_From; }

private:
    Color m_From;
    Color m_To;
    std::function<float(Vector2)> m_Blend;
};

/// Paints smooth-edged figures, one over another, onto a clear sheet. The origin is the sheet's centre, and y is up.
class Painter {
public:
    /// The size is in pixels; figures are in units.
    Painter(int width, int height, float pixelsPerUnit = 1);

    /// `blur` is the width over which the edge fades, for shadows and glows.
    void Fill(const Figure& figure, const Ink& ink, float blur = 0);
    /// An emoji `size` wide. Paints nothing when the font has no such emoji.
    void Emoji(char32_t code, Vector2 centre, float size);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Row 0 is the bottom. Alpha is not multiplied in.
    Color Pixel(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }

private:
    Vector2 PlaceOf(int x, int y) const;
    void Blend(int x, int y, Color color);

    int m_Width;
    int m_Height;
    float m_PixelsPerUnit;
    std::vector<Color> m_Pixels;
};

}
