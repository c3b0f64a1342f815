#pragma once

#include "engine/ui/ui_rect.h"

namespace recess {

class DrawList;

/// Where and how a canvas has one element drawn.
struct DrawContext {
    DrawList& List;
    /// In the element's own space, which `Placement` takes to the world.
    Rect Area;
    Matrix Placement;
    /// What the groups and buttons above multiply its colours by.
    Color Shade;
};

/// Something that shows in an element's rectangle, or takes touches there. Later siblings and children lie on top.
class Graphic : public Component {
public:
    Color Tint = kWhite;
    /// Whether a touch stops here, however transparent the graphic is.
    bool TakesTouches = true;
    /// How far outside its rectangle it still takes them.
    Vector2 TouchMargin{0};

    virtual void Draw(const DrawContext& context) const = 0;

protected:
    void OnCreated() override { RectOf(this); }
};

/// Shows nothing and takes touches.
class TouchArea final : public Graphic {
public:
    void Draw(const DrawContext&) const override {}
};

/// Fades, disables or lets touches through an element and everything below it. Nested groups combine.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// Whether buttons, sliders and text fields respond.
    bool Interactable = true;
    /// When off, touches pass through to whatever lies behind.
    bool BlocksTouches = true;
};

/// Hides, and lets no touch reach, what the element and its children show outside its rectangle. The clipped area is
/// upright on the screen.
class Mask final : public Component {
public:
    float CornerRadius = 0;
};

/// Draws a rim round the image or label on its object, while enabled.
class Outline final : public Component {
public:
    Color Tint = kBlack;
    float Width = 6;
};

/// Draws a shifted silhouette behind the image or label on its object, while enabled.
class DropShadow final : public Component {
public:
    Color Tint{0, 0, 0, 0.25f};
    Vector2 Offset{0, -8};
};

/// The component of that kind on an object if it is switched on; otherwise null.
template <class T>
T* FindEnabled(const Object& object) {
    T* found = object.Find<T>().Get();
    return found && found->IsEnabled() ? found : nullptr;
}

}
