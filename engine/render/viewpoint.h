#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace recess {

/// Where a picture is taken from, and through what lens.
struct Viewpoint {
    Vector3 Position{0};
    Vector3 Right{1, 0, 0};
    Vector3 Up{0, 1, 0};
    Vector3 Forward{0, 0, 1};
    bool Orthographic = true;
    /// Half the width and height of what is seen: one unit ahead, or at any distance when orthographic.
    Vector2 HalfSize{1, 1};
    float Near = 0;
    float Far = 1;

    /// The overlay's: one unit is one pixel of a screen of that size, with the origin at its bottom left.
    static Viewpoint OfScreen(Vector2 size);

    /// From the world to clip space.
    Matrix ViewProjection() const;
    /// x and y run from 0 to 1 across the picture, from its bottom left; z is the distance ahead.
    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    /// The unit vector from a point towards the eye.
    Vector3 TowardsEye(Vector3 point) const;
    /// A placement with its position and scale kept, turned to lie flat in the picture.
    Matrix Billboard(const Matrix& placement) const;
};

/// The upright rectangle, in pixels of a screen of `screen` size, round a rectangle of a plane that `placement` puts in
/// the world.
Rect ScreenBounds(const Viewpoint& view, const Matrix& placement, const Rect& local, Vector2 screen);

}
