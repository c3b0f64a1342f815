/*
 * Carries one shot from press to return. A press on the projectile arms the controller, a drag
 * turns the projectile through the manager, and letting go throws it and locks further picks. The
 * lock opens again when a border has sent the projectile home and its return tween has finished,
 * so one shot is in flight at a time. On its way the projectile destroys the rope links and
 * targets it meets.
 */
#include "games/slicing_timing/rope_shot/rope_shot.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace recess::slicing_timing {
namespace {

constexpr float kReturnSeconds = 0.5f;

}

void GameManager_Hulpa::TurnProjectile(Vector3 target) {
    // A zero vector has no direction to turn to, so the last rotation stays.
    if (Length(target) == 0) return;
    projectile->SetRotation(RotationBetween(kUp, Unit(target)));
}

void GameManager_Hulpa::ShootProjectile() {
    const Vector3 up = projectile->Up();
    Log::Error(ToText(up));
    projectile->Get<Body2D>().AddForce(Vector2(up.x, up.y) * forceThrow, ForceMode::Impulse);
}

void ControllerManager_Hulpa::OnFirstFrame() {
    gm = GameManager_Hulpa::Instance();
    canShootAndAim = false;
}

void ControllerManager_Hulpa::OnPress(const PointerEvent& event) {
    if (!CanDrag) return;
    const auto hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(event.Position));
    if (hit) canShootAndAim = hit->Target->Owner().HasTag("Projectile");
}

void ControllerManager_Hulpa::OnDragStart(const PointerEvent& event) {
    if (canShootAndAim) beginDragPosition = Vector3(event.Position, 0);
}

void ControllerManager_Hulpa::OnDrag(const PointerEvent& event) {
    // A finger level with or above the press leaves the last aim standing. Pressed at (200, 300)
    // and dragged to (150, 200), the aim is (50, 100), opposite to the pull.
    if (!canShootAndAim || beginDragPosition.y <= event.Position.y) return;
    target = {beginDragPosition.x - event.Position.x, beginDragPosition.y - event.Position.y, 0};
    gm->TurnProjectile(target);
}

void ControllerManager_Hulpa::Release() {
    // Drag end and release both land here; the first clears the flag, so the second adds no
    // further impulse.
    if (!canShootAndAim) return;
    gm->ShootProjectile();
    CanDrag = false;
    canShootAndAim = false;
}

void Projectile_Hulpa::OnFirstFrame() {
    controlM = ControllerManager_Hulpa::Instance();
    posStart = Owner().Position();
}

void Projectile_Hulpa::ResetPos() {
    rigd->SetVelocity(Vector2(0));
    // Held by the tween alone on its way home, so that nothing it brushes past turns it aside.
    rigd->SetKinematic(true);
    TweenPosition(Owner(), posStart, kReturnSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        rigd->SetKinematic(false);
        if (controlM) controlM->CanDrag = true;
    });
}

void BehaviourRope_Hulpa::OnFrame() {
    // Below a cut the link hangs from nothing: there is no end to follow.
    if (!joint2D || !joint2D->ConnectedBody) return;
    EditCol();
}

void BehaviourRope_Hulpa::EditCol() {
    const Vector3 own = Owner().Position();
    const Vector3 other = joint2D->ConnectedBody->Owner().Position();
    // The edge takes offsets from the link, the line takes world points.
    edgeCol->SetPoints({Vector2(0), Vector2(other.x - own.x, other.y - own.y)});
    lineRender->Points = {own, other};
}

void BehaviourRope_Hulpa::OnTriggerEnter2D(Collider2D& other) {
    if (!other.Owner().HasTag("Projectile")) return;
    Log::Error("Cut Rope");
    Destroy(Owner());
}

void Target_Hulpa::Touched(Object& other) {
    if (!other.HasTag("Projectile")) return;
    // Links cut earlier are empty references here, hence the test.
    for (const Ref<Object>& rope : listRope)
        if (rope) Destroy(rope);
    Destroy(Owner());
}

void EndOfObj::OnContactEnter2D(const Contact2D& contact) {
    if (contact.Other.HasTag("Projectile")) {
        if (const auto projectile = contact.Other.Find<Projectile_Hulpa>()) projectile->ResetPos();
        return;
    }
    Destroy(contact.Other);
}

}
