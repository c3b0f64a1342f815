/*
 * Casts a ray once in the late frame step and keeps the hit; drawing only reads it and builds a
 * flat disc there, facing along the surface's normal. The disc is a full-tint fan inside a ring
 * that fades to nothing.
 */
#include "engine/render/projector.h"

#include <array>

#include "engine/render/draw_list.h"

namespace recess {
namespace {

constexpr int kRimCorners = 24;
// Far enough off the surface not to flicker into it, near enough not to float.
constexpr float kLift = 0.02f;

}

void Projector::OnEnabled() {
    // Forgets the hit from before a pause, so nothing is drawn at an old place until the next late
    // step.
    m_Spot.reset();
}

void Projector::OnLateFrame() {
    m_Spot = Physics::CastRay({Owner().Position(), Owner().Forward()}, MaxDistance, Layers, Triggers::Ignore);
}

void Projector::Draw(DrawList& list) {
    if (!m_Spot || Tint.a <= 0 || Radius <= 0) return;
    const Vector3 normal = Unit(m_Spot->Normal);
    // Up is nearly parallel to the normal of level ground, where the cross product would shrink
    // towards zero, so right takes its place there.
    const Vector3 across = Unit(Cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
    const Vector3 along = Cross(normal, across);
    const Vector3 centre = m_Spot->Point + normal * kLift;
    // The same colour at zero alpha, so that the ring fades without shifting in hue.
    const Color clear{Tint.r, Tint.g, Tint.b, 0};

    // A full centre, a ring at the hard edge, and a clear rim.
    std::array<FlatVertex, 1 + 2 * kRimCorners> corners;
    std::array<std::uint32_t, 9 * kRimCorners> indices;
    corners[0] = {centre, {0.5f, 0.5f}, Tint};
    for (int i = 0; i < kRimCorners; ++i) {
        const float angle = 2 * kPi * float(i) / kRimCorners;
        const Vector3 way = across * std::cos(angle) + along * std::sin(angle);
        // With a radius of 0.5 and a hardness of 0.4, the full tint ends 0.2 from the centre.
        corners[1 + i] = {centre + way * (Radius * Clamp01(Hardness)), {}, Tint};
        corners[1 + kRimCorners + i] = {centre + way * Radius, {}, clear};
    }
    for (std::uint32_t i = 0; i < kRimCorners; ++i) {
        // The remainder closes the circle: for i = 23, next is 0, so inner 24 joins 1 and outer 48
        // joins 25.
        const std::uint32_t next = (i + 1) % kRimCorners, inner = 1 + i, innerNext = 1 + next,
                            outer = 1 + kRimCorners + i, outerNext = 1 + kRimCorners + next;
        const std::array<std::uint32_t, 9> fan{0,         inner, innerNext, inner,    outer,
                                               outerNext, inner, outerNext, innerNext};
        std::copy(fan.begin(), fan.end(), indices.begin() + 9 * i);
    }
    list.StartGroup(SortingOrder, centre);
    list.AddTriangles(corners, indices, {.Fogged = true});
}

}
