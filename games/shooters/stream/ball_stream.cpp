/*
 * Runs a game of firing a limited stock of balls at targets while a finger is held down. The
 * launcher looks at the press state each frame, copies a ball and shows the new count. A target
 * scores a ball at its first hit and tells it to burst; the bounds destroy what reaches them.
 * Score and count go through the HUD manager, which looks up the gameplay element and does nothing
 * when there is none.
 */
#include "games/shooters/stream/ball_stream.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace recess::stream {
namespace {

constexpr float kSweepEnd = 3;
constexpr float kTurnSpeed = 10;

}

void GameManager_Dremo::OnFirstFrame() {
    score = 0;
    HUDm->DisplayElement(UI_Types::GamePlay, true, 0, false);
    HUDm->SetScore(0);
}

void GameManager_Dremo::EditScore(int points) {
    score = SaturatingAdd(score, points);
    HUDm->SetScore(score);
}

void ManageShoot_Dremo::OnFirstFrame() {
    Owner().LookAt(directionShoot->Position());
    // Worked out once, so moving the aim object later does not change the shots.
    directionShootVector = Unit(directionShoot->Position() - Owner().Position());
    currentCountBall = countBallStart;
    HUDm->SetBallCount(currentCountBall);
    lastShootTime = 0;
}

void ManageShoot_Dremo::OnFrame() {
    // Unscaled time keeps the firing rate the same when game time is slowed.
    if (!Control->fingerDown || Time::Unscaled() - lastShootTime <= timeBetweenShoot) return;
    // With ballSuccess at 0 an empty stock stays empty, and a held finger fires nothing.
    if (currentCountBall == 0) {
        if (ballSuccess > 0) {
            currentCountBall = ballSuccess;
            ballSuccess = 0;
            GM->levelUp();
        }
        return;
    }
    Log::Error("Shoot");
    lastShootTime = Time::Unscaled();
    Object& ball = Copy(*Ball, Owner().Position(), kNoRotation);
    ball.SetActive(true);
    ball.Get<Body>().AddForce(directionShootVector * puissanceShoot, ForceMode::Impulse);
    currentCountBall -= 1;
    HUDm->SetBallCount(currentCountBall);
}

void ControlManager_Dremo::OnPress(const PointerEvent&) {
    fingerDown = true;
    numberFingerOnScreen += 1;
}

void ControlManager_Dremo::OnRelease(const PointerEvent&) {
    // Tested before the count drops, so only the last finger ends the press. With two down, the
    // first release takes 2 to 1 and firing goes on; the second clears the flag.
    if (numberFingerOnScreen == 1) fingerDown = false;
    numberFingerOnScreen -= 1;
}

void HUDGamePlay_Dremo::OnCreated() {
    HUDElement::OnCreated();
    // Takes the slot only if it is free. type and Registry have to be set before this runs.
    if (Registry && !Registry->elements.contains(type)) Registry->registerElement(type, *this);
}

// Empty when nothing is registered or the element is of another class, so callers test the result.
Ref<HUDGamePlay_Dremo> HUDManager_Dremo::GamePlay() const {
    const auto found = elements.find(UI_Types::GamePlay);
    if (found == elements.end() || !found->second) return {};
    return Ref<HUDGamePlay_Dremo>(dynamic_cast<HUDGamePlay_Dremo*>(found->second.Get()));
}

void HUDManager_Dremo::SetScore(int score) {
    if (const auto element = GamePlay()) element->SetScore(score);
}

void HUDManager_Dremo::SetBallCount(int ballCount) {
    if (const auto element = GamePlay()) element->SetCountBall(ballCount);
}

void BehaviourTarget_Dremo::OnFirstFrame() {
    posStart = Owner().Position();
    if (type == typeMovement::RightLeft || type == typeMovement::Both) SweepTo(kSweepEnd, timeforHalfWay);
}

void BehaviourTarget_Dremo::SweepTo(float x, float seconds) {
    TweenValue(Owner(), Owner().Position().x, x, seconds).OnUpdate(*this, [this](float t) { UpdatePos(t); });
}

// The way back starts only if the tween's last value is exactly the end. From the middle, the
// first leg covers 3 units in 1.5 seconds and a full leg 6 in 3, the same average speed.
void BehaviourTarget_Dremo::UpdatePos(float t) {
    Owner().SetPosition({t, posStart.y, posStart.z});
    if (t == kSweepEnd) {
        SweepTo(-kSweepEnd, 2 * timeforHalfWay);
    } else if (t == -kSweepEnd) {
        SweepTo(kSweepEnd, 2 * timeforHalfWay);
    }
}

void BehaviourTarget_Dremo::OnFrame() {
    if (type == typeMovement::Rotation || type == typeMovement::Both)
        Owner().TurnAbout(kUp, kTurnSpeed * Time::Delta());
}

void BehaviourTarget_Dremo::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ball")) return;
    const auto ball = contact.Other.Find<BehaviourBall_Dremo>();
    // A ball that is already bursting does not score again.
    if (!ball || ball->destroy) return;
    GM->EditScore(1);
    ball->Touch();
}

// Hides the ball and stops it colliding but keeps the object, so the burst can play out; OnFrame
// then removes it.
void BehaviourBall_Dremo::Touch() {
    if (mesh) mesh->SetActive(false);
    Owner().Get<Body>().SetKinematic(true);
    if (const auto collider = Owner().Find<Collider>()) collider->SetEnabled(false);
    if (exploseBall) exploseBall->Play();
    destroy = true;
}

void BehaviourBall_Dremo::OnFrame() {
    if (destroy && (!exploseBall || !exploseBall->IsAlive())) Destroy(Owner());
}

void BehaviourObstacle_Dremo::OnFrame() {
    // The sign of speedRot sets the direction of the turn.
    Owner().TurnAbout(Owner().Forward(), speedRot * Time::Delta());
}

void OutOfBounds_Dremo::OnContactEnter(const Contact& contact) {
    Destroy(contact.Other);
}

void OutOfBounds_Dremo::OnTriggerEnter(Collider& other) {
    Destroy(other.Owner());
}

}
