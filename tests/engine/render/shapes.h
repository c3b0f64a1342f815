/*
 * Builds the cube that the render tests draw and measure, as a bare mesh or placed in the scene.
 */
#pragma once

#include "engine/render/mesh_renderer.h"

namespace recess {

/// A faceted cube of side 1 about the origin.
inline MeshPtr UnitCube() {
    auto cube = std::make_shared<Mesh>();
    for (Vector3 normal : {kRight, kLeft, kUp, kDown, kForward, kBack}) {
        // Shifting an axis normal's components gives a perpendicular u: right (1, 0, 0) gives (0,
        // 0, 1), and v is then (0, -1, 0).
        const Vector3 u(normal.y, normal.z, normal.x), v = Cross(normal, u);
        const auto corner = [&](float a, float b) {
            return cube->AddVertex({(normal + u * a + v * b) / 2.f, normal, Vector2(a + 1, b + 1) / 2.f});
        };
        const std::array corners{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
        cube->AddQuad(corners[0], corners[1], corners[2], corners[3]);
    }
    return cube;
}

inline MeshRenderer& NewCube(Vector3 position, Vector3 size, Material material) {
    Object& object = NewObject("Cube").SetPosition(position).SetLocalScale(size);
    return object.Add<MeshRenderer>(UnitCube(), MakeMaterial(std::move(material)));
}

}
