/*
 * Shows skins in their shop cells and puts them on the balls when equipped. An item writes its
 * look into the shared VelkorCustomization, then has the balls in the scene dress themselves again
 * from it. CI_BallMaterial replaces the whole look, while particles and trails change one part
 * through Accessorize. In a cell, TakeLook must come before Init, which builds the preview from
 * the copied fields, and Init before updateHiddenMaterial, which needs the model's renderer.
 */
#include "games/basketball/hoop_tower/skins/skin_items.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"

namespace recess::hoop_tower {
namespace {

constexpr float kCellTurnSeconds = 3, kTrailTurnSeconds = 1.5f;
constexpr Vector3 kModelAngles{45, -130, -10};
constexpr float kCellEffectScale = 0.5f;

template <class Ball>
void RedressAll() {
    for (const auto& ball : FindAllInScene<Ball>()) ball->ApplyCustomization();
}

/// Changes one part of the look and leaves the rest.
void Accessorize(Ref<Object> VelkorCustomization::*part, const Ref<Object>& accessory) {
    (*VelkorCustomization::Instance).*part = accessory;
    RedressAll<SkinnedBall>();
    RedressAll<SetModelBall_Brenx>();
}

}

void CI_BallMaterial::TakeLook(const ShopItem& description) {
    _itemMaterial = description.itemMaterial;
    _materialNeedsSimpleSphere = description.MaterialNeedSimpleSphere;
    OverrideModel = description.OverrideModel;
    trail = description.Trail;
    particuleEffect = description.ParticuleEffect;
}

void CI_BallMaterial::Init() {
    for (const auto& preview : {BallPreview, SpherePreview}) {
        // A model replaces both balls, so neither shows when there is one. Otherwise just the ball
        // that suits the material does.
        preview->Owner().SetActive(!OverrideModel && preview == &ShownPreview());
        preview->SetMaterial(_itemMaterial);
    }
    if (OverrideModel) {
        AddModel();
    } else {
        currentObj = ShownPreview().Owner();
    }
    TweenAround(currentObj, Owner().Forward(), 360, kCellTurnSeconds).Repeat();
    if (particuleEffect) AddEffect();
}

void CI_BallMaterial::AddModel() {
    const Object& sphere = SpherePreview->Owner();
    currentObj = Copy(*OverrideModel, Display()).SetActive(true);
    // The model takes the place and size of the sphere preview, because both are made for a ball
    // one unit across; the basketball mesh needs another scale.
    currentObj->SetLocalPosition(sphere.LocalPosition()).SetLocalEuler(kModelAngles).SetLocalScale(sphere.LocalScale());
    _overrideMeshRenderer = currentObj->FindInChildren<MeshRenderer>();
    // Remembered so that updateHiddenMaterial can give the model its own material back once the
    // item is owned.
    if (_overrideMeshRenderer) _defaultOverrideMaterial = _overrideMeshRenderer->SharedMaterial();
}

void CI_BallMaterial::AddEffect() {
    Object& effect = Copy(*particuleEffect, Display().Position(), kNoRotation, Display());
    currentParticuleEffect = effect.SetActive(true).SetLocalScale(kCellEffectScale).SetLayer(kInterfaceLayer);
    if (const auto renderer = effect.Find<Drawable>()) renderer->SortingOrder = 1;
    // In local space the particles already emitted move along with the cell instead of staying
    // behind.
    if (const auto system = effect.Find<ParticleSystem>()) system->Space = ParticleSpace::Local;
}

// Overwrites every part of the look, empty ones too: a skin without a trail or particles removes
// those equipped before it.
void CI_BallMaterial::ApplyCustomItem() {
    VelkorCustomization& look = *VelkorCustomization::Instance;
    look.BallMaterial = _itemMaterial;
    look.UseSimpleSphere = _materialNeedsSimpleSphere;
    look.OverrideBallModel = OverrideModel;
    look.currentTrail = trail;
    look.currentParticuleEffect = particuleEffect;
    RedressAll<SkinnedBall>();
    if (CustomizationManager::Instance) CustomizationManager::Instance->SetMenuBall();
}

void CI_BallMaterial::updateHiddenMaterial() {
    const bool owned = Owned();
    // A locked item is disguised by its group's hidden material if HideObjectLock is set, and
    // otherwise keeps its look under the grissage. With HideObjectLock but no group, it gets
    // neither.
    const bool hidden = !owned && HideObjectLock && ParentGroup;
    if (!OverrideModel) {
        ShownPreview().SetMaterial(hidden ? ParentGroup->HiddenItemMaterial : _itemMaterial);
    } else if (_overrideMeshRenderer) {
        // A model goes back to the material it came with, not to _itemMaterial, which is for the
        // plain balls.
        _overrideMeshRenderer->SetMaterial(hidden ? ParentGroup->HiddenItemMaterial : _defaultOverrideMaterial);
    }
    if (grissage) grissage->SetEnabled(!owned && !HideObjectLock);
}

void CI_BallMaterial::SetRotate() {
    if (currentObj) currentObj->SetEuler({0, 45, 0});
}

void CI_Particules::ApplyCustomItem() {
    Accessorize(&VelkorCustomization::currentParticuleEffect, particuleEffect);
}

void CI_Particules::updateHiddenMaterial() {
    // Swaps two objects, so it does nothing unless both are there; otherwise a cell could end up
    // showing neither.
    if (!HiddenParticulEffect || !currentParticuleEffect) return;
    const bool owned = Owned();
    HiddenParticulEffect->SetActive(!owned);
    currentParticuleEffect->SetActive(owned);
    if (BallObj) BallObj->SetActive(owned);
    if (ParentPrevious) ParentPrevious->SetEnabled(!owned);
}

void CI_Particules::OnFirstFrame() {
    // The look comes first, since the preview of an equipped item is a copy of it.
    updateHiddenMaterial();
    ShowState();
}

// Changes the trail alone, so the ball keeps its material, model and particles.
void CI_Trails::ApplyCustomItem() {
    Accessorize(&VelkorCustomization::currentTrail, trail);
}

void RotationTrailShop::OnFirstFrame() {
    TweenAroundLocal(this, kForward, 360, kTrailTurnSeconds).Repeat();
}

}
