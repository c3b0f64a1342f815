/*
 * Converts between the world, clip space and the 0 to 1 range of the picture, for both
 * orthographic and perspective views. Everything is measured along the viewpoint's Right, Up and
 * Forward, which the dot products need to be unit length and at right angles.
 */
#include "engine/render/viewpoint.h"

namespace recess {

// For 800 by 600 the eye sits at (400, 300) with that same half size, so world x 0 lands on the
// left edge and 800 on the right.
Viewpoint Viewpoint::OfScreen(Vector2 size) {
    constexpr float kDepthEachWay = 4000;
    return {.Position = Vector3(size / 2.f, 0), .HalfSize = size / 2.f, .Near = -kDepthEachWay, .Far = kDepthEachWay};
}

Matrix Viewpoint::ViewProjection() const {
    const auto along = [&](Vector3 axis) { return Vector4(axis, -Dot(axis, Position)); };
    // Each vector is a row of the matrix, with the eye's own offset as its constant term. Matrix
    // takes columns, hence the transposes below.
    const Vector4 x = along(Right) / HalfSize.x, y = along(Up) / HalfSize.y, ahead = along(Forward);
    const Vector4 one(0, 0, 0, 1);
    const float range = Far - Near;
    if (Orthographic) return glm::transpose(Matrix(x, y, (ahead * 2.f - one * (Far + Near)) / range, one));
    // The last row makes w the distance ahead. With Near 1 and Far 3, depth at 1 is (4 - 6) / 2 /
    // 1 = -1, and at 3 it is (12 - 6) / 2 / 3 = 1.
    return glm::transpose(Matrix(x, y, (ahead * (Far + Near) - one * (2 * Far * Near)) / range, ahead));
}

Vector3 Viewpoint::WorldToViewport(Vector3 point) const {
    const Vector3 offset = point - Position;
    const float ahead = Dot(offset, Forward);
    // The full width and height seen at that distance: a half width of 2 seen 5 ahead in
    // perspective gives 20.
    const Vector2 size = HalfSize * (Orthographic ? 2 : 2 * ahead);
    return {0.5f + Ratio(Dot(offset, Right), size.x), 0.5f + Ratio(Dot(offset, Up), size.y), ahead};
}

Vector3 Viewpoint::ViewportToWorld(Vector3 point) const {
    const Vector2 across = (Vector2(point) - 0.5f) * HalfSize * (Orthographic ? 2 : 2 * point.z);
    return Position + Right * across.x + Up * across.y + Forward * point.z;
}

Vector3 Viewpoint::TowardsEye(Vector3 point) const {
    return Orthographic ? -Forward : Unit(Position - point);
}

Matrix Viewpoint::Billboard(const Matrix& placement) const {
    // The length of a placement's column is its scale along that axis.
    const auto axis = [&](Vector3 way, int index) { return Vector4(way * Length(Vector3(placement[index])), 0); };
    return {axis(Right, 0), axis(Up, 1), axis(Forward, 2), placement[3]};
}

Rect ScreenBounds(const Viewpoint& view, const Matrix& placement, const Rect& local, Vector2 screen) {
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vector2(kInfinity), Vector2(-kInfinity)};
    for (const Vector2& share : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        const Vector3 corner(placement * Vector4(local.At(share), 0, 1));
        const Vector2 point = Vector2(view.WorldToViewport(corner)) * screen;
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

}
