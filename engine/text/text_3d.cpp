/*
 * Draws texts that stand in the world and lists those that show. Drawing and the screen box share
 * one cached layout and one placement, so the box follows the letters, though not their outline or
 * shadow. Both lists walk the scene with the same test, and the second also needs a main camera to
 * project with.
 */
#include "engine/text/text_3d.h"

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace recess {

void Text3D::Draw(DrawList& list) {
    DrawText(list, Layout(), Placement(list.View()), Tint, Effects, !AlwaysOnTop);
}

Rect Text3D::ScreenBox(const Viewpoint& view) const {
    return ScreenBounds(view, Placement(view), InkBounds(Layout()), Screen::Size());
}

Matrix Text3D::Placement(const Viewpoint& view) const {
    Matrix placement = Owner().DrawMatrix();
    if (FacesCamera) {
        // Only the direction comes from the camera. The column's length is the object's scale, so
        // a text scaled by 2 stays twice as large when it turns.
        placement[0] = Vector4(view.Right * Length(Vector3(placement[0])), 0);
        placement[1] = Vector4(view.Up * Length(Vector3(placement[1])), 0);
    }
    return placement;
}

const TextLayout& Text3D::Layout() const {
    // Colour and effects are not part of a layout, so fading a text does not lay it out again.
    if (Text != m_Cache.Text || Style != m_Cache.Style || Box != m_Cache.Box) {
        m_Cache = {Text, Style, Box, LayoutText(Text, Style, Box)};
    }
    return m_Cache.Layout;
}

namespace {

bool IsShown(const Text3D& text) {
    const Vector3 scale = text.Owner().Scale();
    const bool hasArea = scale.x != 0 && scale.y != 0;
    return text.IsLive() && hasArea && text.Tint.a > 0 && !text.Text.empty();
}

}

std::vector<std::string> Visible3DTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text3D>& text : FindAllInScene<Text3D>()) {
        if (IsShown(*text)) texts.push_back(text->Text);
    }
    return texts;
}

std::vector<ShownText> Shown3DTexts() {
    const auto camera = Camera::Main();
    const auto view = camera ? std::optional(camera->View()) : std::nullopt;
    std::vector<ShownText> texts;
    for (const Ref<Text3D>& text : FindAllInScene<Text3D>()) {
        if (!IsShown(*text)) continue;
        if (!view || view->WorldToViewport(text->Owner().Position()).z <= view->Near) continue;
        const Rect box = text->ScreenBox(*view);
        // A box wholly off the screen comes out inverted: from 850 to 900 on a screen 800 wide
        // gives a width of -50, which the next test drops.
        const Rect seen{glm::max(box.Min, Vector2(0)), glm::min(box.Max, Screen::Size())};
        if (seen.Width() > 0 && seen.Height() > 0)
            texts.push_back({text->Text, seen, box, text->Owner().Name(), text->Tint.a});
    }
    return texts;
}

}
