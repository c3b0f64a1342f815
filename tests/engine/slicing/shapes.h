#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace recess {

/// A box about the origin whose faces have corners of their own, as a faceted model has.
inline Mesh Box(Vector3 size) {
    Mesh box;
    for (Vector3 normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
        const Vector3 u(normal.y, normal.z, normal.x), v = Cross(normal, u);
        const auto corner = [&](float a, float b) {
            return box.AddVertex({(normal + u * a + v * b) * size / 2.f, normal, Vector2(a + 1, b + 1) / 2.f});
        };
        const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
        box.AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return box;
}

/// A closed profile in (distance from the y axis, height), going round counter-clockwise as drawn with the axis on the
/// left, turned about the y axis in `segments` steps. Corners on the axis are shared, so the surface stays closed.
inline Mesh Lathe(const std::vector<Vector2>& profile, int segments) {
    Mesh mesh;
    const auto at = [&](int step, Vector2 point) {
        const float angle = 2 * kPi * float(step % segments) / float(segments);
        return Vector3(point.x * std::cos(angle), point.y, point.x * std::sin(angle));
    };
    std::vector<std::uint32_t> ring;
    for (int step = 0; step < segments; ++step) {
        for (Vector2 point : profile) ring.push_back(mesh.AddVertex({at(step, point), Unit(at(step, point))}));
    }
    const auto count = static_cast<std::uint32_t>(profile.size());
    const auto index = [&](int step, std::uint32_t i) { return ring[(step % segments) * count + i % count]; };
    for (int step = 0; step < segments; ++step) {
        for (std::uint32_t i = 0; i < count; ++i) {
            mesh.AddQuad(index(step, i), index(step, i + 1), index(step + 1, i + 1), index(step + 1, i));
        }
    }
    // Corners on the axis repeat once per step; weld them by position so the mesh is one surface.
    for (std::uint32_t& i : mesh.Indices) {
        for (std::uint32_t j = 0; j < i; ++j) {
            if (mesh.Vertices[j].Position == mesh.Vertices[i].Position) {
                i = j;
                break;
            }
        }
    }
    return mesh;
}

inline std::vector<Vector2> Circle(Vector2 centre, float radius, int steps) {
    std::vector<Vector2> points;
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * kPi * float(i) / float(steps);
        points.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

}
