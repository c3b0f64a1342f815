#pragma once

#include "engine/ui/ui_rect.h"

namespace recess::kit {

/// Where the centre of a widget goes: at an offset from a point of its parent. The screen is 1080 wide and at least
/// 1920 high, so hang each widget from the edge that it belongs to, and taller screens open up in between.
struct Spot {
    Vector2 From = Anchor::kCenter;
    Vector2 Offset{0};
};

constexpr Spot AtCenter(float up = 0, float right = 0) {
    return {Anchor::kCenter, {right, up}};
}
constexpr Spot AtTop(float down, float right = 0) {
    return {Anchor::kTop, {right, -down}};
}
constexpr Spot AtBottom(float up, float right = 0) {
    return {Anchor::kBottom, {right, up}};
}
constexpr Spot AtLeft(float in, float up = 0) {
    return {Anchor::kLeft, {in, up}};
}
constexpr Spot AtRight(float in, float up = 0) {
    return {Anchor::kRight, {-in, up}};
}
constexpr Spot AtTopLeft(float in, float down) {
    return {Anchor::kTopLeft, {in, -down}};
}
constexpr Spot AtTopRight(float in, float down) {
    return {Anchor::kTopRight, {-in, -down}};
}
constexpr Spot AtBottomLeft(float in, float up) {
    return {Anchor::kBottomLeft, {in, up}};
}
constexpr Spot AtBottomRight(float in, float up) {
    return {Anchor::kBottomRight, {-in, up}};
}

// These answer the widget that they were given: `Resize(Text(panel, "HI"), {300, 80}).Tint = kGold;`.

template <class Widget>
Widget& Place(Widget& widget, Spot spot) {
    RectOf(widget).Place(spot.From, spot.Offset);
    return widget;
}
template <class Widget>
Widget& Resize(Widget& widget, Vector2 size) {
    RectOf(widget).SetSize(size);
    return widget;
}
/// Fills the parent, less a margin on each side.
template <class Widget>
Widget& Stretch(Widget& widget, Vector2 margin = Vector2(0)) {
    RectOf(widget).Stretch(margin);
    return widget;
}
/// Switches the widget's object off, for the game to show later.
template <class Widget>
Widget& Hidden(Widget& widget) {
    ObjectArg(widget)->SetActive(false);
    return widget;
}

/// An empty element that holds others, to show, hide or move them together.
Object& Group(ObjectArg parent, std::string name, Spot spot, Vector2 size = Vector2(0));
/// The same, as large as its parent.
Object& Group(ObjectArg parent, std::string name);
/// Lines up its active children, whatever spots they were given, and grows to fit them.
Object& Row(ObjectArg parent, Spot spot, float spacing = 30);
Object& Column(ObjectArg parent, Spot spot, float spacing = 24);
Object& Grid(ObjectArg parent, Spot spot, int columns, float spacing = 24);

}
