/*
 * Moves a star from its appearance until a ball takes it. The star turns by way of its parent, the
 * holder, while bobbing, shrinking and drifting act on the star or its model. Spawn starts the
 * swing, resetPos ends it, and Disable sends the star into the ball and destroys it.
 */
#include "games/basketball/hoop_tower/star.h"

#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/bonus_level.h"

namespace recess::hoop_tower {
namespace {

constexpr float kSwingDegrees = 20;
constexpr float kSwingSeconds = 2;
constexpr float kCollectSeconds = 0.2f;
constexpr float kDriftDistance = 20;
constexpr float kDriftSeconds = 10;

/// A slow bob of a random height and pace, each star out of step with the others.
void Bob(Object& model) {
    Generator& random = Random();
    const float height = random.Float(0.1f, 0.2f);
    const float seconds = random.Float(0.4f, 0.7f);
    const float delay = random.Float(0, 0.7f);
    TweenLocalPosition(model, Axis::Y, model.LocalPosition().y + height, seconds)
        .Ease(Ease::InOutSine)
        .PingPong()
        .Delay(delay);
}

}

void BehaviourStar_Brenx::OnFirstFrame() {
    if (comboStar) Bob(Owner());
}

void BehaviourStar_Brenx::OnFrame() {
    if (!comboStar) return;
    const Ref<Object> holder = Owner().Parent();
    const Ref<Camera> camera = Camera::Main();
    if (!holder || !camera) return;
    const Vector3 eye = camera->Owner().Position();
    // The camera's height is replaced by the holder's own, so the holder turns about the vertical
    // and never tilts.
    holder->LookAt({eye.x, holder->Position().y, eye.z});
}

void BehaviourStar_Brenx::Spawn(bool combo) {
    Owner().SetActive(true);
    const Ref<Object> holder = Owner().Parent();
    if (!holder) return;
    rotYBegin = holder->LocalEuler().y;
    // A combo star doesn't swing, as OnFrame turns its holder toward the camera and the two would
    // fight over the angle.
    if (combo) return;
    TweenLocalEuler(*holder, {0, rotYBegin + kSwingDegrees, 0}, 1).OnComplete(this, &BehaviourStar_Brenx::Swing);
}

void BehaviourStar_Brenx::Swing() {
    const Ref<Object> holder = Owner().Parent();
    // Starts from the far end of the first turn, so twice the angle reaches the other side. A
    // holder that began at 30 degrees turns to 50, then swings between 50 and 10.
    indexTween = TweenLocalEuler(*holder, {0, holder->LocalEuler().y - 2 * kSwingDegrees, 0}, kSwingSeconds).PingPong();
}

void BehaviourStar_Brenx::resetPos() {
    CancelTween(indexTween);
    const Ref<Object> holder = Owner().Parent();
    if (!holder) return;
    TweenLocalEuler(*holder, {0, rotYBegin, 0}, 1).OnComplete(this, [this] {
        TweenLocalPosition(Owner(), Axis::Y, Owner().LocalPosition().y + 0.1f, 0.5f).Ease(Ease::InOutSine).PingPong();
    });
}

bool BehaviourStar_Brenx::Disable(Vector3 posBall) {
    // Only the first call gets through, so a second ball can't count the same star or start its
    // tweens again.
    if (m_Taken) return false;
    m_Taken = true;
    Collected = true;
    if (BonusStar) {
        if (const Ref<Object> holder = Owner().Parent()) {
            if (const auto bonus = holder->Find<BonusLevel_Brenx>()) bonus->StarPickUp();
        }
    }
    TweenScale(Owner(), Vector3(0), kCollectSeconds);
    // Runs as long as the shrinking, so the star is destroyed just as it reaches zero size.
    TweenPosition(Owner(), posBall, kCollectSeconds).OnComplete(this, [this] {
        if (ModelGO) ModelGO->SetActive(false);
        Destroy(Owner());
    });
    return true;
}

void BehaviourStar_Brenx::MoveBonusStar() {
    BonusStar = true;
    // The model bobs rather than the star itself, which the drift below moves.
    if (ModelGO) Bob(*ModelGO);
    // 20 units in 10 seconds is 2 units a second toward lower x. A star that nobody takes is
    // destroyed at the end.
    TweenPosition(Owner(), Axis::X, Owner().Position().x - kDriftDistance, kDriftSeconds).ThenDestroy();
}

}
