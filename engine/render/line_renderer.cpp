/*
 * Turns a path of points into a flat band of triangles for the draw list. Lines and trails each
 * gather world points and pass them to DrawAlong, which drops unusable ones, has CutRibs place a
 * cross-section at each point, and joins these in a Band. A trail records its marks in
 * OnLateFrame, newest first, and Draw splits them wherever emission had paused.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace recess {
namespace {

// Closer points are dropped, so that every step has a direction and the length CutRibs divides by
// is above zero.
constexpr float kLeastStep = 1e-4f;
/// How much a corner may widen the band to keep both its legs at full width.
constexpr float kLongestMitre = 2;
constexpr int kCapSegments = 6;

/// A cut across the band.
struct Rib {
    Vector3 Center;
    // From the centre to the edge where v is 1, with the mitre already included.
    Vector3 HalfSpan;
    Vector3 Along;
    float U;
    Color Tint;
};

struct Band {
    std::vector<FlatVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t Next() const { return static_cast<std::uint32_t>(Vertices.size()); }

    // Joins the new rib to the two vertices before it, so all ribs must go in before any cap. At i
    // = 2 the triangles are 0, 1, 3 and 0, 3, 2.
    void AddRib(const Rib& rib) {
        const std::uint32_t i = Next();
        Vertices.push_back({rib.Center - rib.HalfSpan, {rib.U, 0}, rib.Tint});
        Vertices.push_back({rib.Center + rib.HalfSpan, {rib.U, 1}, rib.Tint});
        if (i > 0) Indices.insert(Indices.end(), {i - 2, i - 1, i + 1, i - 2, i + 1, i});
    }

    // Fans half a circle from one edge of the rib to the other; `way` is -1 at the start of the
    // path and 1 at its end.
    void AddCap(const Rib& rib, float way) {
        const std::uint32_t first = Next();
        const Vector3 outwards = rib.Along * (way * Length(rib.HalfSpan));
        for (std::uint32_t i = 0; i <= kCapSegments; ++i) {
            const float across = std::cos(kPi * i / kCapSegments), out = std::sin(kPi * i / kCapSegments);
            Vertices.push_back(
                {rib.Center + rib.HalfSpan * across + outwards * out, {rib.U, 0.5f + across / 2}, rib.Tint});
            if (i >= 2) Indices.insert(Indices.end(), {first, first + i - 1, first + i});
        }
    }
};

// Needs at least two points, with neighbours apart. The length is summed first because each rib's
// colour and width depend on its share of the whole.
std::vector<Rib> CutRibs(const Ribbon& look, const std::vector<Vector3>& path, const Viewpoint& view) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);

    std::vector<Rib> ribs;
    float covered = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vector3 stepIn = path[i] - path[i == 0 ? 0 : i - 1];
        const Vector3 stepOut = path[std::min(i + 1, path.size() - 1)] - path[i];
        const Vector3 face = look.Normal == Vector3(0) ? view.TowardsEye(path[i]) : look.Normal;
        const Vector3 sideIn = Unit(Cross(Unit(stepIn), face)), sideOut = Unit(Cross(Unit(stepOut), face));
        const Vector3 side = Unit(sideIn + sideOut);
        // The larger dot product counts, since an end point has only one real leg. A right-angled
        // corner widens by 1 / 0.707, about 1.41.
        const float mitre = 1 / std::max({Dot(side, sideIn), Dot(side, sideOut), 1 / kLongestMitre});
        covered += Length(stepIn);
        const float share = covered / length;
        ribs.push_back({path[i], side * (mitre * Lerp(look.StartWidth, look.EndWidth, share) / 2),
                        Unit(Cross(face, side)), look.TileLength > 0 ? covered / look.TileLength : share,
                        look.Colors.At(share)});
    }
    return ribs;
}

}

void Ribbon::DrawAlong(DrawList& list, std::span<const Vector3> worldPoints) const {
    std::vector<Vector3> path;
    for (Vector3 point : worldPoints) {
        // Measures from the last point kept, so many tiny steps still add up to a new point.
        if (IsFinite(point) && (path.empty() || Distance(path.back(), point) > kLeastStep)) path.push_back(point);
    }
    if (path.size() < 2) return;

    const std::vector<Rib> ribs = CutRibs(*this, path, list.View());
    Band band;
    for (const Rib& rib : ribs) band.AddRib(rib);
    // A closed path ends on an exact copy of its first point and needs no caps.
    if (RoundEnds && path.front() != path.back()) {
        band.AddCap(ribs.front(), -1);
        band.AddCap(ribs.back(), 1);
    }
    const Brush brush{.Picture = Picture, .Additive = Additive, .DepthTested = !AlwaysOnTop, .Fogged = true};
    list.AddTriangles(band.Vertices, band.Indices, brush);
}

void LineRenderer::SetPointCount(int count) {
    // The conditional yields a copy of the last point, so it stays valid while the vector moves
    // its storage.
    Points.resize(static_cast<std::size_t>(std::max(count, 0)), Points.empty() ? Vector3(0) : Points.back());
}

void LineRenderer::SetPoint(int index, Vector3 position) {
    if (index < 0 || index >= PointCount()) {
        Log::Error(
            fmt::format("The line {} has {} points, and no point {} to move", Owner().Name(), PointCount(), index));
        return;
    }
    Points[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<Vector3> path = Points;
    if (!InWorldSpace) {
        const Matrix placement = Owner().DrawMatrix();
        for (Vector3& point : path) point = Vector3(placement * Vector4(point, 1));
    }
    if (Closed && !path.empty()) path.push_back(path.front());
    DrawAlong(list, path);
}

void TrailRenderer::OnLateFrame() {
    auto& marks = *m_Marks;
    const double now = Time::PreciseNow();
    while (!marks.empty() && now - marks.back().Time > Duration) marks.pop_back();

    // Has to be worked out before m_WasEmitting is overwritten.
    const bool resumed = Emitting && !m_WasEmitting;
    m_WasEmitting = Emitting;
    const Vector3 position(Owner().DrawMatrix()[3]);
    // The first mark after a pause is set however little the object has moved, so the new streak
    // has a beginning.
    if (Emitting && (resumed || marks.empty() || Distance(marks.front().Position, position) >= MinSpacing)) {
        marks.push_front({position, now, resumed});
    }
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vector3> streak;
    // Leads the band up to the object between marks. Checking m_WasEmitting keeps it from reaching
    // back to an old streak before the new one has its first mark.
    if (Emitting && m_WasEmitting) streak.emplace_back(Owner().DrawMatrix()[3]);
    for (const Mark& mark : *m_Marks) {
        streak.push_back(mark.Position);
        // Going from new to old, the starting mark is the last of its streak, and the exchange
        // leaves an empty one for the older marks.
        if (mark.StartsStreak) DrawAlong(list, std::exchange(streak, {}));
    }
    // Draws the oldest marks when their starting mark has expired; an empty streak draws nothing.
    DrawAlong(list, streak);
}

}
