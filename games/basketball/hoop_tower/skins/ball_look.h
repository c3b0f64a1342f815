#pragma once

#include "engine/render/mesh_renderer.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {

/// Holds the look of the ball, which equipping a skin changes. It must be created before the shop.
class VelkorCustomization final : public Component {
public:
    /// What brings the basketball mesh to one unit across.
    static constexpr float kBasketballScale = 4.2f;
    static inline Ref<VelkorCustomization> Instance;

    MaterialPtr BallMaterial;
    bool UseSimpleSphere = false;
    MeshPtr BasketBallMesh, SimpleSphereMesh;
    // Optional templates, for a ball one unit across.
    Ref<Object> OverrideBallModel;
    Ref<Object> currentParticuleEffect;
    Ref<Object> currentTrail;

    MeshPtr CurrentMesh() const { return UseSimpleSphere ? SimpleSphereMesh : BasketBallMesh; }
    Vector3 BallScale() const { return Vector3(OverrideBallModel || UseSimpleSphere ? 1 : kBasketballScale); }

    /// Gives a ball's own renderer the material, mesh and scale, or replaces it by a model below `modelParent`.
    void Dress(MeshRenderer& ball, Object& modelParent, Layer modelLayer) const;

private:
    void OnCreated() override { Instance = this; }
};

/// A ball in play. Each is told when a skin is equipped.
class SkinnedBall {
public:
    virtual void ApplyCustomization() = 0;

protected:
    ~SkinnedBall() = default;
};

/// A ball on a menu or panel that shows the equipped look, without its trail or particles.
class SetModelBall_Brenx final : public Component, public Customizable {
public:
    /// One layer, for the replacement model.
    LayerMask layerToSet = kInterfaceLayer;
    /// Holds both the mesh and the material.
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<Object> OverrideModelParent;

    void ApplyCustomization() override;

private:
    void OnFirstFrame() override;
};

}
