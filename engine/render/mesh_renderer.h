#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace recess {

/// Shows a mesh. Any number of them share a handful of draw calls.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material);
    MeshRenderer(MeshPtr shape, Color tint);

    /// Shared with copies, and with whoever else holds it. None shows nothing.
    MeshPtr Shape;
    bool CastsShadows = true;
    bool ReceivesShadows = true;

    /// The material, never null. Changing it changes every renderer that shares it.
    const MaterialPtr& SharedMaterial() const { return m_Material; }
    /// Null gives a plain white one.
    void SetMaterial(MaterialPtr material);
    /// The material, copied first if anyone else holds it, so that a change shows on this renderer alone.
    Material& OwnMaterial();
    /// The same for the mesh.
    Mesh& OwnMesh();

    Color Tint() const { return m_Material->Tint; }
    /// Of this renderer alone.
    void SetTint(Color tint) { OwnMaterial().Tint = tint; }

    /// The box around the mesh as it stands in the world.
    Bounds WorldBounds() const;

    void Draw(DrawList& list) override;

private:
    void DrawLiquid(DrawList& list);

    MaterialPtr m_Material = MakeMaterial(kWhite);
    /// What a liquid material shows, in the world, remade for each picture.
    NotCopied<Mesh> m_Liquid;
};

}
