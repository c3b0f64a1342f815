/*
 * Loops a film and draws its current picture into an element's rectangle. `ClipPlayer` advances
 * the playhead each frame and passes a `FilmFrame` to the film's function, which draws in units of
 * a picture 1000 wide. `FilmFrame` turns those units into the element's own and applies the
 * inherited shade.
 */
#include "engine/ui/clip_player.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/text/text_drawing.h"

namespace recess {

// The height keeps the area's proportions: 400 x 200 gives a picture of 1000 x 500.
FilmFrame::FilmFrame(const DrawContext& context)
    : m_Context(context), m_Size(kWidth, kWidth * Ratio(context.Area.Height(), context.Area.Width())) {}

void FilmFrame::Background(Color top, Color bottom) const {
    const auto corner = [this](Vector2 share, Color color) {
        return FlatVertex{{m_Context.Area.At(share), 0}, share, color * m_Context.Shade};
    };
    const FlatVertex corners[] = {corner(Anchor::kBottomLeft, bottom), corner(Anchor::kTopLeft, top),
                                  corner(Anchor::kTopRight, top), corner(Anchor::kBottomRight, bottom)};
    m_Context.List.AddQuads(corners, {}, m_Context.Placement);
}

void FilmFrame::Draw(const Sprite& sprite, Vector2 centre, Vector2 size, Color tint, float degrees) const {
    const float borderScale = sprite.Border == Sprite::Borders{} ? 0 : 1;
    m_Context.List.AddSprite(sprite, -size / 2.f, size / 2.f, tint * m_Context.Shade, {}, PlacedAt(centre, degrees),
                             borderScale);
}

void FilmFrame::Write(std::string_view text, Vector2 centre, float fontSize, Color tint) const {
    constexpr float kTextWidth = 0.9f * kWidth;
    const TextLayout layout = LayoutText(text, {.Size = fontSize, .ShrinkToFit = true}, {kTextWidth, 0});
    DrawText(m_Context.List, layout, PlacedAt(centre, 0), tint * m_Context.Shade, {.OutlineWidth = 0.08f});
}

Matrix FilmFrame::PlacedAt(Vector2 centre, float degrees) const {
    // In an area 500 wide the scale is 0.5, so a centre of (100, 0) lies 50 units right of the
    // middle.
    const float scale = m_Context.Area.Width() / kWidth;
    const Matrix moved = glm::translate(m_Context.Placement, Vector3(m_Context.Area.Center() + centre * scale, 0));
    return glm::scale(glm::rotate(moved, Radians(degrees), kForward), Vector3(scale));
}

void ClipPlayer::Play(Film film) {
    m_Film = std::move(film);
    m_Playhead = 0;
}

void ClipPlayer::OnFrame() {
    // The check keeps a film without length from being wrapped by zero.
    if (m_Film.Seconds > 0) m_Playhead = Wrap(m_Playhead + Time::UnscaledDelta(), m_Film.Seconds);
}

void ClipPlayer::Draw(const DrawContext& context) const {
    if (!m_Film.Draw) return;
    // `FilmFrame` holds its context by reference, so this one has to outlive the call below.
    const DrawContext tinted{context.List, context.Area, context.Placement, context.Shade * Tint};
    m_Film.Draw(FilmFrame(tinted), m_Playhead);
}

}
