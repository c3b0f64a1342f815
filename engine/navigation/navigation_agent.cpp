/*
 * Moves an object over a baked navigation mesh as one agent in that mesh's Detour crowd. Board
 * takes a slot in the crowd, and the wish to reach m_Destination, held in m_HasPath, can outlive
 * that slot. SetDestination and Request check the goal with a route search before handing it to
 * the crowd. Resync carries outside moves and changed speeds into the crowd, and Follow carries
 * the crowd's result back to the object. Both rely on m_Placed to tell the moves of others from
 * the agent's own.
 */
#include "engine/navigation/navigation_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <fmt/format.h>

#include "engine/core/roster.h"
#include "engine/math/format.h"
#include "engine/navigation/internal/walkway.h"
#include "engine/navigation/navigation_mesh.h"

namespace recess {
namespace {

RunScoped<Roster<NavigationAgent>> g_Agents;

/// Closer than this to the destination counts as there, whatever the stopping distance.
constexpr float kArrived = 0.05f;
/// A move of the object by more than this since the agent placed it is someone else's.
constexpr float kMovedByOthers = 1e-3f;
/// Farther than this is a new start rather than a shove.
constexpr float kFarMove = 1;
/// Slower than this for that many frames near the destination counts as stuck there.
constexpr float kStalled = 0.1f;
constexpr int kStalledFrames = 10;

Vector3 FromArray(const float* values) {
    return {values[0], values[1], values[2]};
}

}

void NavigationAgent::BoardAll() {
    g_Agents->ForEach([](NavigationAgent& agent) {
        if (!agent.IsOnMesh()) Guard(&agent, "navigation", [&] { agent.Board(); });
    });
}

void NavigationAgent::OnEnabled() {
    g_Agents->Add(*this);
    Board();
}

void NavigationAgent::OnDisabled() {
    Leave();
    *m_HasPath = false;
    *m_Velocity = Vector3(0);
}

void NavigationAgent::OnDestroyed() {
    Leave();
}

// Takes a slot in the crowd of the mesh found under the object and moves the object onto it. A
// failure leaves the agent where it was, so the call can be repeated.
bool NavigationAgent::Board() {
    if (IsOnMesh()) return true;
    if (!IsLive()) return false;
    navigation::Spot spot;
    NavigationMesh* surface = NavigationMesh::Under(Owner().Position(), Radius + 1, Height, spot);
    if (!surface) return false;

    dtCrowdAgentParams params{};
    params.radius = Radius;
    params.height = Height;
    params.maxAcceleration = Acceleration;
    params.maxSpeed = Speed;
    // Ranges grow with the agent: a radius of 0.5 looks 6 units around for walls and neighbours
    // and 15 ahead for shortcuts.
    params.collisionQueryRange = Radius * 12;
    params.pathOptimizationRange = Radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    navigation::Walkway& walkway = **surface->m_Walkway;
    const Vector3 onMesh = walkway.Lifted(spot.Position);
    const int slot = walkway.Crowd().addAgent(&onMesh.x, &params);
    if (slot < 0) {
        Report(fmt::format("{} finds no room among the agents of {}", Name(), surface->Name()));
        return false;
    }
    *m_Surface = *surface;
    *m_Slot = slot;
    surface->Join(*this);
    Owner().SetPosition(spot.Position);
    *m_Placed = spot.Position;
    if (*m_HasPath) Request();
    return true;
}

// Leaves m_HasPath alone, so that Board can ask for the same destination from a new slot; callers
// that want it dropped do so themselves.
void NavigationAgent::Leave() {
    if (*m_Surface) (*m_Surface)->Leave(*this);
    *m_Surface = nullptr;
}

navigation::Walkway& NavigationAgent::Ground() const {
    return **(*m_Surface)->m_Walkway;
}

const dtCrowdAgent& NavigationAgent::InCrowd() const {
    return *Ground().Crowd().getAgent(*m_Slot);
}

bool NavigationAgent::SetDestination(Vector3 point) {
    m_Destination = point;
    *m_HasPath = true;
    if (!Board()) {
        Stop();
        Report(fmt::format("{} has no path to {}: it is not on a navigation mesh", Name(), ToText(point)));
        return false;
    }
    return Request();
}

// Snaps the destination to the mesh and searches a route only to learn whether and how near it can
// be reached; the crowd plans its own path to the target it is given. A partial route still counts
// as success.
bool NavigationAgent::Request() {
    navigation::Walkway& walkway = Ground();
    const auto target = walkway.Nearest(m_Destination, Radius + 1, Height);
    if (!target) {
        Stop();
        Report(
            fmt::format("{} has no path to {}: the point is off the navigation mesh", Name(), ToText(m_Destination)));
        return false;
    }
    const dtCrowdAgent& self = InCrowd();
    // Starts from the polygon the crowd has the agent on, not from a new search that could pick
    // another one nearby.
    const navigation::Route route =
        walkway.FindRoute({self.corridor.getFirstPoly(), walkway.Grounded(self.npos)}, *target);
    if (route.Corners.empty()) {
        Stop();
        Report(fmt::format("{} has no path to {}", Name(), ToText(m_Destination)));
        return false;
    }
    m_Destination = target->Position;
    navigation::Spot end = *target;
    if (!route.Complete) {
        Report(fmt::format("{} cannot reach {} and goes as near as it can", Name(), ToText(m_Destination)));
        // The target moves to the end of the partial route and needs the polygon there, as the
        // crowd takes the two as a pair.
        end = walkway.Nearest(route.Corners.back(), Radius + 1, Height).value_or(*target);
        m_Destination = route.Corners.back();
    } else {
        // Forgets the last problem, so the same one is reported again if it comes back.
        m_LastProblem->clear();
    }
    const Vector3 onMesh = walkway.Lifted(m_Destination);
    walkway.Crowd().requestMoveTarget(*m_Slot, end.Polygon, &onMesh.x);
    *m_HasPath = true;
    return true;
}

void NavigationAgent::ResetPath() {
    Stop();
}

// Works off the mesh as well. Clearing the three velocities halts the agent at once; otherwise the
// crowd would slow it down within its acceleration.
void NavigationAgent::Stop() {
    *m_HasPath = false;
    *m_Velocity = Vector3(0);
    *m_StalledFrames = 0;
    if (!IsOnMesh()) return;
    dtCrowd& crowd = Ground().Crowd();
    crowd.resetMoveTarget(*m_Slot);
    dtCrowdAgent& self = *crowd.getEditableAgent(*m_Slot);
    dtVset(self.vel, 0, 0, 0);
    dtVset(self.dvel, 0, 0, 0);
    dtVset(self.nvel, 0, 0, 0);
}

bool NavigationAgent::Warp(Vector3 point) {
    // The path is dropped before boarding, or Board would ask for the old destination from the new
    // place.
    Stop();
    Leave();
    const Vector3 was = Owner().Position();
    Owner().SetPosition(point);
    if (!Board()) {
        Owner().SetPosition(was);
        Report(fmt::format("{} cannot be put at {}: it is off the navigation mesh", Name(), ToText(point)));
        return false;
    }
    return true;
}

float NavigationAgent::RemainingDistance() const {
    if (!*m_HasPath) return 0;
    if (!IsOnMesh()) return Distance(Owner().Position(), m_Destination);
    const dtCrowdAgent& self = InCrowd();
    Vector3 from = Ground().Grounded(self.npos);
    // Until the crowd has worked out a path there are no corners to follow, so the straight line
    // stands in.
    if (self.targetState != DT_CROWDAGENT_TARGET_VALID || self.ncorners == 0) return Distance(from, m_Destination);
    float distance = 0;
    for (int i = 0; i < self.ncorners; ++i) {
        const Vector3 corner = Ground().Grounded(&self.cornerVerts[i * 3]);
        distance += Distance(from, corner);
        from = corner;
    }
    // Beyond the corners in view, the rest of the way is at least the straight line.
    if (!(self.cornerFlags[self.ncorners - 1] & DT_STRAIGHTPATH_END)) distance += Distance(from, m_Destination);
    return distance;
}

void NavigationAgent::Resync() {
    // The agent sets the height itself; something else may have shoved it across, or put it elsewhere.
    const Vector3 position = Owner().Position();
    const float moved = Length(Vector2(position.x - m_Placed->x, position.z - m_Placed->z));
    if (moved > kFarMove) {
        Leave();
        Board();
        return;
    }
    dtCrowd& crowd = Ground().Crowd();
    if (moved > kMovedByOthers) {
        // Along the ground from where it was, keeping its path and its pace.
        dtCrowdAgent& self = *crowd.getEditableAgent(*m_Slot);
        const Vector3 target = Ground().Lifted(position);
        // Slides along the mesh and stops at its edges, so the object may end short of where it
        // was pushed.
        self.corridor.movePosition(&target.x, &Ground().Query(), crowd.getFilter(self.params.queryFilterType));
        dtVcopy(self.npos, self.corridor.getPos());
        // The walls cached around the old place no longer fit.
        self.boundary.reset();
        *m_Placed = Ground().Grounded(self.npos);
        Owner().SetPosition(*m_Placed);
    }
    // Starts from the present parameters, so only speed and acceleration change; a new Radius or
    // Height waits until the agent boards again.
    dtCrowdAgentParams params = InCrowd().params;
    params.maxSpeed = Speed;
    params.maxAcceleration = Acceleration;
    crowd.updateAgentParameters(*m_Slot, &params);
}

void NavigationAgent::Follow(float seconds) {
    if (!IsOnMesh()) return;
    const dtCrowdAgent& self = InCrowd();
    if (*m_HasPath) {
        if (self.targetState == DT_CROWDAGENT_TARGET_FAILED) {
            Stop();
            Report(fmt::format("{} has lost its path to {}", Name(), ToText(m_Destination)));
        } else if (self.targetState == DT_CROWDAGENT_TARGET_VALID && HasArrived(Length(FromArray(self.vel)))) {
            Stop();
        } else {
            *m_Velocity = FromArray(self.vel);
        }
    }
    // Copied without a path too, since the crowd can push a standing agent aside.
    const Vector3 position = Ground().Grounded(self.npos);
    Owner().SetPosition(position);
    *m_Placed = position;

    const Vector3 heading(m_Velocity->x, 0, m_Velocity->z);
    if (!UpdateRotation || Length(heading) < 0.1f) return;
    const Vector3 facing(Owner().Forward().x, 0, Owner().Forward().z);
    const float turn = SignedAngle(facing, heading, kUp);
    const float step = AngularSpeed * seconds;
    // With an AngularSpeed of 120 and a frame of 0.02 seconds, the turn is at most 2.4 degrees.
    Owner().TurnAbout(kUp, std::clamp(turn, -step, step));
}

// Counts a frame on each call, so it belongs in the frame step once. With no stopping distance and
// a radius of 0.5, an agent within 0.05 is there at once, and one within 0.55 after ten slow
// frames in a row.
bool NavigationAgent::HasArrived(float speed) {
    const float remaining = RemainingDistance();
    if (remaining <= std::max(StoppingDistance, kArrived)) return true;
    // A destination by a wall can be out of reach by the agent's radius, since agents keep clear of walls: one
    // that has come that near and barely moves any more is there.
    const bool stalled = remaining <= std::max(StoppingDistance, Radius + kArrived) && speed < kStalled;
    *m_StalledFrames = stalled ? *m_StalledFrames + 1 : 0;
    return *m_StalledFrames >= kStalledFrames;
}

// Logs a problem once while it repeats, so a call that fails each frame does not flood the log.
void NavigationAgent::Report(std::string problem) {
    if (problem == *m_LastProblem) return;
    Log::Warning(problem);
    *m_LastProblem = std::move(problem);
}

}
