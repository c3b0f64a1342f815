#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

/// A point that a spline passes through, in the space of the spline's object.
struct SplinePoint {
    Vector3 Position{0};
    /// The Bezier handles before and after the point, as offsets from it. Zero makes a corner.
    Vector3 HandleIn{0};
    Vector3 HandleOut{0};
    /// When set, the point is wherever this object is, and the handles are in this object's space.
    Ref<Object> Follows{};
};

/// One cubic piece of a spline, in the world.
struct SplineSpan {
    Vector3 Start, StartHandle, EndHandle, End;

    Vector3 PositionAt(float t) const;
    /// A unit vector; zero only when the span is a single point.
    Vector3 TangentAt(float t) const;

    bool operator==(const SplineSpan&) const = default;
};

/// A curve through points. Add a `SplineMeasure` to find places along it, and a `SplineLine` to draw it.
class Spline : public Component {
public:
    std::vector<SplinePoint> Points;
    /// Joins the last point to the first.
    bool Closed = false;

    /// Appends a point in the spline's own space, with the handles -`handle` and +`handle`.
    Spline& AddPoint(Vector3 position, Vector3 handle = Vector3(0));
    /// The same with both given in the world.
    Spline& AddWorldPoint(Vector3 position, Vector3 handle = Vector3(0));
    /// Appends a point that stays on an object.
    Spline& AddFollowingPoint(Object& object, Vector3 handle = Vector3(0));
    /// Replaces the points by a smooth curve through these, in the spline's own space. Set `Closed` first.
    Spline& SetSmoothPoints(const std::vector<Vector3>& positions);

    int PointCount() const { return Count(Points); }
    /// In the world. The index is clamped; a spline without points answers its object's position.
    Vector3 PointPosition(int index) const;
    Vector3 LastPointPosition() const { return PointPosition(PointCount() - 1); }

    /// The pieces as they lie now. There is always one, even if it is a single point.
    std::vector<SplineSpan> Spans() const;

private:
    SplineSpan SpanBetween(const SplinePoint& from, const SplinePoint& to) const;
    Vector3 ToWorld(const SplinePoint& point, Vector3 offset) const;
};

/// Finds places by distance along the `Spline` on the same object, in the world. It measures again by itself whenever
/// the curve has changed or moved. Distances and ratios are clamped to the curve.
class SplineMeasure : public Component {
public:
    float Length() const;
    Vector3 PositionAt(float distance) const;
    /// A unit vector, or zero on a curve without length.
    Vector3 TangentAt(float distance) const;
    /// `ratio` is a share of the length.
    Vector3 PositionAtRatio(float ratio) const { return PositionAt(ratio * Length()); }
    Vector3 TangentAtRatio(float ratio) const { return TangentAt(ratio * Length()); }
    /// The distance along the curve of its place nearest to `point`.
    float ClosestDistance(Vector3 point) const;

private:
    struct Sample {
        Vector3 Position;
        float Distance;
    };

    struct Place {
        const SplineSpan& Span;
        float T;
    };

    void Refresh() const;
    Place Locate(float distance) const;

    mutable std::vector<SplineSpan> m_Spans;
    mutable std::vector<Sample> m_Samples;
};

/// Keeps the `LineRenderer` on the same object lying along its `Spline`.
class SplineLine : public Component {
public:
    /// How many straight pieces draw each span.
    int StepsPerSpan = 16;

    /// Lays the line now. It is also laid at the end of any frame in which the curve changed or moved; in between,
    /// edits to the line's points hold.
    void Refresh();

private:
    void OnLateFrame() override;

    std::vector<SplineSpan> m_Drawn;
};

}
