/*
 * Builds the fabric on the first physics step that finds a mesh, and copies its knots into the
 * renderer's own mesh on late frames while it moves.
 */
#include "engine/physics/cloth.h"

#include "engine/physics/internal/fabric.h"
#include "engine/render/mesh_renderer.h"

namespace recess {

void Cloth::OnPhysicsStep() {
    if (!*m_Fabric) {
        MeshRenderer& renderer = Owner().Get<MeshRenderer>();
        if (!m_RestMesh) m_RestMesh = renderer.Shape;
        if (!m_RestMesh) return;
        *m_Fabric = std::make_shared<physics::Fabric>(*this, m_RestMesh);
    }
    (*m_Fabric)->Step(Time::Delta());
}

void Cloth::OnLateFrame() {
    if (*m_Fabric && (*m_Fabric)->IsMoving()) (*m_Fabric)->WriteTo(Owner().Get<MeshRenderer>().OwnMesh());
}

}
