#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/render/mesh.h"

namespace recess {

class MeshCollider;
class MeshRenderer;

/// Rolling hills of coherent noise.
struct TerrainNoise {
    int Seed = 0;
    /// Hills per unit of ground, roughly.
    float Frequency = 0.08f;
    /// Layers of ever finer detail, each `Persistence` times as high as the one before; 1 to 30.
    int Octaves = 3;
    float Persistence = 0.5f;
};

/// Ground of flat triangles on a height field, each painted with the colour of a gradient at its height, as low-poly
/// landscapes are. It draws through a `MeshRenderer` on its object and is solid through a concave `MeshCollider`
/// there, which it makes when it is created unless the object has them already. The field lies in the object's own
/// space, centred on its origin, from height 0 to `Height`.
class LowPolyTerrain : public Component {
public:
    /// The extent along x and z.
    Vector2 Size{20, 20};
    /// The cells along x and z; each is cut into two triangles.
    glm::ivec2 Cells{12, 12};
    /// The height of the highest corner that the noise makes, the lowest being at 0; the top of the gradient
    /// stands for it.
    float Height = 2;
    TerrainNoise Noise;
    /// Optional: the heights of the corners of the cells, row after row from the lowest z, each row from the lowest
    /// x; (Cells.x + 1) × (Cells.y + 1) of them. They stand in for the noise.
    std::vector<float> Heights;

    LowPolyTerrain();

    const Gradient& ColorByHeight() const { return m_ColorByHeight; }
    /// Repaints every triangle with the colour at its mean height: the gradient's start at 0, its end at `Height`.
    void SetColorByHeight(Gradient gradient);
    /// Shapes and paints the ground again from the fields above, and gives the collider the new shape.
    void Rebuild();

    /// The height of the ground at a point of the object's own x and z, the nearest edge's outside the field.
    float HeightAt(Vector2 local) const;
    /// What is drawn and collided with, in the object's own space.
    const Mesh& Shape() const;

private:
    void OnCreated() override;

    /// The corner heights, from `Heights` or from the noise.
    std::vector<float> CornerHeights() const;
    float CornerHeight(int x, int z) const;
    Vector3 Corner(int x, int z) const;
    void Paint(Mesh& mesh) const;
    MeshRenderer& Renderer();

    Gradient m_ColorByHeight;
    /// The field as it was last built.
    NotCopied<std::vector<float>> m_Corners;
    NotCopied<glm::ivec2> m_BuiltCells;
    NotCopied<Vector2> m_BuiltSize;
};

}
