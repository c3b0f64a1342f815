/*
 * Shapes a path from control points, measures it by length and draws it as a line. Spline turns
 * its points into world-space cubic spans; SplineMeasure samples those into a table of running
 * lengths, and SplineLine into the points of a LineRenderer. Both keep the spans they last worked
 * from and compare them with fresh ones, at each query or late in the frame, so a moved owner or
 * followed object is noticed without being reported.
 */
#include "engine/spline/spline.h"

#include <algorithm>

#include "engine/render/line_renderer.h"

namespace recess {
namespace {

// Refresh lays out the samples by this count and Locate divides by it to get back to a span, so
// both must use the same value.
constexpr std::size_t kSamplesPerSpan = 64;

}

Vector3 SplineSpan::PositionAt(float t) const {
    const float u = 1 - t;
    return u * u * u * Start + 3 * u * u * t * StartHandle + 3 * u * t * t * EndHandle + t * t * t * End;
}

// The first candidate is a third of the derivative, which is enough as only the direction is
// returned. With StartHandle equal to Start, it is zero at t = 0 and the direction towards
// EndHandle is taken instead.
Vector3 SplineSpan::TangentAt(float t) const {
    const float u = 1 - t;
    const Vector3 middle = EndHandle - StartHandle;
    // A zero handle stops the curve at its end; there it runs the way of the next control point that lies elsewhere.
    for (const Vector3& slope :
         {u * u * (StartHandle - Start) + 2 * u * t * middle + t * t * (End - EndHandle), middle, End - Start}) {
        if (Unit(slope) != Vector3(0)) return Unit(slope);
    }
    return Vector3(0);
}

Spline& Spline::AddPoint(Vector3 position, Vector3 handle) {
    Points.push_back({position, -handle, handle});
    return *this;
}

// The handle is the difference of two converted points, which cancels the owner's position and
// leaves only its rotation and scale.
Spline& Spline::AddWorldPoint(Vector3 position, Vector3 handle) {
    const Vector3 local = Owner().PointToLocal(position);
    return AddPoint(local, Owner().PointToLocal(position + handle) - local);
}

// The handle is in the followed object's own space. The position stored here counts only when
// Follows is empty, since ToWorld otherwise asks the object.
Spline& Spline::AddFollowingPoint(Object& object, Vector3 handle) {
    Points.push_back({Owner().PointToLocal(object.Position()), -handle, handle, object});
    return *this;
}

// Closed must be set before the call, as it decides the neighbours of the end points. On an open
// spline an end is its own missing neighbour, so the handle on that side has no length.
Spline& Spline::SetSmoothPoints(const std::vector<Vector3>& positions) {
    const int count = Count(positions);
    const auto at = [&](int index) {
        return positions[static_cast<std::size_t>(Closed ? Remainder(index, count) : Clamp(index, 0, count - 1))];
    };
    Points.clear();
    for (int i = 0; i < count; ++i) {
        // Each handle is a third of its own span, so that unevenly spaced points make no loops.
        const Vector3 direction = Unit(Unit(at(i + 1) - at(i)) + Unit(at(i) - at(i - 1)));
        // For points at x = 0, 3 and 9, the middle one gets handles of -1 and +2 along x.
        Points.push_back(
            {at(i), -direction * Distance(at(i), at(i - 1)) / 3.f, direction * Distance(at(i), at(i + 1)) / 3.f});
    }
    return *this;
}

Vector3 Spline::PointPosition(int index) const {
    if (Points.empty()) return Owner().Position();
    return ToWorld(Points[static_cast<std::size_t>(Clamp(index, 0, PointCount() - 1))], Vector3(0));
}

// Never returns an empty list: fewer than two points give one span with no length, so callers may
// use front() and back() freely. Otherwise n points give n - 1 spans, or n when closed.
std::vector<SplineSpan> Spline::Spans() const {
    if (Points.size() < 2) {
        const Vector3 only = PointPosition(0);
        return {{only, only, only, only}};
    }
    std::vector<SplineSpan> spans;
    spans.reserve(Points.size());
    for (std::size_t i = 1; i < Points.size(); ++i) spans.push_back(SpanBetween(Points[i - 1], Points[i]));
    if (Closed) spans.push_back(SpanBetween(Points.back(), Points.front()));
    return spans;
}

SplineSpan Spline::SpanBetween(const SplinePoint& from, const SplinePoint& to) const {
    return {ToWorld(from, Vector3(0)), ToWorld(from, from.HandleOut), ToWorld(to, to.HandleIn),
            ToWorld(to, Vector3(0))};
}

// The offset passes through the same transform as the point, so handles turn and scale with a
// followed object.
Vector3 Spline::ToWorld(const SplinePoint& point, Vector3 offset) const {
    return point.Follows ? point.Follows->PointToWorld(offset) : Owner().PointToWorld(point.Position + offset);
}

float SplineMeasure::Length() const {
    Refresh();
    return m_Samples.back().Distance;
}

Vector3 SplineMeasure::PositionAt(float distance) const {
    const Place place = Locate(distance);
    return place.Span.PositionAt(place.T);
}

Vector3 SplineMeasure::TangentAt(float distance) const {
    const Place place = Locate(distance);
    return place.Span.TangentAt(place.T);
}

// Measures against the straight pieces between samples, so the result is as fine as the sampling.
// When two places are equally near, the one earlier on the path wins.
float SplineMeasure::ClosestDistance(Vector3 point) const {
    Refresh();
    float smallestGap = kInfinity;
    float closest = 0;
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        const Sample& from = m_Samples[i - 1];
        const Vector3 step = m_Samples[i].Position - from.Position;
        const float share = Clamp01(Ratio(Dot(point - from.Position, step), Dot(step, step)));
        const float gap = Distance(point, from.Position + step * share);
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        closest = Lerp(from.Distance, m_Samples[i].Distance, share);
    }
    return closest;
}

// Every query comes through here first, and the table is rebuilt only when the spans differ. It
// holds one sample for the start and kSamplesPerSpan for each span, with distances that never
// fall, as the search in Locate requires.
void SplineMeasure::Refresh() const {
    std::vector<SplineSpan> spans = Owner().Get<Spline>().Spans();
    if (spans == m_Spans) return;
    m_Spans = std::move(spans);
    m_Samples = {{m_Spans.front().Start, 0}};
    // Summed in double, so that many short steps on a long path do not lose their length to
    // rounding.
    double length = 0;
    for (const SplineSpan& span : m_Spans) {
        // Measured from the span's own start, where floats are finest.
        const SplineSpan local{Vector3(0), span.StartHandle - span.Start, span.EndHandle - span.Start,
                               span.End - span.Start};
        Vector3 previous(0);
        for (std::size_t step = 1; step <= kSamplesPerSpan; ++step) {
            const Vector3 position = local.PositionAt(static_cast<float>(step) / kSamplesPerSpan);
            length += glm::distance(glm::dvec3(previous), glm::dvec3(position));
            m_Samples.push_back({span.Start + position, static_cast<float>(length)});
            previous = position;
        }
    }
}

SplineMeasure::Place SplineMeasure::Locate(float distance) const {
    Refresh();
    // Written as a negation so that NaN also lands at the start.
    if (!(distance > 0)) return {m_Spans.front(), 0};
    // The first sample strictly beyond the distance. It is never the first one, whose distance is
    // 0, and the sample before it is not beyond, so the interpolation below has a real length to
    // divide by even where samples coincide.
    const auto after = std::ranges::upper_bound(m_Samples, distance, {}, &Sample::Distance);
    if (after == m_Samples.end()) return {m_Spans.back(), 1};

    const auto index = static_cast<std::size_t>(after - m_Samples.begin() - 1);
    const float share = InverseLerp(m_Samples[index].Distance, after->Distance, distance);
    // With 64 samples per span, index 70 and share 0.5 give the second span at t = 6.5 / 64, about
    // 0.1.
    return {m_Spans[index / kSamplesPerSpan], (static_cast<float>(index % kSamplesPerSpan) + share) / kSamplesPerSpan};
}

void SplineLine::Refresh() {
    m_Drawn = Owner().Get<Spline>().Spans();
    LineRenderer& line = Owner().Get<LineRenderer>();
    line.InWorldSpace = true;
    line.Points = {m_Drawn.front().Start};
    // At least one step, so each span reaches its end. The start of a span is the last point of
    // the one before: 3 spans of 10 steps make 31 points.
    const int steps = std::max(StepsPerSpan, 1);
    for (const SplineSpan& span : m_Drawn) {
        for (int step = 1; step <= steps; ++step) {
            line.Points.push_back(span.PositionAt(static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
}

// Only the spans are compared, so a change to StepsPerSpan alone shows at the next Refresh.
void SplineLine::OnLateFrame() {
    if (Owner().Get<Spline>().Spans() != m_Drawn) Refresh();
}

}
