#include "engine/slicing/slice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/core/journal.h"
#include "engine/slicing/cap_fill.h"

namespace recess {
namespace {

using slicing::LoopPoint;

/// A map from 64-bit keys to indices, open-addressed, for the loops that run once per corner of a cut.
class IndexTable {
public:
    static constexpr std::uint32_t kMissing = ~std::uint32_t{0};

    explicit IndexTable(std::size_t expected) { Resize(std::bit_ceil(std::max<std::size_t>(16, expected * 2))); }

    std::uint32_t Find(std::uint64_t key) const {
        for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & m_Mask) {
            if (m_Values[slot] == kMissing || m_Keys[slot] == key) return m_Values[slot];
        }
    }

    /// Stores `value` unless the key is taken; either way answers the slot of the key and whether it was free.
    std::pair<std::uint32_t*, bool> Insert(std::uint64_t key, std::uint32_t value) {
        if (2 * (m_Count + 1) > m_Keys.size()) Resize(2 * m_Keys.size());
        std::size_t slot = SlotOf(key);
        for (; m_Values[slot] != kMissing; slot = (slot + 1) & m_Mask) {
            if (m_Keys[slot] == key) return {&m_Values[slot], false};
        }
        m_Keys[slot] = key;
        m_Values[slot] = value;
        ++m_Count;
        return {&m_Values[slot], true};
    }

private:
    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9e3779b97f4a7c15ull) >> 32) & m_Mask;
    }

    void Resize(std::size_t size) {
        std::vector<std::uint64_t> keys(size);
        std::vector<std::uint32_t> values(size, kMissing);
        std::swap(keys, m_Keys);
        std::swap(values, m_Values);
        m_Mask = size - 1;
        m_Count = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (values[i] != kMissing) Insert(keys[i], values[i]);
        }
    }

    std::vector<std::uint64_t> m_Keys;
    std::vector<std::uint32_t> m_Values;
    std::size_t m_Mask = 0;
    std::size_t m_Count = 0;
};

// Corners closer than the tolerance are welded into one point, so that a mesh whose corners are split for normals or
// uv, or whose seams and poles miss each other by a rounding error, cuts as one closed surface.
class Welder {
public:
    Welder(std::size_t expected, float tolerance) : m_Tolerance(tolerance), m_Cell(4 * tolerance), m_Cells(expected) {
        m_Points.reserve(expected * 2);
        m_Next.reserve(expected * 2);
    }

    std::uint32_t Weld(Vector3 point) {
        // A cell is four tolerances wide, so a match lies in this cell or across a side that the point is near.
        const Vector3 scaled = point / m_Cell;
        const Vector3 base = glm::floor(scaled), within = scaled - base;
        const Vector3 step(within.x < 0.25f ? -1 : (within.x > 0.75f ? 1 : 0),
                           within.y < 0.25f ? -1 : (within.y > 0.75f ? 1 : 0),
                           within.z < 0.25f ? -1 : (within.z > 0.75f ? 1 : 0));
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 offset(corner & 1 ? step.x : 0, corner & 2 ? step.y : 0, corner & 4 ? step.z : 0);
            if ((corner & 1 && !step.x) || (corner & 2 && !step.y) || (corner & 4 && !step.z)) continue;
            for (std::uint32_t id = m_Cells.Find(KeyOf(base + offset)); id != kEnd; id = m_Next[id]) {
                if (Distance(m_Points[id], point) <= m_Tolerance) return id;
            }
        }
        const std::uint32_t id = Add(point);
        const auto [head, added] = m_Cells.Insert(KeyOf(base), id);
        if (!added) {
            m_Next[id] = *head;
            *head = id;
        }
        return id;
    }

    /// A point of its own, never welded.
    std::uint32_t Add(Vector3 point) {
        m_Points.push_back(point);
        m_Next.push_back(kEnd);
        return static_cast<std::uint32_t>(m_Points.size() - 1);
    }

    Vector3 At(std::uint32_t id) const { return m_Points[id]; }
    std::size_t Count() const { return m_Points.size(); }

private:
    static constexpr std::uint32_t kEnd = IndexTable::kMissing;

    static std::uint64_t KeyOf(Vector3 cell) {
        const auto part = [](float value) { return std::uint64_t(std::int64_t(value) & 0x1fffff); };
        return part(cell.x) | part(cell.y) << 21 | part(cell.z) << 42;
    }

    float m_Tolerance;
    float m_Cell;
    IndexTable m_Cells;
    std::vector<Vector3> m_Points;
    /// The next point in the same cell.
    std::vector<std::uint32_t> m_Next;
};

std::uint64_t EdgeKey(std::uint32_t a, std::uint32_t b) {
    return std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

std::optional<std::string> Problem(const Mesh& mesh, const Plane& plane) {
    if (!IsFinite(plane.Normal) || Length(plane.Normal) < 0.5f || !std::isfinite(plane.Offset)) {
        return "the plane has no direction";
    }
    if (mesh.Indices.empty()) return "it has no triangles";
    if (mesh.Indices.size() % 3 != 0) return "its indices do not come in threes";
    for (std::uint32_t index : mesh.Indices) {
        if (index >= mesh.Vertices.size())
            return fmt::format("index {} is past its {} vertices", index, mesh.Vertices.size());
    }
    for (const MeshVertex& vertex : mesh.Vertices) {
        if (!IsFinite(vertex.Position)) return "a vertex is not a finite point";
    }
    return std::nullopt;
}

MeshVertex Blend(const MeshVertex& a, const MeshVertex& b, float t) {
    return {glm::mix(a.Position, b.Position, t), Unit(glm::mix(a.Normal, b.Normal, t)), glm::mix(a.Uv, b.Uv, t),
            Lerp(a.Tint, b.Tint, t)};
}

/// Where an edge of the surface meets the plane.
struct CutPoint {
    std::uint32_t Id;
    /// How far along the edge, from the end with the lower id.
    float Share;
};

/// A corner of an output triangle: the welded point it stands on, and its vertex in the side's mesh.
struct Corner {
    std::uint32_t Point;
    std::uint32_t Vertex;
};

class Cutter {
public:
    Cutter(const Mesh& mesh, const Plane& plane, float tolerance)
        : m_Mesh(mesh), m_Welder(mesh.Vertices.size(), tolerance) {
        for (const MeshVertex& vertex : mesh.Vertices) m_PointOf.push_back(m_Welder.Weld(vertex.Position));
        // Points as close to the plane as to each other count as on it, so that no sliver of a triangle is cut off.
        for (std::size_t point = 0; point < m_Welder.Count(); ++point) {
            const float distance = plane.DistanceTo(m_Welder.At(std::uint32_t(point)));
            m_PointDistance.push_back(std::abs(distance) <= tolerance ? 0 : distance);
        }
        for (auto& copies : m_Copied) copies.assign(mesh.Vertices.size(), kNone);
    }

    bool Crosses() const {
        return std::ranges::any_of(m_PointDistance, [](float d) { return d > 0; }) &&
               std::ranges::any_of(m_PointDistance, [](float d) { return d < 0; });
    }

    void CutSurface(SlicedMesh& result) {
        m_Surface = {&result.Lower.Surface, &result.Upper.Surface};
        const auto& indices = m_Mesh.Indices;
        for (Mesh* surface : m_Surface) {
            surface->Vertices.reserve(m_Mesh.Vertices.size());
            surface->Indices.reserve(indices.size());
        }
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const std::array<std::uint32_t, 3> corners{indices[i], indices[i + 1], indices[i + 2]};
            const std::array<int, 3> sides{SideOf(corners[0]), SideOf(corners[1]), SideOf(corners[2])};
            if (sides[0] == sides[1] && sides[1] == sides[2]) {
                const int side = sides[0];
                Emit(side, Original(side, corners[0]), Original(side, corners[1]), Original(side, corners[2]));
                continue;
            }
            // Start from the corner that is alone on its side, keeping the winding.
            const int lone = sides[1] == sides[2] ? 0 : (sides[0] == sides[2] ? 1 : 2);
            const std::uint32_t a = corners[lone], b = corners[(lone + 1) % 3], c = corners[(lone + 2) % 3];
            const int side = sides[lone], rest = 1 - side;
            Emit(side, Original(side, a), Cut(side, a, b), Cut(side, c, a));
            const Corner nearB = Cut(rest, a, b), nearC = Cut(rest, c, a);
            Emit(rest, nearB, Original(rest, b), Original(rest, c));
            Emit(rest, nearB, Original(rest, c), nearC);

            // The cut edge, the way the upper surface goes round it.
            std::uint32_t from = nearB.Point, to = nearC.Point;
            if (side == kLower) std::swap(from, to);
            if (from != to) m_Rim.push_back({from, to});
        }
    }

    /// Chains the cut edges into closed loops; false when one does not close.
    bool FindLoops() {
        // Edges that come both ways close each other.
        std::unordered_map<std::uint64_t, int> count;
        const auto key = [](std::uint32_t from, std::uint32_t to) { return std::uint64_t{from} << 32 | to; };
        for (const auto& [from, to] : m_Rim) {
            int& back = count[key(to, from)];
            if (back > 0) {
                --back;
            } else {
                ++count[key(from, to)];
            }
        }
        std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> onward;
        std::vector<std::uint32_t> starts;
        for (const auto& [from, to] : m_Rim) {
            int& left = count[key(from, to)];
            if (left <= 0) continue;
            --left;
            onward[from].push_back(to);
            starts.push_back(from);
        }
        for (std::uint32_t start : starts) {
            if (onward[start].empty()) continue;
            std::vector<std::uint32_t>& loop = m_Loops.emplace_back(1, start);
            for (std::uint32_t at = start;;) {
                std::vector<std::uint32_t>& ways = onward[at];
                if (ways.empty()) return false;
                at = ways.back();
                ways.pop_back();
                if (at == start) break;
                loop.push_back(at);
            }
        }
        return true;
    }

    /// Closes both hulls, the upper one with a cap that faces against the plane's normal.
    void Cap(const Plane& plane, SlicedMesh& result) {
        const Vector3 normal = Unit(plane.Normal);
        const Vector3 across = Unit(Cross(normal, std::abs(normal.x) < 0.9f ? kRight : kUp));
        // Seen from below the plane, where the upper cap faces, loops that go round counter-clockwise are outlines.
        const Vector3 along = Cross(across, normal);
        std::vector<std::vector<LoopPoint>> loops;
        double turn = 0;
        for (const auto& ids : m_Loops) {
            // The cap goes round each loop against the surface beside it.
            auto& loop = loops.emplace_back();
            for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
                const Vector3 point = m_Welder.At(*id);
                loop.push_back({{Dot(point, across), Dot(point, along)}, *id});
            }
            for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
                turn += double(loop[j].At.x) * loop[i].At.y - double(loop[i].At.x) * loop[j].At.y;
            }
        }
        // A surface turned inside out has its caps inside out too.
        if (turn < 0) {
            for (auto& loop : loops) {
                for (LoopPoint& point : loop) point.At.y = -point.At.y;
            }
        }

        const std::vector<std::uint32_t> triangles = slicing::FillLoops(loops);
        std::unordered_map<std::uint32_t, std::uint32_t> vertexOf;
        for (const auto& loop : loops) {
            for (const LoopPoint& point : loop) {
                if (vertexOf.contains(point.Id)) continue;
                const Vector3 position = m_Welder.At(point.Id);
                const Vector2 uv(Dot(position, across), Dot(position, along));
                vertexOf[point.Id] = result.Upper.Cap.AddVertex({position, -normal, uv});
                result.Lower.Cap.AddVertex({position, normal, {-uv.x, uv.y}});
            }
        }
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::uint32_t a = vertexOf[triangles[i]], b = vertexOf[triangles[i + 1]],
                                c = vertexOf[triangles[i + 2]];
            result.Upper.Cap.AddTriangle(a, b, c);
            result.Lower.Cap.AddTriangle(a, c, b);
        }
    }

private:
    static constexpr int kLower = 0, kUpper = 1;
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};

    // A corner on the plane goes below it, so that a plane through a face's corners leaves no sliver above.
    int SideOf(std::uint32_t vertex) const { return m_PointDistance[m_PointOf[vertex]] > 0 ? kUpper : kLower; }

    Corner Original(int side, std::uint32_t vertex) {
        std::uint32_t& copy = m_Copied[side][vertex];
        if (copy == kNone) {
            MeshVertex welded = m_Mesh.Vertices[vertex];
            welded.Position = m_Welder.At(m_PointOf[vertex]);
            copy = m_Surface[side]->AddVertex(welded);
        }
        return {m_PointOf[vertex], copy};
    }

    Corner Cut(int side, std::uint32_t a, std::uint32_t b) {
        // The point is worked out once per welded edge, from its lower end, so that every triangle that shares the
        // edge meets the plane at the very same point.
        const std::uint32_t pointA = m_PointOf[a], pointB = m_PointOf[b];
        const auto [index, added] = m_PointOfEdge.Insert(EdgeKey(pointA, pointB), std::uint32_t(m_CutPoints.size()));
        if (added) {
            const std::uint32_t low = std::min(pointA, pointB), high = std::max(pointA, pointB);
            const float fromLow = m_PointDistance[low], fromHigh = m_PointDistance[high];
            const Vector3 start = m_Welder.At(low), end = m_Welder.At(high);
            if (fromLow == 0) {
                m_CutPoints.push_back({low, 0});
            } else if (fromHigh == 0) {
                m_CutPoints.push_back({high, 1});
            } else {
                const float share = fromLow / (fromLow - fromHigh);
                m_CutPoints.push_back({m_Welder.Add(start + (end - start) * share), share});
            }
        }
        const CutPoint point = m_CutPoints[*index];
        const auto [vertex, fresh] = m_VertexOfEdge[side].Insert(EdgeKey(a, b), 0);
        if (fresh) {
            const float share = pointA < pointB ? point.Share : 1 - point.Share;
            MeshVertex blended = Blend(m_Mesh.Vertices[a], m_Mesh.Vertices[b], share);
            blended.Position = m_Welder.At(point.Id);
            *vertex = m_Surface[side]->AddVertex(blended);
        }
        return {point.Id, *vertex};
    }

    void Emit(int side, Corner a, Corner b, Corner c) {
        if (a.Point == b.Point || b.Point == c.Point || c.Point == a.Point) return;
        m_Surface[side]->AddTriangle(a.Vertex, b.Vertex, c.Vertex);
    }

    const Mesh& m_Mesh;
    Welder m_Welder;
    std::vector<std::uint32_t> m_PointOf;
    std::vector<float> m_PointDistance;
    std::array<std::vector<std::uint32_t>, 2> m_Copied;
    std::array<Mesh*, 2> m_Surface{};
    std::vector<CutPoint> m_CutPoints;
    IndexTable m_PointOfEdge{64};
    std::array<IndexTable, 2> m_VertexOfEdge{IndexTable(64), IndexTable(64)};
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_Rim;
    std::vector<std::vector<std::uint32_t>> m_Loops;
};

}

std::optional<SlicedMesh> Slice(const Mesh& mesh, const Plane& plane, std::string_view what) {
    if (const auto problem = Problem(mesh, plane)) {
        Log::Warning(fmt::format("Cannot slice {}: {}.", what, *problem));
        return std::nullopt;
    }
    // How close points must be to weld, or to lie on the plane, for each unit of the mesh's size.
    constexpr float kTolerance = 1e-5f;
    Cutter cutter(mesh, plane, kTolerance * std::max(1.f, Length(mesh.CalculateBounds().Size())));
    if (!cutter.Crosses()) return std::nullopt;
    SlicedMesh result;
    cutter.CutSurface(result);
    if (!cutter.FindLoops()) {
        Log::Warning(fmt::format("Cannot slice {}: its surface is not closed.", what));
        return std::nullopt;
    }
    cutter.Cap(plane, result);
    return result;
}

}
