/*
 * Builds a line by stepping a velocity under gravity, one piece at a time, and bending it at
 * obstacles. `Trace` does the stepping for both previews and asks the subclass's `Probe` what
 * blocks the next piece; `Probe` also records the collider it reports. Each `SimulatePath`
 * therefore clears that record and converts its force to a starting velocity before it calls
 * `Trace`.
 */
#include "framework/launch/trajectory_simulation.h"

#include "engine/render/line_renderer.h"
#include "framework/launch/slingshot_player_2d.h"

namespace recess {

void TrajectoryPreview::clearPath() {
    sightLine->SetEnabled(false);
}

void TrajectoryPreview::Trace(Vector3 start, Vector3 velocity) {
    const Vector3 gravity = Physics::Gravity();
    sightLine->SetEnabled(true);
    std::vector<Vector3>& points = sightLine->Points;
    points.assign(1, start);
    while (Count(points) < segmentCount) {
        const Vector3 from = points.back();
        const float seconds = Ratio(segmentScale, Length(velocity));
        // Applied before the probe, so that the ray and the drawn piece point the same way.
        velocity += gravity * seconds;
        if (const auto obstacle = Probe(from, velocity)) {
            points.push_back(from + Unit(velocity) * obstacle->Distance);
            // Gives back the fall over the part of the piece that was not travelled.
            velocity -= gravity * Ratio(segmentScale - obstacle->Distance, Length(velocity));
            // Comes after the correction, as the fall belongs to the incoming direction. Off a
            // floor, (3, -4, 0) becomes (3, 4, 0).
            velocity = glm::reflect(velocity, obstacle->Normal);
        } else {
            points.push_back(from + velocity * seconds);
        }
    }
}

void TrajectorySimulation::SimulatePath(Vector3 startingPoint, Vector3 force, float objectMass, ForceMode mode,
                                        float forceRatio) {
    const bool weighed = mode == ForceMode::Force || mode == ForceMode::Impulse;
    _hitObject = nullptr;
    // A force of 10 on a mass of 2 starts at speed 5; the other modes ignore the mass.
    Trace(startingPoint, weighed ? force * Ratio(1, objectMass) : force);
    if (ColorLineByForceRatio) sightLine->Colors = Lerp(ColorMinForce, ColorMaxForce, forceRatio).WithAlpha(1);
}

std::optional<TrajectoryPreview::Obstacle> TrajectorySimulation::Probe(Vector3 from, Vector3 velocity) {
    const auto hit = Physics::CastRay({from, Unit(velocity)}, segmentScale, TrajectoryRaycast);
    if (!hit) return {};
    _hitObject = hit->Target;
    return Obstacle{hit->Distance, hit->Normal};
}

void TrajectorySimulation2D::OnFrame() {
    const SlingshotPlayer2D& player = *SlingshotPlayer2D::Instance;
    SimulatePath(player.Owner().Position(), player.CurrentJumpForce());
}

void TrajectorySimulation2D::SimulatePath(Vector3 startingPoint, Vector3 speed) {
    constexpr float kForceSeconds = 0.02f;
    constexpr Color kLineColor{0, 1, 0};
    _hitObject = nullptr;
    Trace(startingPoint, Vector3(speed.x, speed.y, 0) * kForceSeconds);
    sightLine->Colors = kLineColor;
}

std::optional<TrajectoryPreview::Obstacle> TrajectorySimulation2D::Probe(Vector3 from, Vector3 velocity) {
    const auto hit = Physics2D::CastRay(Vector2(from), Vector2(velocity), segmentScale, TrajectoryRaycast);
    // The next piece starts on the surface just hit, so that collider is ignored until another one
    // is hit; otherwise the path could stick to it.
    if (!hit || hit->Target == _hitObject) return {};
    _hitObject = hit->Target;
    return Obstacle{hit->Distance, Vector3(hit->Normal, 0)};
}

}
