#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

struct dtCrowdAgent;

namespace recess {

class NavigationMesh;

namespace navigation {
class Walkway;
}

/// Walks its object over the nearest baked `NavigationMesh`, around obstacles and other agents, turning it to face
/// the way it goes. It can be switched on at any time; switched off, it leaves the object where it stands.
///
/// The object's position is the agent's feet. Moving the object by hand puts the agent there, on the mesh: a small
/// move, such as a shove by physics, keeps its pace and path, and a move of more than a unit is a new start.
class NavigationAgent : public Component {
public:
    /// Units a second.
    float Speed = 3.5f;
    /// Units a second, each second.
    float Acceleration = 8;
    /// Degrees a second about the world's up axis.
    float AngularSpeed = 120;
    /// The agent stops once it is this close to its destination, along its path.
    float StoppingDistance = 0;
    /// These two take effect when the agent boards a mesh: when it is switched on, or moved far.
    float Radius = 0.5f;
    float Height = 2;
    /// Whether the agent turns its object toward where it walks.
    bool UpdateRotation = true;

    /// Sets off along a path to `point`. When the point is off the mesh, or the agent is, it logs why, has no path
    /// and answers false. When only part of the way is walkable it goes to the nearest reachable point, which then
    /// becomes its destination.
    bool SetDestination(Vector3 point);
    /// Stops where it is and forgets its path.
    void ResetPath();
    /// Puts the agent at the nearest point of the mesh to `point`, without a path. False when there is none.
    bool Warp(Vector3 point);

    Vector3 Destination() const { return m_Destination; }
    /// True from `SetDestination` until the agent arrives or loses its path.
    bool HasPath() const { return *m_HasPath; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// Exactly zero once the agent has stopped.
    Vector3 Velocity() const { return *m_Velocity; }
    bool IsOnMesh() const { return static_cast<bool>(*m_Surface); }

private:
    friend class NavigationMesh;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// Lets the agents that were switched on before their ground was baked board it now.
    static void BoardAll();
    /// Finds a surface under the agent and joins its crowd. Answers whether it is on one.
    bool Board();
    void Leave();
    /// Copies where the crowd put the agent into the object, after the crowd has moved.
    void Follow(float seconds);
    /// Tells the crowd where the agent's object is, if something else moved it.
    void Resync();
    /// Asks the crowd for a path to the destination.
    bool Request();
    void Stop();
    bool HasArrived(float speed);
    navigation::Walkway& Ground() const;
    const dtCrowdAgent& InCrowd() const;
    void Report(std::string problem);

    Vector3 m_Destination{0};
    NotCopied<bool> m_HasPath;
    NotCopied<Vector3> m_Velocity;
    NotCopied<Ref<NavigationMesh>> m_Surface;
    NotCopied<int> m_Slot;
    /// Where the agent last put its object, to notice moves made by others.
    NotCopied<Vector3> m_Placed;
    NotCopied<int> m_StalledFrames;
    /// The last problem logged, so that a repeat is not logged every frame.
    NotCopied<std::string> m_LastProblem;
};

}
