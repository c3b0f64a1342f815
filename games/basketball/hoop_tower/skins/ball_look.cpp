/*
 * Puts the equipped look on a ball. Dress does the work for a given renderer and model parent, and
 * SetModelBall_Brenx calls it for balls on menus and panels.
 */
#include "games/basketball/hoop_tower/skins/ball_look.h"

namespace recess::hoop_tower {
namespace {

constexpr float kPreviewYaw = 40;

void SetLayerDownFirstChildren(Object& object, Layer layer) {
    object.SetLayer(layer);
    if (object.ChildCount() > 0) SetLayerDownFirstChildren(object.Child(0), layer);
}

}

void VelkorCustomization::Dress(MeshRenderer& ball, Object& modelParent, Layer modelLayer) const {
    ball.SetMaterial(BallMaterial);
    ball.Shape = CurrentMesh();
    ball.Owner().SetLocalScale(BallScale());
    ball.SetEnabled(!OverrideBallModel);
    // Clears the model of the previous skin first, so that dressing a ball again doesn't pile up
    // models.
    DestroyChildren(modelParent);
    if (OverrideBallModel) Copy(*OverrideBallModel, modelParent).SetActive(true).SetLocalPosition(Vector3(0));
    for (const auto& model : modelParent.Children()) SetLayerDownFirstChildren(*model, modelLayer);
}

void SetModelBall_Brenx::OnFirstFrame() {
    Owner().Turn({0, kPreviewYaw, 0});
}

void SetModelBall_Brenx::ApplyCustomization() {
    if (!VelkorCustomization::Instance) return;
    // Turns the one-bit mask into a layer number: bit value 32 gives 5. An empty mask counts as 1
    // and gives layer 0, since log2 of 0 has no finite value.
    const Layer layer{RoundToInt(std::log2(std::max(layerToSet.Bits, 1u)))};
    VelkorCustomization::Instance->Dress(*m_MeshRenderer, *OverrideModelParent, layer);
}

}
