/*
 * Declares tweens for common interface properties; each takes an end value and a duration in
 * seconds, and returns the tween so that the caller can add easing.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace recess {

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
/// Leaves the rest of the colour alone.
Tween TweenAlpha(Graphic& graphic, float to, float seconds);
// Replaces the whole tint, alpha included.
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float to, float seconds);
Tween TweenAnchoredPosition(ObjectArg element, Vector2 to, float seconds);
Tween TweenSizeDelta(ObjectArg element, Vector2 to, float seconds);

}
