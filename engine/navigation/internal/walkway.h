#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;

namespace recess {

struct NavigationSettings;

namespace navigation {

/// Triangles in world space that the walkable surface is baked from.
struct Soup {
    std::vector<Vector3> Vertices;
    std::vector<int> Indices;

    void Add(std::span<const Vector3> corners, std::span<const int> indices);
};

/// A point on the ground and the polygon of the mesh over it.
struct Spot {
    std::uint64_t Polygon = 0;
    Vector3 Position{0};
};

/// What reaching a point takes: the corners on the way and whether the end is the point itself or the nearest
/// reachable one.
struct Route {
    std::vector<Vector3> Corners;
    bool Complete = false;
};

/// A baked mesh with a query and a crowd of its own.
class Walkway {
public:
    /// Empty when nothing in the triangles is walkable; `problem` tells why.
    static std::unique_ptr<Walkway> Bake(const Soup& soup, const NavigationSettings& settings, std::string& problem);
    ~Walkway();
    Walkway(const Walkway&) = delete;
    Walkway& operator=(const Walkway&) = delete;

    /// The nearest point on the mesh within `reach` across and `height` up and down.
    std::optional<Spot> Nearest(Vector3 point, float reach, float height) const;
    Route FindRoute(const Spot& from, const Spot& to) const;
    /// The mesh floats a little over the ground; the crowd's positions are on the mesh, all others on the ground.
    Vector3 Grounded(const float* crowdPosition) const;
    Vector3 Lifted(Vector3 point) const { return point + Vector3(0, m_Lift, 0); }

    dtCrowd& Crowd() { return *m_Crowd; }
    dtNavMeshQuery& Query() const { return *m_Query; }

private:
    Walkway() = default;

    dtNavMesh* m_Mesh = nullptr;
    dtNavMeshQuery* m_Query = nullptr;
    dtCrowd* m_Crowd = nullptr;
    float m_Lift = 0;
};

}
}
