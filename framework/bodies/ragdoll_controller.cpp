/*
 * Hands a character over from animation to physics by switching its bodies' kinematic and gravity
 * flags together. EnableRagdoll has to come before AddForceToRagdoll, since kinematic bodies do
 * not react to an impulse.
 */
#include "framework/bodies/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"

namespace recess {
namespace {

constexpr float kUpwardImpulse = 10;
constexpr float kSidewaysImpulse = 8;

void SetLoose(const Object& root, bool loose) {
    for (const auto& body : root.FindAllInChildren<Body>()) {
        body->SetKinematic(!loose);
        body->UseGravity = loose;
    }
}

}

void RagdollController::EnableRagdoll() {
    // A running animator would go on posing the limbs against the physics.
    Owner().Get<Animator>().SetEnabled(false);
    SetLoose(Owner(), true);
    // Comes after SetLoose, which would free the root again if its search includes it.
    Owner().Get<Body>().SetKinematic(true);
}

void RagdollController::AddForceToRagdoll() {
    const float side = RagdollDirector::Instance->RagdollDirection() == Direction::Left ? 1 : -1;
    const Vector3 impulse = kUp * kUpwardImpulse + Owner().Right() * (side * kSidewaysImpulse);
    for (const auto& body : Owner().FindAllInChildren<Body>()) body->Halt().AddForce(impulse, ForceMode::Impulse);
    SetEnabled(false);
}

void RagdollController::DisableRagdoll() {
    // For an opponent, only bodies from the first child down are fixed again.
    SetLoose(_isOpponent ? Owner().Child(0) : Owner(), false);
}

}
