/*
 * Animates interface properties by handing TweenProperty a way to read the value, a way to write
 * it, the target and the duration.
 */
#include "engine/ui/ui_tweens.h"

namespace recess {

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    const auto write = [](CanvasGroup& target, float alpha) { target.Alpha = alpha; };
    return TweenProperty(group, &CanvasGroup::Alpha, write, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    const auto read = [](const Graphic& target) { return target.Tint.a; };
    const auto write = [](Graphic& target, float alpha) { target.Tint.a = alpha; };
    return TweenProperty(graphic, read, write, to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    // Writes alpha as well, so running this beside TweenAlpha on the same graphic makes both write
    // Tint.a.
    const auto write = [](Graphic& target, Color color) { target.Tint = color; };
    return TweenProperty(graphic, &Graphic::Tint, write, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    const auto write = [](Image& target, float amount) { target.FillAmount = amount; };
    return TweenProperty(image, &Image::FillAmount, write, to, seconds);
}

Tween TweenAnchoredPosition(ObjectArg element, Vector2 to, float seconds) {
    // RectOf adds a rectangle to an element that has none, so the call can change the object
    // before anything moves.
    return TweenProperty(RectOf(element), &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, to, seconds);
}

Tween TweenSizeDelta(ObjectArg element, Vector2 to, float seconds) {
    // Writing through the setter settles the rectangle, so anchored children follow while the size
    // changes.
    return TweenProperty(RectOf(element), &UIRect::SizeDelta, &UIRect::SetSizeDelta, to, seconds);
}

}
