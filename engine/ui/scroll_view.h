#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_rect.h"

namespace recess {

/// Lets the player drag its content about behind its rectangle, which should mask it. The content covers the view
/// where it is larger and stays inside it where it is smaller; a content put outside by the game is never pulled
/// back, only kept from going further. After a flick it glides on and slows down.
///
/// A drag that starts on an element inside that takes drags itself, such as a tile, goes to that element; the view
/// scrolls only for drags that no element below it takes. Drops pass through it to whatever holds the view.
class ScrollView final : public Component, public PointerHandler {
public:
    Ref<UIRect> Content;
    bool Horizontal = true;
    bool Vertical = true;
    bool Inertia = true;
    /// The share of its speed that a gliding content keeps after one second.
    float DecelerationRate = 0.135f;

    /// In the view's own units per second.
    Vector2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = Vector2(0); }

    /// Moves the content by that much of the view's own units, as far as it may go. Answers how far it went.
    Vector2 ScrollBy(Vector2 offset);

    bool TakesDrops() const override { return false; }

private:
    void OnPress(const PointerEvent&) override { StopMovement(); }
    void OnDragStart(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnLateFrame() override;

    /// Follows the pointer since its last step, and answers how far the content went.
    Vector2 Follow(const PointerEvent& event);

    Vector2 m_Velocity{0};
    Vector2 m_Pointer{0};
    bool m_Dragging = false;
    /// Whether the pointer moved in this frame's drag.
    bool m_Stepped = false;
};

/// Makes a child that masks and scrolls a content of `contentSize`, whose top left corner starts at the view's.
ScrollView& AddScrollView(ObjectArg parent, std::string name, Vector2 size, Vector2 contentSize);

}
