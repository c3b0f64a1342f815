#pragma once

#include <optional>

#include "engine/core/scene.h"

namespace recess {

/// The object of the topmost graphic that takes a touch at a screen point, or empty.
Ref<Object> HitTest(Vector2 screenPoint);
/// The nearest of `hit` and its ancestors that has an enabled `PointerHandler`, or empty.
Ref<Object> HandlerFor(const Ref<Object>& hit);

/// Where a screen point lies in an element's own plane. None outside a canvas, or when the element has no area.
std::optional<Vector2> ScreenToLocal(ObjectArg element, Vector2 screenPoint);
/// Where a world point lies in an element's own plane, seen along the plane's normal. None when it has no area.
std::optional<Vector2> WorldToLocal(ObjectArg element, Vector3 point);
/// Where a point of an element's own plane shows on the screen.
Vector2 LocalToScreen(ObjectArg element, Vector2 localPoint = Vector2(0));

}
