/*
 * Hands a mesh and its material to the draw list, sending liquids through a rebuilt mesh first.
 * Mesh and material may be shared, so the methods that give write access replace a shared one with
 * a copy beforehand.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/liquid.h"

namespace recess {

MeshRenderer::MeshRenderer(MeshPtr shape, MaterialPtr material) : Shape(std::move(shape)) {
    SetMaterial(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr shape, Color tint) : MeshRenderer(std::move(shape), MakeMaterial(tint)) {}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    m_Material = material ? std::move(material) : MakeMaterial(kWhite);
}

Material& MeshRenderer::OwnMaterial() {
    if (m_Material.use_count() > 1) m_Material = MakeMaterial(*m_Material);
    return *m_Material;
}

Mesh& MeshRenderer::OwnMesh() {
    // Unlike the material, the mesh may be null; its count of 0 also leads here and yields an
    // empty mesh.
    if (Shape.use_count() != 1) Shape = std::make_shared<Mesh>(Shape ? *Shape : Mesh());
    return *Shape;
}

Bounds MeshRenderer::WorldBounds() const {
    return (Shape ? Shape->CalculateBounds() : Bounds()).Placed(Owner().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    // `DrawLiquid` dereferences the shape without a check of its own and relies on this one.
    if (!Shape) return;
    if (m_Material->Shade == Shading::Liquid) return DrawLiquid(list);
    list.AddMesh(*Shape, *m_Material, Owner().DrawMatrix(), {CastsShadows, ReceivesShadows});
}

void MeshRenderer::DrawLiquid(DrawList& list) {
    FillVessel(*Shape, *m_Material, Owner().DrawMatrix(), *m_Liquid);
    Material look = *m_Material;
    look.Shade = Shading::Surface;
    look.Properties.clear();
    // The filled mesh is already in the world, hence the identity placement.
    list.AddMesh(*m_Liquid, look, Matrix(1), {CastsShadows, ReceivesShadows});
}

}
