#pragma once

#include "engine/render/mesh_renderer.h"
#include "services/shop/custom_item.h"

// The three kinds of skin, as cells of the shop.
namespace recess::hoop_tower {

/// A whole look: a material or a model, with or without a trail and particles.
class CI_BallMaterial final : public CustomItem {
public:
    /// The cell's two balls, of which at most one shows.
    Ref<MeshRenderer> BallPreview, SpherePreview;
    MaterialPtr _itemMaterial;
    bool _materialNeedsSimpleSphere = false;
    // Optional templates.
    Ref<Object> OverrideModel, trail, particuleEffect;
    /// The ball or model that spins in the cell.
    Ref<Object> currentObj;
    /// The cell's copy of the particle effect.
    Ref<Object> currentParticuleEffect;

    void TakeLook(const ShopItem& description) override;
    void Init() override;
    void ApplyCustomItem() override;
    void updateHiddenMaterial() override;
    Ref<Object> PreviewEffect() const override { return currentParticuleEffect; }
    /// Turns the spinning ball to a three-quarter view.
    void SetRotate();

private:
    /// Shows its price or level, its lock or its tick, from the start.
    void OnFirstFrame() override {
        updateHiddenMaterial();
        ShowState();
    }

    Object& Display() const { return parentObj ? *parentObj : Owner(); }
    MeshRenderer& ShownPreview() const { return *(_materialNeedsSimpleSphere ? SpherePreview : BallPreview); }
    void AddModel();
    void AddEffect();

    Ref<MeshRenderer> _overrideMeshRenderer;
    MaterialPtr _defaultOverrideMaterial;
};

/// A particle effect, added to whatever the ball looks like.
class CI_Particules final : public CustomItem {
public:
    /// The template that the ball gets.
    Ref<Object> particuleEffect;
    /// What the cell shows once it is owned.
    Ref<Object> currentParticuleEffect, BallObj;
    /// What it shows until then.
    Ref<Object> HiddenParticulEffect;
    Ref<Image> ParentPrevious;

    void ApplyCustomItem() override;
    void updateHiddenMaterial() override;

private:
    void OnFirstFrame() override;
};

/// A trail, added to whatever the ball looks like.
class CI_Trails final : public CustomItem {
public:
    Ref<Object> trail;

    void ApplyCustomItem() override;
};

/// Swings a cell's trail round and round.
class RotationTrailShop final : public Component {
    void OnFirstFrame() override;
};

}
