#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/math/vector.h"

namespace recess {

class NavigationAgent;

namespace navigation {
class Walkway;
struct Soup;
struct Spot;
}

/// How a walkable surface is measured out. Lengths are in world units.
struct NavigationSettings {
    /// Walls are kept this far from the walkable area's edge.
    float AgentRadius = 0.5f;
    /// The clearance that a place needs overhead to be walkable.
    float AgentHeight = 2;
    /// The highest step up or down that an agent still takes.
    float MaxClimb = 0.4f;
    /// The steepest walkable slope, in degrees.
    float MaxSlope = 45;
    /// The grid that the colliders are sampled on, across and up.
    float CellSize = 0.2f;
    float CellHeight = 0.1f;
    /// Only colliders on these layers count.
    LayerMask Layers = kAllLayers;
    /// Whether every collider of the scene counts, or only those on this object and below it.
    bool WholeScene = false;
};

/// The ground that agents walk on, baked from the solid colliders that stand still (those on no body, triggers
/// left out): the tops that are flat enough become walkable, and everything else is an obstacle. Once enabled, it
/// bakes when it is first needed (at the latest in the next frame) from the colliders as they stand then, and again
/// on `Bake`.
///
/// A mesh collider is read from the mesh drawn on its object; spheres and capsules count as their bounding boxes.
class NavigationMesh : public Component {
public:
    NavigationSettings Settings;

    /// Bakes from the colliders as they stand now, and puts the agents on it back in place. Answers false, with
    /// a log line, when nothing is walkable; agents then stand still.
    bool Bake();
    bool IsBaked() const;
    /// The nearest walkable point within `reach` of `point`, across and up or down.
    std::optional<Vector3> NearestPoint(Vector3 point, float reach = 1) const;

    /// Moves every live agent for this frame. Run by the engine after the frame steps.
    static void AdvanceAll();

    NavigationMesh();
    NavigationMesh(const NavigationMesh& original);
    ~NavigationMesh() override;

private:
    friend class NavigationAgent;

    void OnEnabled() override;
    void OnDisabled() override;
    /// The live mesh with the nearest walkable point, and that point.
    static NavigationMesh* Under(Vector3 point, float reach, float height, navigation::Spot& spot);
    /// Bakes if it was enabled since and has not baked yet.
    void Prepare() const;
    navigation::Soup Gather() const;
    void Advance(float seconds);
    void Join(NavigationAgent& agent);
    void Leave(NavigationAgent& agent);

    NotCopied<std::unique_ptr<navigation::Walkway>> m_Walkway;
    mutable NotCopied<bool> m_Pending;
    /// The agents in the crowd, by their place in it.
    NotCopied<std::vector<Ref<NavigationAgent>>> m_Agents;
};

}
