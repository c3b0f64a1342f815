#pragma once

#include <array>
#include <map>

#include "engine/render/mesh.h"

namespace recess {

/// The volume that closed meshes hold, counted negative where they are inside out.
inline double Volume(std::initializer_list<const Mesh*> meshes) {
    double sixfold = 0;
    for (const Mesh* mesh : meshes) {
        for (std::size_t i = 0; i + 2 < mesh->Indices.size(); i += 3) {
            const glm::dvec3 a = mesh->Vertices[mesh->Indices[i]].Position,
                             b = mesh->Vertices[mesh->Indices[i + 1]].Position,
                             c = mesh->Vertices[mesh->Indices[i + 2]].Position;
            sixfold += glm::dot(a, glm::cross(b, c));
        }
    }
    return sixfold / 6;
}

/// Directed edges of the meshes together, welded by position, that no edge going the other way meets: 0 for a
/// closed, watertight surface.
inline int OpenEdges(std::initializer_list<const Mesh*> meshes) {
    using Point = std::array<float, 3>;
    std::map<std::pair<Point, Point>, int> edges;
    for (const Mesh* mesh : meshes) {
        const auto point = [&](std::size_t i) {
            const Vector3 p = mesh->Vertices[mesh->Indices[i]].Position;
            return Point{p.x, p.y, p.z};
        };
        for (std::size_t i = 0; i + 2 < mesh->Indices.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) ++edges[{point(i + k), point(i + (k + 1) % 3)}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        open += std::max(0, count - (back == edges.end() ? 0 : back->second));
    }
    return open;
}

}
