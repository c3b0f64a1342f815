/*
 * Cuts the mesh of one object along a plane taken from another object's pose, and makes scene
 * objects of the two halves. PlaneSlicer::Slice finds the mesh, carries the world plane into the
 * model's space and leaves the cutting to recess::Slice. The SlicedObject it returns holds both
 * halves with the model's name, pose, material and shadow flags, from which CreateHull builds an
 * object for either side on request.
 */
#include "engine/slicing/plane_slicer.h"

#include <fmt/format.h>

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace recess {

SlicedObject::SlicedObject(SlicedMesh meshes, const Object& source, MaterialPtr look, bool castsShadows,
                           bool receivesShadows)
    : m_Meshes(std::move(meshes)),
      m_Name(source.Name()),
      m_Position(source.Position()),
      m_Rotation(source.Rotation()),
      m_Scale(source.Scale()),
      m_Look(std::move(look)),
      m_CastsShadows(castsShadows),
      m_ReceivesShadows(receivesShadows) {}

Object& SlicedObject::CreateUpperHull(MaterialPtr crossSection) const {
    return CreateHull(m_Meshes.Upper, m_Name + " upper hull", std::move(crossSection));
}

Object& SlicedObject::CreateLowerHull(MaterialPtr crossSection) const {
    return CreateHull(m_Meshes.Lower, m_Name + " lower hull", std::move(crossSection));
}

// Copies the meshes out of the hull, so the same side can be created more than once and each
// object has its own.
Object& SlicedObject::CreateHull(const Hull& hull, std::string name, MaterialPtr crossSection) const {
    Object& object = NewObject(std::move(name)).SetPosition(m_Position).SetRotation(m_Rotation).SetLocalScale(m_Scale);
    auto& surface = object.Add<MeshRenderer>(std::make_shared<Mesh>(hull.Surface), m_Look);
    auto& cap = object.AddChild("Cross Section").Add<MeshRenderer>(std::make_shared<Mesh>(hull.Cap), crossSection);
    for (MeshRenderer* renderer : {&surface, &cap}) {
        renderer->CastsShadows = m_CastsShadows;
        renderer->ReceivesShadows = m_ReceivesShadows;
    }
    return object;
}

Plane PlaneSlicer::WorldPlane() const {
    return Plane::Through(Owner().Position(), Owner().Up());
}

std::optional<SlicedObject> PlaneSlicer::Slice(const Object& target) const {
    const Ref<MeshRenderer> renderer = target.FindInChildren<MeshRenderer>();
    if (!renderer || !renderer->Shape) {
        Log::Warning(fmt::format("Cannot slice {}: it shows no mesh.", target.Name()));
        return std::nullopt;
    }
    // Into the model's own space: points by the inverse placement, the normal by the transposed one.
    const Object& model = renderer->Owner();
    const Plane world = WorldPlane();
    // The normal has unit length, so normal times offset lies on the plane: (0, 1, 0) with offset
    // 2 gives (0, 2, 0).
    const Vector3 point = model.PointToLocal(world.Normal * world.Offset);
    // With a scale of (2, 1, 1) and no rotation, the normal (0.6, 0.8, 0) becomes (1.2, 0.8, 0);
    // Through brings it back to unit length, so distances to the plane stay true lengths in model
    // space.
    const Plane local = Plane::Through(point, glm::transpose(glm::mat3(model.WorldMatrix())) * world.Normal);
    // The qualifier is needed because the member Slice hides the free function.
    auto meshes = recess::Slice(*renderer->Shape, local, target.Name());
    if (!meshes) return std::nullopt;
    return SlicedObject(std::move(*meshes), model, renderer->SharedMaterial(), renderer->CastsShadows,
                        renderer->ReceivesShadows);
}

BoxCollider& AddFittedBox(Object& object) {
    const Ref<MeshRenderer> renderer = object.Find<MeshRenderer>();
    const Bounds box = renderer && renderer->Shape ? renderer->Shape->CalculateBounds() : Bounds();
    return object.Add<BoxCollider>(box.Size(), box.Center());
}

}
