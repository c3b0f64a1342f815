#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/viewpoint.h"
#include "engine/text/text_drawing.h"

namespace recess {

/// A text in the world, unlit, in its object's xy plane: readable for a camera that looks along +z.
class Text3D : public Drawable {
public:
    Text3D() = default;
    /// `size` is the font size in the object's units.
    explicit Text3D(std::string text, float size = 1, Color tint = kWhite)
        : Text(std::move(text)), Tint(tint), Style{.Size = size} {}

    std::string Text;
    Color Tint = kWhite;
    TextStyle Style{.Size = 1};
    /// Outlined unless told otherwise, to be readable against any scenery.
    TextEffects Effects{.OutlineWidth = 0.08f};
    /// The room, centred on the object, to align, wrap and shrink in. Zero sets no limit.
    Vector2 Box{0};
    /// Takes the camera's rotation in place of the object's.
    bool FacesCamera = false;
    /// Shows through solid things.
    bool AlwaysOnTop = false;

    /// The width and height of the text in the object's units.
    Vector2 Measure() const { return Layout().Size; }

    void Draw(DrawList& list) override;
    /// Where its letters show from `view`, in pixels of the screen.
    Rect ScreenBox(const Viewpoint& view) const;

private:
    const TextLayout& Layout() const;
    /// The object's placement, turned to the camera if it faces it.
    Matrix Placement(const Viewpoint& view) const;

    /// The last layout and what it was made from.
    mutable struct {
        std::string Text;
        TextStyle Style;
        Vector2 Box{0};
        TextLayout Layout;
    } m_Cache;
};

/// The texts, tags included, of the 3D texts that are switched on and neither empty, clear nor scaled to nothing.
std::vector<std::string> Visible3DTexts();
/// Those of the same texts that the main camera shows on the screen, with where.
std::vector<ShownText> Shown3DTexts();

}
