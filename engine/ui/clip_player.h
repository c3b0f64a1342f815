#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace recess {

/// One picture of a film, drawn by code. The origin is its centre and it is `kWidth` units wide at any size.
class FilmFrame {
public:
    static constexpr float kWidth = 1000;

    explicit FilmFrame(const DrawContext& context);

    Vector2 Size() const { return m_Size; }

    /// A gradient over the whole picture.
    void Background(Color top, Color bottom) const;
    /// An empty sprite gives a plain rectangle.
    void Draw(const Sprite& sprite, Vector2 centre, Vector2 size, Color tint = kWhite, float degrees = 0) const;
    /// Outlined, and shrunk if it is wider than the picture.
    void Write(std::string_view text, Vector2 centre, float fontSize, Color tint = kWhite) const;

private:
    Matrix PlacedAt(Vector2 centre, float degrees) const;

    const DrawContext& m_Context;
    Vector2 m_Size;
};

/// A short moving picture: how long it is, and how to draw it at a given time.
struct Film {
    float Seconds = 1;
    std::function<void(const FilmFrame& frame, float seconds)> Draw;
};

/// Loops a film in an element's rectangle, in unscaled time. Add a `Mask` if the film draws beyond its edges.
class ClipPlayer final : public Graphic {
public:
    /// Starts from the beginning.
    void Play(Film film);
    /// How far into the film it is, in seconds.
    float Playhead() const { return m_Playhead; }

    void Draw(const DrawContext& context) const override;

private:
    void OnFrame() override;

    Film m_Film;
    float m_Playhead = 0;
};

}
