/*
 * Sizes canvases to the screen or camera, arranges their elements and draws them. `LayOutAll` fits
 * a canvas before it settles and arranges the tree, because stretched children depend on the
 * root's size. `Draw` walks the tree depth first and hands each child its parent's shade and
 * squash, so siblings do not affect each other. Canvases enter a shared roster when enabled, and
 * `All` sorts that into drawing order.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/roster.h"
#include "engine/input/screen.h"
#include "engine/render/draw_list.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace recess {
namespace {

RunScoped<Roster<Canvas>> g_Canvases;

/// Sizes flow down to stretched children, then up to layouts that fit their content.
void LayOut(Object& object) {
    if (const auto rect = object.Find<UIRect>()) rect->Settle();
    for (const auto& child : object.ChildrenView()) {
        if (child->IsActiveSelf()) LayOut(*child);
    }
    if (auto* layout = FindEnabled<Layout>(object)) layout->Arrange();
}

/// What an element's ancestors do to its look.
struct Inherited {
    Color Shade = kWhite;
    /// The squash of pressed buttons, on top of the world matrices.
    Matrix Squash{1};
};

Inherited Inherit(const Object& object, const UIRect* rect, Inherited look) {
    if (const auto* group = FindEnabled<CanvasGroup>(object)) look.Shade.a *= Clamp01(group->Alpha);
    const auto* control = FindEnabled<Control>(object);
    if (!control || !rect) return look;
    if (!control->Interactable) look.Shade = look.Shade * control->DisabledShade;
    if (const float scale = control->DrawnScale(); scale != 1) {
        const Vector3 centre = object.PointToWorld({rect->LocalRect().Center(), 0});
        // Scales about the element's centre, inside any squash from above: at scale 0.9 a point 10
        // units from the centre lands 9 from it.
        look.Squash = glm::translate(glm::scale(glm::translate(look.Squash, centre), Vector3(scale)), -centre);
    }
    return look;
}

void PushMask(DrawList& list, const Mask& mask, const UIRect& rect) {
    const Rect bounds = ScreenBounds(rect, list.View());
    // The radius is in the element's units but the clip is in pixels: a radius of 20 on a 200 wide
    // element covering 100 pixels becomes 10.
    list.PushClip({bounds.Min, bounds.Max, mask.CornerRadius * Ratio(bounds.Width(), rect.Size().x)});
}

void DrawGraphics(const Object& object, const DrawContext& context) {
    for (const auto& component : object.ComponentsView()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Draw(context);
    }
}

void DrawElement(Object& object, DrawList& list, const Inherited& outer, bool isRoot = false) {
    const UIRect* rect = object.Find<UIRect>().Get();
    const Inherited look = Inherit(object, rect, outer);
    if (look.Shade.a <= 0) return;
    // A canvas is itself a `Drawable`, so without the root exemption it would be added as a whole
    // tree instead of having its elements walked.
    if (!isRoot && object.Find<Drawable>()) return list.AddTree(object, look.Squash, look.Shade.a);

    const Mask* mask = rect ? FindEnabled<Mask>(object) : nullptr;
    if (mask) PushMask(list, *mask, *rect);
    if (rect) DrawGraphics(object, {list, rect->LocalRect(), look.Squash * object.DrawMatrix(), look.Shade});
    for (const auto& child : object.ChildrenView()) {
        if (child->IsActiveSelf()) DrawElement(*child, list, look);
    }
    // The early returns above come before the push, so each pushed clip is popped here, after the
    // children it has to cover.
    if (mask) list.PopClip();
}

Canvas& AddCanvas(Object& object, CanvasMode mode) {
    RectOf(object.SetLayer(kInterfaceLayer));
    auto& canvas = object.Add<Canvas>();
    canvas.Mode = mode;
    return canvas;
}

}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all;
    g_Canvases->ForEach([&](Canvas& canvas) { all.emplace_back(canvas); });
    // Being stable, the sort leaves canvases with equal stage and order in roster order.
    std::ranges::stable_sort(all, {},
                             [](const auto& canvas) { return std::pair(canvas->Stage(), canvas->SortingOrder); });
    return all;
}

void Canvas::LayOutAll() {
    g_Canvases->ForEach([](Canvas& canvas) {
        Guard(&canvas, "layout", [&] {
            canvas.Fit();
            LayOut(canvas.Owner());
        });
    });
}

void Canvas::OnEnabled() {
    g_Canvases->Add(*this);
    Fit();
}

std::optional<Viewpoint> Canvas::View() const {
    if (Mode == CanvasMode::Overlay) return Viewpoint::OfScreen(Screen::Size());
    const auto camera = Eye ? Eye : Camera::Main();
    return camera ? std::optional(camera->View()) : std::nullopt;
}

void Canvas::Fit() {
    const auto view = Mode == CanvasMode::World ? std::nullopt : View();
    if (!view) return;
    // The width is always the reference width and the height follows the screen: 540 x 1200 pixels
    // with a reference width of 1080 gives 1080 x 2400.
    RectOf(this).SetSize(Screen::Size() * (ReferenceResolution.x / Screen::Width()));
    const float distance = Mode == CanvasMode::Overlay ? 0 : PlaneDistance;
    // A perspective half size counts per unit of distance, an orthographic one is used as it is.
    // Half size 0.5 at distance 10 is 10 wide, so the scale below is 10 / 1080.
    const float width = 2 * view->HalfSize.x * (view->Orthographic ? 1 : distance);
    const Vector3 centre = view->Position + view->Forward * distance;
    const Quaternion rotation = Mode == CanvasMode::Overlay ? kNoRotation : Facing(view->Forward, view->Up);
    const Vector3 scale(Ratio(width, ReferenceResolution.x));

    // Any write would make every element below work out its pose anew.
    Object& object = Owner();
    if (object.Position() == centre && object.Rotation() == rotation && object.LocalScale() == scale) return;
    object.SetPosition(centre).SetRotation(rotation).SetLocalScale(scale);
}

void Canvas::Draw(DrawList& list) {
    DrawElement(Owner(), list, {}, true);
}

Canvas& NewOverlayCanvas(std::string name, int sortingOrder) {
    auto& canvas = AddCanvas(NewObject(std::move(name)), CanvasMode::Overlay);
    canvas.SortingOrder = sortingOrder;
    // `Fit` reads the mode, and for a camera canvas also the eye and distance, so it comes after
    // they are set.
    canvas.Fit();
    return canvas;
}

Canvas& NewCameraCanvas(std::string name, Camera& camera, float planeDistance) {
    auto& canvas = AddCanvas(NewObject(std::move(name)), CanvasMode::Camera);
    canvas.Eye = camera;
    canvas.PlaneDistance = planeDistance;
    canvas.Fit();
    return canvas;
}

Canvas& AddWorldCanvas(ObjectArg parent, std::string name, Vector2 size, float unitsPerMetre) {
    // If `OnEnabled` ran while the canvas still had its default overlay mode, `Fit` would
    // overwrite its position and rotation, and in world mode no later `Fit` would put them back.
    const Assembly notYetAnOverlay;
    auto& canvas = AddCanvas(parent->AddChild(std::move(name)), CanvasMode::World);
    RectOf(canvas).SetSize(size).Owner().SetLocalScale(Ratio(1, unitsPerMetre));
    return canvas;
}

Rect ScreenBounds(const UIRect& element, const Viewpoint& view) {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vector2(kInfinity), Vector2(-kInfinity)};
    for (const Vector3& corner : element.WorldCorners()) {
        const Vector2 point = Vector2(view.WorldToViewport(corner)) * Screen::Size();
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

}
