/*
 * Bakes collider triangles into a Detour navigation mesh and answers nearest-point and route
 * queries on it. Soup gathers the triangles, and Walkway::Bake takes them through Recast's height
 * field, contours and polygons to a mesh, a query and a crowd that the returned Walkway owns. The
 * mesh floats over the ground by m_Lift, so points are lifted on the way into Detour and grounded
 * on the way out. A Spot from Nearest supplies the polygon that FindRoute starts from or heads
 * for.
 */
#include "engine/navigation/internal/walkway.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/navigation_mesh.h"

namespace recess::navigation {
namespace {

/// More agents than any scene holds; the crowd keeps room for them from the start.
constexpr int kMaxAgents = 512;
// A search that runs out of nodes ends with a partial path, which FindRoute reports as incomplete.
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxRoute = 512;
// A default dtQueryFilter passes polygons with at least one flag set, so the bit only has to be
// nonzero.
constexpr unsigned short kWalkableFlag = 1;

// Lets unique_ptr release a Recast object through its own free function, so an early return in
// Bake cleans up.
template <class T, void (*kFree)(T*)>
struct Freed {
    void operator()(T* pointer) const { kFree(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using Polygons = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using Details = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// The library's own notes are not wanted; failures are told by the results.
class QuietContext : public rcContext {
public:
    QuietContext() : rcContext(false) {}
};

Vector3 FromArray(const float* values) {
    return {values[0], values[1], values[2]};
}

}

// The indices count from the shape's own first corner, so they are shifted past the vertices
// already held: with 8 there, index 2 becomes 10. The count must be taken before the insert.
void Soup::Add(std::span<const Vector3> corners, std::span<const int> indices) {
    const int base = static_cast<int>(Vertices.size());
    Vertices.insert(Vertices.end(), corners.begin(), corners.end());
    for (int index : indices) Indices.push_back(base + index);
}

std::unique_ptr<Walkway> Walkway::Bake(const Soup& soup, const NavigationSettings& settings, std::string& problem) {
    const int vertexCount = static_cast<int>(soup.Vertices.size());
    const int triangleCount = static_cast<int>(soup.Indices.size() / 3);
    // Must come before the first vertex is touched, which an empty soup lacks.
    if (triangleCount == 0) {
        problem = "there is no solid collider to walk on";
        return nullptr;
    }
    const float* vertices = &soup.Vertices[0].x;
    const float cell = std::max(settings.CellSize, 0.01f);
    const float layer = std::max(settings.CellHeight, 0.01f);

    rcConfig config{};
    config.cs = cell;
    config.ch = layer;
    config.walkableSlopeAngle = std::clamp(settings.MaxSlope, 0.f, 89.f);
    // Limits become whole cells on the strict side, height and radius rounded up and climb down: a
    // height of 2 in layers of 0.3 needs 7 clear cells, and a climb of 0.4 allows 1. Recast wants
    // at least 3 cells of height.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.AgentHeight / layer)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(settings.MaxClimb / layer)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(settings.AgentRadius / cell)));
    config.maxEdgeLen = static_cast<int>(12 / cell);
    config.maxSimplificationError = 1.3f;
    // Areas count cells: with cells of 0.25, islands below 0.5 square units are dropped and
    // regions below 25 are merged with neighbours where possible.
    config.minRegionArea = 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = cell * 6;
    config.detailSampleMaxError = layer;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // Sampling rounds the tops of the colliders up to whole cells. With the grid half a cell lower, the mesh lies
    // from nothing to one cell above a top, and half a cell above one at a whole number of cells.
    config.bmin[1] -= layer / 2;
    // Room above the highest top, so that it has the clearance of an agent.
    config.bmax[1] += settings.AgentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // The grid's height runs along z, not up. With cells of 0.25, 1024 by 1024 units is the
    // largest square that passes.
    if (static_cast<long>(config.width) * config.height > 4096L * 4096L) {
        problem = fmt::format("{} by {} cells are too many; use larger cells", config.width, config.height);
        return nullptr;
    }

    QuietContext context;
    Heightfield solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        problem = "the height field cannot be made";
        return nullptr;
    }
    // Triangles steeper than the limit keep the null area yet are still rasterized, so they block
    // the way instead of leaving a hole.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, soup.Indices.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, soup.Indices.data(), areas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        problem = "the colliders cannot be sampled";
        return nullptr;
    }
    // This filter can make spans walkable again, so it has to run before the two that rule spans
    // out.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    Contours contours(rcAllocContourSet());
    Polygons polygons(rcAllocPolyMesh());
    Details details(rcAllocPolyMeshDetail());
    // Each stage reads what earlier ones made, and the chain stops at the first failure. Eroding
    // by the agent's radius before the regions are built keeps the mesh where an agent's centre
    // may stand.
    const bool built =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *details);
    if (!built) {
        problem = "the walkable area cannot be traced";
        return nullptr;
    }
    // The stages can all succeed with nothing walkable left, so an empty result needs its own
    // test.
    if (polygons->npolys == 0) {
        problem = "no collider has a top that is flat and wide enough to walk on";
        return nullptr;
    }
    // Without a flag the query filter would skip the polygons and no search would find anything.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = details->meshes;
    params.detailVerts = details->verts;
    params.detailVertsCount = details->nverts;
    params.detailTris = details->tris;
    params.detailTriCount = details->ntris;
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.MaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        problem = "the walkable polygons cannot be packed";
        return nullptr;
    }

    // The constructor is private, so make_unique cannot be used. From here an early return runs
    // the destructor, and Detour's free functions accept the members that are still null.
    std::unique_ptr<Walkway> walkway(new Walkway);
    walkway->m_Mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it still
    // has to be freed here.
    if (dtStatusFailed(walkway->m_Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        problem = "the navigation mesh cannot be made";
        return nullptr;
    }
    walkway->m_Query = dtAllocNavMeshQuery();
    walkway->m_Crowd = dtAllocCrowd();
    // The crowd sizes its neighbour grid and search box by this. A radius of 0.5 gives 2, which
    // leaves room for agents wider than the one the mesh was baked for.
    const float widestAgent = std::max(settings.AgentRadius, 0.1f) * 4;
    if (dtStatusFailed(walkway->m_Query->init(walkway->m_Mesh, kMaxSearchNodes)) ||
        !walkway->m_Crowd->init(kMaxAgents, widestAgent, walkway->m_Mesh)) {
        problem = "the path search cannot be set up";
        return nullptr;
    }
    // Agents steer around each other with a coarse, cheap sampling of velocities.
    dtObstacleAvoidanceParams avoidance = *walkway->m_Crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    walkway->m_Crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Makes up for the half cell by which the mesh lies over a top at a whole number of cells;
    // with layers of 0.2 that is 0.1.
    walkway->m_Lift = layer / 2;
    return walkway;
}

Walkway::~Walkway() {
    // The crowd and the query refer to the mesh, so it goes last.
    dtFreeCrowd(m_Crowd);
    dtFreeNavMeshQuery(m_Query);
    dtFreeNavMesh(m_Mesh);
}

std::optional<Spot> Walkway::Nearest(Vector3 point, float reach, float height) const {
    const float extents[3] = {reach, height, reach};
    const dtQueryFilter filter;
    const Vector3 lifted = Lifted(point);
    float found[3];
    dtPolyRef polygon = 0;
    // Finding nothing in the box is a success with polygon 0, so both are tested.
    if (dtStatusFailed(m_Query->findNearestPoly(&lifted.x, extents, &filter, &polygon, found)) || polygon == 0) {
        return std::nullopt;
    }
    return Spot{polygon, Grounded(found)};
}

Vector3 Walkway::Grounded(const float* crowdPosition) const {
    return FromArray(crowdPosition) - Vector3(0, m_Lift, 0);
}

Route Walkway::FindRoute(const Spot& from, const Spot& to) const {
    const dtQueryFilter filter;
    std::vector<dtPolyRef> polygons(kMaxRoute);
    int polygonCount = 0;
    const Vector3 start = Lifted(from.Position), goal = Lifted(to.Position);
    const dtStatus status = m_Query->findPath(from.Polygon, to.Polygon, &start.x, &goal.x, &filter, polygons.data(),
                                              &polygonCount, kMaxRoute);
    Route route;
    if (dtStatusFailed(status) || polygonCount == 0) return route;
    route.Complete = polygons[polygonCount - 1] == to.Polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    Vector3 end = goal;
    // The last polygon does not hold the goal, so the route ends at that polygon's closest point
    // to it.
    if (!route.Complete) m_Query->closestPointOnPoly(polygons[polygonCount - 1], &goal.x, &end.x, nullptr);

    std::vector<float> corners(kMaxRoute * 3);
    int cornerCount = 0;
    // Pulls the path tight through the polygons. The first corner is the start, so a straight way
    // has two.
    m_Query->findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, corners.data(), nullptr, nullptr,
                              &cornerCount, kMaxRoute);
    for (int i = 0; i < cornerCount; ++i) route.Corners.push_back(Grounded(&corners[i * 3]));
    return route;
}

}
