#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace recess {

/// The look of an unlit band along a path, shared by lines and trails. Widths are in world units.
class Ribbon : public Drawable {
public:
    /// From the first point (a trail's head) to the last, by length.
    Gradient Colors;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    bool RoundEnds = true;
    /// Keeps the band's face along this direction, as for skid marks; zero turns it to the camera.
    Vector3 Normal{0};
    /// Optional; u runs along the band, once over its length or once every `TileLength` when that is set.
    TexturePtr Picture;
    float TileLength = 0;
    bool Additive = false;
    /// Shows through solid things.
    bool AlwaysOnTop = false;

    void SetWidth(float width) { StartWidth = EndWidth = width; }

protected:
    void DrawAlong(DrawList& list, std::span<const Vector3> worldPoints) const;
};

/// A line through points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vector3> Points;
    /// Otherwise the points are in the object's own space.
    bool InWorldSpace = true;
    /// Joins the last point to the first.
    bool Closed = false;

    int PointCount() const { return Count(Points); }
    /// Below zero is zero. New points start where the last one is, or at the origin.
    void SetPointCount(int count);
    /// Moves one point. An index outside the line is logged and changes nothing.
    void SetPoint(int index, Vector3 position);

    void Draw(DrawList& list) override;
};

/// A streak behind a moving object, which tapers to nothing by default. It is cleared when it is switched off.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer() { EndWidth = 0; }

    /// How long the streak behind a point lasts, in scaled seconds.
    float Duration = 0.4f;
    /// How far the object moves between two points.
    float MinSpacing = 0.1f;
    /// While cleared, the streak fades where it lies.
    bool Emitting = true;

    void Clear() { m_Marks->clear(); }
    int PointCount() const { return Count(*m_Marks); }

    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vector3 Position;
        double Time;
        /// Set on the first mark after a pause, which is not joined to the one before.
        bool StartsStreak;
    };

    void OnLateFrame() override;
    void OnDisabled() override { Clear(); }

    /// Newest first.
    NotCopied<std::deque<Mark>> m_Marks;
    bool m_WasEmitting = false;
};

}
