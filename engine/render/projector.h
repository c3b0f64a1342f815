#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/drawable.h"

namespace recess {

/// Lays a soft round spot on the first solid surface along its object's forward axis: a shadow under something in the
/// air, or a mark where it will land. Turn the object to point the axis at the ground. It looks once a frame, after
/// the frame steps, so a spot follows its object without the picture ever moving anything.
class Projector : public Drawable {
public:
    /// Of the spot, in world units.
    float Radius = 0.5f;
    /// Nothing further than this is marked.
    float MaxDistance = 100;
    LayerMask Layers = kAllLayers;
    Color Tint{0, 0, 0, 0.45f};
    /// The share of the radius that takes the full tint; the rest fades out to the edge.
    float Hardness = 0.4f;

    /// The surface under the spot, as of this frame's late steps; empty when there is none in reach.
    const std::optional<RayHit>& Spot() const { return m_Spot; }

    void Draw(DrawList& list) override;

private:
    void OnEnabled() override;
    void OnLateFrame() override;

    std::optional<RayHit> m_Spot;
};

}
