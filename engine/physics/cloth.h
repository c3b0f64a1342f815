#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace recess {

namespace physics {
class Fabric;
}

/// Lets the mesh of its object's `MeshRenderer` hang and sway. Spheres push the cloth; it does not push back.
///
/// The renderer gets a mesh of its own; leave it alone. Vertices in the same place move as one, and the
/// edges of the triangles keep their lengths. Keep it to a few hundred vertices.
class Cloth : public Component {
public:
    /// Vertices at or above this local height are fixed to the object.
    float PinnedAbove = 0;
    /// Calms the cloth, as `Body::Drag` does a body.
    float Damping = 2;
    /// The gap kept between the cloth and the spheres.
    float Thickness = 0.03f;
    std::vector<Ref<SphereCollider>> Spheres;

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    /// The mesh as it was given, from which a copy of the cloth starts anew.
    std::shared_ptr<const Mesh> m_RestMesh;
    NotCopied<std::shared_ptr<physics::Fabric>> m_Fabric;
};

}
