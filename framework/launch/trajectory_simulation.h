#pragma once

#include "engine/core/component.h"
#include "engine/physics/force.h"

namespace recess {

class LineRenderer;

/// Draws the path of a shot before it is made, in pieces of equal length that bounce off colliders.
class TrajectoryPreview : public Component {
public:
    Ref<LineRenderer> sightLine;
    /// The number of points, at least 1, and the length of a piece.
    int segmentCount = 100;
    float segmentScale = 1;
    /// The layers that the path bounces off.
    LayerMask TrajectoryRaycast;

    /// Hides the line until the next preview.
    void clearPath();

protected:
    struct Obstacle {
        float Distance;
        Vector3 Normal;
    };

    void Trace(Vector3 start, Vector3 velocity);

private:
    /// What lies within one piece of `from`.
    virtual std::optional<Obstacle> Probe(Vector3 from, Vector3 velocity) = 0;
};

class TrajectorySimulation : public TrajectoryPreview {
public:
    bool ColorLineByForceRatio = false;
    Color ColorMinForce{0, 1, 0};
    Color ColorMaxForce{1, 0, 0};

    /// `forceRatio` is the shot's strength, from 0 to 1.
    void SimulatePath(Vector3 startingPoint, Vector3 force, float objectMass, ForceMode mode, float forceRatio);
    /// What the last preview last bounced off.
    Ref<Collider> hitObject() const { return _hitObject; }

private:
    std::optional<Obstacle> Probe(Vector3 from, Vector3 velocity) override;

    Ref<Collider> _hitObject;
};

/// Previews the jump of the `SlingshotPlayer2D` every frame. It is true for a body of mass 1 without drag, under
/// a 2D gravity equal to the 3D one.
class TrajectorySimulation2D : public TrajectoryPreview {
public:
    /// `speed` is a force that acts for one physics step.
    void SimulatePath(Vector3 startingPoint, Vector3 speed);
    Ref<Collider2D> hitObject() const { return _hitObject; }

private:
    void OnFrame() override;
    std::optional<Obstacle> Probe(Vector3 from, Vector3 velocity) override;

    Ref<Collider2D> _hitObject;
};

}
