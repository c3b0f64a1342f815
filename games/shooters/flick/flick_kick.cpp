/*
 * Runs a one-ball kicking game: a drag sets a power from 0 to 1, letting go kicks the ball, and a
 * goal or enough bounces puts it back on its spot. canShoot is the gate that the controls and the
 * ball share: the drag's end shuts it, and the ball's first frame and Restart open it. Score and
 * power reach the labels through the HUD manager, which looks up the gameplay element anew for
 * each update.
 */
#include "games/shooters/flick/flick_kick.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace recess::flick {

void GameManager_Cobel::OnFirstFrame() {
    if (lineRender) lineRender->SetEnabled(false);
    score = 0;
    HUDm->DisplayElement(UI_Types::GamePlay, true, 0, false);
    HUDm->SetScore(0);
}

// Adds to the score rather than replacing it, and stops at the int limits instead of wrapping
// round.
void GameManager_Cobel::SetScore(int scoreToAdd) {
    score = SaturatingAdd(score, scoreToAdd);
    HUDm->SetScore(score);
}

void GameManager_Cobel::DrawVisualisation(Vector3 point) {
    if (!lineRender) return;
    if (!lineRender->IsEnabled()) lineRender->SetEnabled(true);
    lineRender->Points = {ballTrans->Position(), point};
}

void GameManager_Cobel::DisplayVisualisation(bool display) {
    if (lineRender) lineRender->SetEnabled(display);
}

void ManageShooter_Cobel::OnFirstFrame() {
    Owner().Get<Body>().SetKinematic(true);
    manager->canShoot = true;
    manager->manageShoot = *this;
    startingPos = Owner().Position();
    currentRebond = 0;
}

void ManageShooter_Cobel::ShootBall(float magnitude) {
    // At half power the defaults give a directionZ of 15 + 30 * 0.5 = 30 against a height of 100,
    // and a force of 20 + 25 * 0.5 = 32.5, so a harder kick is also a flatter one.
    directionZ = directionZMin + (directionZMax - directionZMin) * magnitude;
    direction = Unit(Owner().Up() * hauteurShoot + Owner().Forward() * directionZ);
    Body& body = Owner().Get<Body>();
    // A kinematic body does not respond to impulses, so this has to come before AddForce.
    body.SetKinematic(false);
    currentForce = minForce + (maxForce - minForce) * magnitude;
    body.AddForce(direction * currentForce, ForceMode::Impulse);
}

void ManageShooter_Cobel::Restart() {
    Body& body = Owner().Get<Body>();
    // Freezes the ball before moving it back. The rotation is reset as well, because ShootBall
    // aims by the ball's own up and forward axes, which tumble in flight.
    body.SetKinematic(true);
    Owner().SetPosition(startingPos).SetRotation(kNoRotation);
    manager->canShoot = true;
    manager->HUDm->SetPower(0);
    currentRebond = 0;
}

void ManageShooter_Cobel::CheckRebond() {
    // With a limit of 3, the third contact since the last restart sends the ball back.
    currentRebond += 1;
    if (currentRebond >= rebondLimit) Restart();
}

void ManageShooter_Cobel::RotateBall(float angle) {
    if (minMaxRot.x != 0 && minMaxRot.y != 0) angle = Clamp(angle, minMaxRot.x, minMaxRot.y);
    Owner().SetRotation(AroundAxis(kUp, angle));
}

void ControlManager_Cobel::OnFrame() {
    if (const auto camera = Camera::Main()) AngleOffset = -camera->Owner().Euler().y;
}

void ControlManager_Cobel::OnDragStart(const PointerEvent& event) {
    if (canShoot) beginDragPosition = event.Position;
}

void ControlManager_Cobel::OnDrag(const PointerEvent& event) {
    if (!canShoot) return;
    const Vector2 offset = event.Position - beginDragPosition;
    const float radians = AngleOffset * kPi / 180;
    const Vector2 turned{offset.x * std::cos(radians) - offset.y * std::sin(radians),
                         offset.x * std::sin(radians) + offset.y * std::cos(radians)};
    currentDrag = -turned;
    // Turning and negating the drag keep its length, so the power depends on how far the finger
    // went and not on the direction: 300 pixels of 600 give 0.5, shown as 50.
    currentDragRatio = Clamp01(Length(currentDrag) / Length(MaxPixelAmplitude));
    HUDm->SetPower(currentDragRatio * 100);
}

void ControlManager_Cobel::OnDragEnd(const PointerEvent&) {
    if (!canShoot) return;
    manageShoot->ShootBall(currentDragRatio);
    canShoot = false;
}

void HUDGamePlay_Cobel::OnCreated() {
    HUDElement::OnCreated();
    if (Registry && !Registry->elements.contains(type)) Registry->registerElement(type, *this);
}

Ref<HUDGamePlay_Cobel> HUDManager_Cobel::GamePlay() const {
    const auto found = elements.find(UI_Types::GamePlay);
    if (found == elements.end() || !found->second) return {};
    // An element of another type casts to null, so callers see an empty reference, as when nothing
    // is registered, and skip the update.
    return Ref<HUDGamePlay_Cobel>(dynamic_cast<HUDGamePlay_Cobel*>(found->second.Get()));
}

void HUDManager_Cobel::SetScore(int score) {
    if (const auto element = GamePlay()) element->SetScore(score);
}

void HUDManager_Cobel::SetPower(float power) {
    if (const auto element = GamePlay()) element->SetPower(static_cast<int>(power));
}

void OutOfBounds_Cobel::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ball")) return;
    const auto ball = contact.Other.Find<ManageShooter_Cobel>();
    if (!ball) return;
    if (rebondOn) {
        ball->CheckRebond();
    } else {
        ball->Restart();
    }
}

void BehaviourTarget_Cobel::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Ball")) return;
    if (effectGoal) effectGoal->Play();
    game->SetScore(1);
    if (const auto ball = other.Owner().FindInParents<ManageShooter_Cobel>()) ball->Restart();
}

}
