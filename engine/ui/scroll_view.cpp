#include "engine/ui/scroll_view.h"

#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"

namespace recess {
namespace {

/// Below this speed, in the view's units per second, a glide stops.
constexpr float kRestingSpeed = 1;

/// The offsets by which `inner` may move along one axis: covering `outer` where it is larger, inside it where it is
/// smaller, and never further out than it already is.
std::pair<float, float> Allowed(float innerMin, float innerMax, float outerMin, float outerMax) {
    const float toMax = outerMax - innerMax, toMin = outerMin - innerMin;
    return {std::min({toMax, toMin, 0.f}), std::max({toMax, toMin, 0.f})};
}

}

Vector2 ScrollView::ScrollBy(Vector2 offset) {
    if (!Content) return Vector2(0);
    if (!Horizontal) offset.x = 0;
    if (!Vertical) offset.y = 0;
    if (offset == Vector2(0)) return offset;

    Rect bounds{Vector2(kInfinity), Vector2(-kInfinity)};
    for (const Vector3& corner : Content->WorldCorners()) {
        const auto local = WorldToLocal(Owner(), corner);
        if (!local) return Vector2(0);
        bounds = {glm::min(bounds.Min, *local), glm::max(bounds.Max, *local)};
    }
    const Rect view = RectOf(this).LocalRect();
    for (int axis : {0, 1}) {
        const auto [low, high] = Allowed(bounds.Min[axis], bounds.Max[axis], view.Min[axis], view.Max[axis]);
        offset[axis] = Clamp(offset[axis], low, high);
    }
    const Matrix& pose = Owner().WorldMatrix();
    Object& content = Content->Owner();
    content.SetPosition(content.Position() + Vector3(pose[0]) * offset.x + Vector3(pose[1]) * offset.y);
    return offset;
}

void ScrollView::OnDragStart(const PointerEvent& event) {
    m_Dragging = true;
    // The content keeps under the finger from the press on.
    m_Pointer = event.PressPosition;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Eased towards the latest step, so that one uneven frame does not decide the glide.
    m_Velocity = Lerp(m_Velocity, Follow(event) / Time::UnscaledDelta(), 0.5f);
    m_Stepped = true;
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    Follow(event);
    m_Dragging = false;
    if (!Inertia) StopMovement();
}

Vector2 ScrollView::Follow(const PointerEvent& event) {
    const auto now = ScreenToLocal(Owner(), event.Position);
    const auto before = ScreenToLocal(Owner(), std::exchange(m_Pointer, event.Position));
    return now && before ? ScrollBy(*now - *before) : Vector2(0);
}

void ScrollView::OnLateFrame() {
    if (m_Dragging) {
        // A finger held still loses its speed, so that letting go then does not throw the content.
        if (!std::exchange(m_Stepped, false)) m_Velocity = Lerp(m_Velocity, Vector2(0), 0.5f);
        return;
    }
    if (m_Velocity == Vector2(0)) return;
    const float dt = Time::UnscaledDelta();
    m_Velocity *= std::pow(DecelerationRate, dt);
    const Vector2 moved = ScrollBy(m_Velocity * dt);
    for (int axis : {0, 1}) {
        // Against an edge.
        if (std::abs(moved[axis]) < std::abs(m_Velocity[axis] * dt) / 2) m_Velocity[axis] = 0;
    }
    if (Length(m_Velocity) < kRestingSpeed) StopMovement();
}

ScrollView& AddScrollView(ObjectArg parent, std::string name, Vector2 size, Vector2 contentSize) {
    UIRect& view = AddRect(parent, std::move(name), size);
    view.Owner().Add<Mask>();
    view.Owner().Add<TouchArea>();
    auto& scroll = view.Owner().Add<ScrollView>();
    scroll.Content = AddRect(view, "Content", contentSize).SetPivot(Anchor::kTopLeft).Place(Anchor::kTopLeft);
    return scroll;
}

}
