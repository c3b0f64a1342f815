#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace recess {

class ParticleSystem;

/// Draws the particles of the `ParticleSystem` on its object, as sprites or as small meshes.
class ParticleRenderer : public Drawable {
public:
    /// Each particle is this picture, as wide as its size; without one it is a plain square.
    Sprite Picture;
    /// When set, each particle is this mesh, scaled by its size, instead.
    MeshPtr Shape;
    /// Its tint and blending apply to sprites as well. The tint multiplies the particles' colours.
    Material Look;
    /// A sprite's height over its width.
    float Aspect = 1;
    /// Points each sprite along its path and lengthens it by the way that it covers in this many seconds.
    float Stretch = 0;
    /// Sprites lie across the emitter's axis, like a ripple on the ground, instead of facing the camera.
    bool LiesFlat = false;

    void Draw(DrawList& list) override;

private:
    void DrawMeshes(DrawList& list, const ParticleSystem& system, const Matrix& toWorld) const;
    void DrawSprites(DrawList& list, const ParticleSystem& system, const Matrix& toWorld) const;
};

}
