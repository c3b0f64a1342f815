/*
 * Drives simple motion from frame, physics and tween callbacks, and sorts mesh renderers into
 * bands.
 */
#include "framework/motion/motion_scripts.h"

#include "engine/physics/body.h"
#include "engine/render/mesh_renderer.h"

namespace recess {

void RotationScript::OnFirstFrame() {
    if (pingPong) TweenLocalEuler(this, pingPongRotation, pingPongTime).Ease(PingPongEase).PingPong();
}

void RotationScript::OnFrame() {
    // The tween owns the rotation in ping-pong mode, so the spin stays out of it.
    if (!pingPong) Owner().Turn(rotationSpeed * Time::Delta());
}

void TranslationScript::OnPhysicsStep() {
    // Set again on each step, which overrides what gravity or collisions did to it.
    Owner().Get<Body>().SetVelocity(speed);
}

void RotationCompensator::OnCreated() {
    constexpr float kChildRoll = -50;
    if (Owner().ChildCount() > 0) Owner().Child(0).Turn({0, 0, kChildRoll});
    defaultRotation = Owner().Rotation();
}

void MaterialOffset::OnFirstFrame() {
    TweenValue(this, 0, 1, 1).Repeat().OnUpdate(this, &MaterialOffset::Scroll);
}

void MaterialOffset::Scroll(float share) {
    // With a speed of 0.5 the offset runs from 0 to 0.5, then restarts at 0. On a repeating
    // texture, whole-number speeds hide the jump.
    if (MaterialToModify) MaterialToModify->TextureOffset = OffsetSpeed * share;
}

void SetRendererSortingGroupLayer::SetLayerSortingGroup() {
    constexpr int kBand = 1000;
    const auto renderer = Owner().Find<MeshRenderer>();
    if (!renderer) return Log::Error("No Meshrenderer attached : " + Name());
    renderer->SortingOrder = LayerName == "Background" ? -kBand : LayerName == "Foreground" ? kBand : 0;
}

}
