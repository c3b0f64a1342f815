#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"

namespace recess {

/// Points of a rectangle as shares of its sides, for anchors and pivots.
namespace Anchor {

inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}

/// The rectangle of an interface element, hung in its parent's. The object's position is the rectangle's pivot, so
/// it can be moved, turned, scaled and tweened like any other: the anchored position is only another way to say it.
///
/// It starts 100 by 100, with its anchors and pivot in the centre. Setters answer the rectangle, for chaining.
class UIRect final : public Component {
public:
    /// The anchors mark an area of the parent; when they coincide, a point.
    Vector2 AnchorMin() const { return m_AnchorMin; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    Vector2 Pivot() const { return m_Pivot; }
    /// How much larger than the anchors' area the rectangle is.
    Vector2 SizeDelta() const { return m_SizeDelta; }
    /// The pivot's offset from the anchors.
    Vector2 AnchoredPosition() const;
    Vector2 Size() const;

    // Each of these keeps the other values above, `Size` apart.
    UIRect& SetAnchors(Vector2 min, Vector2 max);
    UIRect& SetAnchor(Vector2 point) { return SetAnchors(point, point); }
    UIRect& SetPivot(Vector2 pivot);
    UIRect& SetSizeDelta(Vector2 delta);
    UIRect& SetAnchoredPosition(Vector2 position);
    UIRect& SetSize(Vector2 size);

    /// Hangs the pivot at an offset from one point of the parent, keeping the size.
    UIRect& Place(Vector2 anchor, Vector2 offset = Vector2(0));
    /// Fills the parent, less a margin on each side.
    UIRect& Stretch(Vector2 margin = Vector2(0));

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right. On an overlay canvas, the world is the screen's pixels.
    std::array<Vector3, 4> WorldCorners() const;

    /// Carries the children along if the rectangle has changed. The setters and each frame's layout call it.
    void Settle();

private:
    /// An empty rectangle for a parent that has none.
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parent) const;
    template <class Change>
    UIRect& KeepingAnchoredPosition(Change change);

    Vector2 m_AnchorMin = Anchor::kCenter;
    Vector2 m_AnchorMax = Anchor::kCenter;
    Vector2 m_Pivot = Anchor::kCenter;
    Vector2 m_SizeDelta{100};
    /// What the children's positions were last worked out against.
    Rect m_Settled{Vector2(-50), Vector2(50)};
};

/// An object's rectangle, which is added if it has none.
UIRect& RectOf(ObjectArg object);
/// Makes a child with a rectangle, in the middle of its parent.
UIRect& AddRect(ObjectArg parent, std::string name, Vector2 size = Vector2(100));

}
