/*
 * Lays out rectangles from anchors, pivot and size delta, while the position itself lives in the
 * object's local position and the anchored position is derived from it. Changes of shape end in
 * Settle, which shifts the children by as much as their anchor points moved and then settles them
 * in turn. Children measure against their parent's m_Settled, so it has to be up to date before
 * they are resized.
 */
#include "engine/ui/ui_rect.h"

namespace recess {

Rect UIRect::ParentRect() const {
    // Takes the parent's settled rectangle, not a freshly computed one, because the child's local
    // position was last worked out against it. Mixing the two would make the anchored position
    // jump.
    const auto parent = Owner().Parent();
    const auto rect = parent ? parent->Find<UIRect>() : nullptr;
    return rect ? rect->m_Settled : Rect{};
}

Vector2 UIRect::AnchorPointIn(const Rect& parent) const {
    // With anchors from 0 to 1 and a pivot of 0.25, this is the point a quarter of the way along
    // the parent.
    return parent.At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

Vector2 UIRect::AnchoredPosition() const {
    return Vector2(Owner().LocalPosition()) - AnchorPointIn(ParentRect());
}

Vector2 UIRect::Size() const {
    if (m_AnchorMin == m_AnchorMax) return m_SizeDelta;
    // In a parent 200 wide, anchors from 0 to 0.5 and a delta of -10 give a width of 90.
    return m_SizeDelta + ParentRect().Size() * (m_AnchorMax - m_AnchorMin);
}

template <class Change>
UIRect& UIRect::KeepingAnchoredPosition(Change change) {
    // Read before the change, since the anchor point depends on the very anchors and pivot that
    // are about to be replaced.
    const Vector2 position = AnchoredPosition();
    change();
    Settle();
    return SetAnchoredPosition(position);
}

UIRect& UIRect::SetAnchors(Vector2 min, Vector2 max) {
    return KeepingAnchoredPosition([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}

UIRect& UIRect::SetPivot(Vector2 pivot) {
    return KeepingAnchoredPosition([&] { m_Pivot = pivot; });
}

UIRect& UIRect::SetSizeDelta(Vector2 delta) {
    m_SizeDelta = delta;
    Settle();
    return *this;
}

UIRect& UIRect::SetAnchoredPosition(Vector2 position) {
    Owner().SetLocalPosition({AnchorPointIn(ParentRect()) + position, Owner().LocalPosition().z});
    return *this;
}

UIRect& UIRect::SetSize(Vector2 size) {
    return SetSizeDelta(size - ParentRect().Size() * (m_AnchorMax - m_AnchorMin));
}

UIRect& UIRect::Place(Vector2 anchor, Vector2 offset) {
    // Taken while the old anchors still count towards the size; once they coincide, the delta
    // alone is the size.
    m_SizeDelta = Size();
    return SetAnchor(anchor).SetAnchoredPosition(offset);
}

UIRect& UIRect::Stretch(Vector2 margin) {
    m_SizeDelta = -2.f * margin;
    // The offset depends on the pivot: for a margin of 10 it is 10 with the pivot at 0, nothing at
    // 0.5, and -10 at 1.
    return SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight).SetAnchoredPosition(margin * (1.f - 2.f * m_Pivot));
}

Rect UIRect::LocalRect() const {
    const Vector2 size = Size();
    return {-size * m_Pivot, size * (1.f - m_Pivot)};
}

std::array<Vector3, 4> UIRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [&](Vector2 share) { return Owner().PointToWorld({rect.At(share), 0}); };
    return {corner(Anchor::kBottomLeft), corner(Anchor::kTopLeft), corner(Anchor::kTopRight),
            corner(Anchor::kBottomRight)};
}

void UIRect::Settle() {
    // Stored before the loop because each child's own Settle reads it through ParentRect.
    const Rect before = std::exchange(m_Settled, LocalRect());
    // An unchanged rectangle moves no anchor point, so the walk down the tree ends here.
    if (before == m_Settled) return;
    for (const auto& child : Owner().ChildrenView()) {
        const auto rect = child->Find<UIRect>();
        if (!rect) continue;
        // If a centred parent grows from 100 to 140 wide, its right edge goes from 50 to 70, and a
        // child anchored there moves by 20.
        const Vector2 shift = rect->AnchorPointIn(m_Settled) - rect->AnchorPointIn(before);
        child->SetLocalPosition(child->LocalPosition() + Vector3(shift, 0));
        rect->Settle();
    }
}

UIRect& RectOf(ObjectArg object) {
    const auto rect = object->Find<UIRect>();
    return rect ? *rect : object->Add<UIRect>();
}

UIRect& AddRect(ObjectArg parent, std::string name, Vector2 size) {
    return parent->AddChild(std::move(name)).Add<UIRect>().SetSizeDelta(size).SetAnchoredPosition(Vector2(0));
}

}
