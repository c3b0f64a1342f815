/*
 * Finds which interface element lies under a screen point, and converts points between the screen
 * and an element's own plane. A screen point becomes a world ray through a canvas's viewpoint, and
 * where that ray crosses an element's plane is expressed in the element's x and y, to be tested
 * against its rectangle. HitTest searches canvases and children from last to first, so its first
 * find is the topmost. HandlerFor then climbs from that object to one that handles pointers.
 * Nothing is kept between calls.
 */
#include "engine/ui/hit_test.h"

#include <ranges>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace recess {
namespace {

/// Lets a touch on the very edge of the screen reach an element that covers it, whatever the rounding.
constexpr float kEdgeTolerance = 0.01f;

// The ray starts on the near plane, so whatever lies nearer to the eye gets a negative distance in
// Intersect and is rejected.
Ray RayThrough(const Viewpoint& view, Vector2 screenPoint) {
    const Vector2 viewport = screenPoint / Screen::Size();
    const Vector3 ahead = view.ViewportToWorld({viewport, 1});
    return {view.ViewportToWorld({viewport, view.Near}), -view.TowardsEye(ahead)};
}

/// An element's plane. Only its x and y axes count: games flatten the z scale of interface objects to zero.
struct Plane {
    explicit Plane(const Object& element) {
        const Matrix& pose = element.WorldMatrix();
        Right = Vector3(pose[0]), Up = Vector3(pose[1]), Origin = Vector3(pose[3]);
        Normal = Cross(Right, Up);
        Area = Dot(Normal, Normal);
    }

    /// Where a point of the plane lies in the element's own x and y.
    Vector2 Local(Vector3 point) const {
        // Each cross product cancels the other axis, and the dot product drops any offset along
        // the normal, so skewed or scaled axes still give exact coordinates. With Right (2,0,0),
        // Up (0,2,0) and offset (4,2,0), Normal is (0,0,4) and Area 16, giving 32/16 = 2 and 16/16
        // = 1. Callers must rule out a zero Area first.
        const Vector3 offset = point - Origin;
        return Vector2(Dot(Cross(offset, Up), Normal), Dot(Cross(Right, offset), Normal)) / Area;
    }

    Vector3 Right, Up, Origin, Normal;
    // The squared length of the normal, zero when either axis is flattened or both are parallel.
    float Area;
};

std::optional<Vector2> Intersect(const Object& element, const Ray& ray) {
    const Plane plane(element);
    const float facing = Dot(ray.Direction, plane.Normal);
    // A plane seen edge-on has no single crossing. The sign of `facing` is not tested, so an
    // element seen from behind can still be hit.
    if (facing == 0 || plane.Area == 0) return std::nullopt;
    const float distance = Dot(plane.Origin - ray.Origin, plane.Normal) / facing;
    if (distance < 0) return std::nullopt;
    return plane.Local(ray.PointAt(distance));
}

// The margin is in the element's own units, so it scales with the element. An object without a
// UIRect covers nothing.
bool Covers(const Object& element, const Ray& ray, Vector2 margin = Vector2(0)) {
    const auto rect = element.Find<UIRect>();
    const auto point = rect ? Intersect(element, ray) : std::nullopt;
    return point && rect->LocalRect().Grown(margin + kEdgeTolerance).Contains(*point);
}

// Children come before the object's own graphics, since they are drawn over it. A group that does
// not block touches, or a mask that the ray misses, rules out the whole subtree. Only children are
// checked for being active, not the object passed in.
Object* Topmost(Object& object, const Ray& ray) {
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->BlocksTouches) return nullptr;
    if (FindEnabled<Mask>(object) && !Covers(object, ray)) return nullptr;
    for (const auto& child : std::views::reverse(object.ChildrenView())) {
        if (Object* hit = child->IsActiveSelf() ? Topmost(*child, ray) : nullptr) return hit;
    }
    for (const auto& component : object.ComponentsView()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || !graphic->TakesTouches) continue;
        if (Covers(object, ray, graphic->TouchMargin)) return &object;
    }
    return nullptr;
}

std::optional<Viewpoint> ViewOf(const Object& element) {
    const auto canvas = element.FindInParents<Canvas>();
    return canvas ? canvas->View() : std::nullopt;
}

}

Ref<Object> HitTest(Vector2 screenPoint) {
    const auto canvases = Canvas::All();
    for (const auto& canvas : std::views::reverse(canvases)) {
        const auto view = canvas->View();
        // Each canvas has its own view and so needs its own ray; one without a view is passed
        // over.
        if (Object* hit = view ? Topmost(canvas->Owner(), RayThrough(*view, screenPoint)) : nullptr) return hit;
    }
    return {};
}

Ref<Object> HandlerFor(const Ref<Object>& hit) {
    for (Ref<Object> object = hit; object; object = object->Parent()) {
        for (const auto& component : object->ComponentsView()) {
            // PointerHandler is no base of Component, so the dynamic cast goes sideways to the
            // other base of the same object.
            if (component->IsLive() && dynamic_cast<PointerHandler*>(component.get())) return object;
        }
    }
    return {};
}

std::optional<Vector2> ScreenToLocal(ObjectArg element, Vector2 screenPoint) {
    const auto view = ViewOf(*element);
    return view ? Intersect(*element, RayThrough(*view, screenPoint)) : std::nullopt;
}

std::optional<Vector2> WorldToLocal(ObjectArg element, Vector3 point) {
    const Plane plane(*element);
    if (plane.Area == 0) return std::nullopt;
    return plane.Local(point);
}

Vector2 LocalToScreen(ObjectArg element, Vector2 localPoint) {
    const Vector3 point = element->PointToWorld({localPoint, 0});
    const auto view = ViewOf(*element);
    // Without a view, the world x and y are returned unchanged.
    return view ? Vector2(view->WorldToViewport(point)) * Screen::Size() : Vector2(point);
}

}
