/*
 * Drives the tower's last hoop, from its setup for the current level to the dunk and the closing
 * effects. The first frame needs both the level manager and GameManager_Brenx in place; it also
 * inserts the pivot that Tremble rocks. A ball in flight is caught, scored and reported in that
 * order, while FinalAction clears the hoop away and sets off the celebration.
 */
#include "games/basketball/hoop_tower/final_hoop.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "framework/settings/vibration_manager.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"

namespace recess::hoop_tower {
namespace {

/// The world height of the hinge that the final hoop rocks on.
constexpr float kPivotHeight = -4;
constexpr Vector3 kRock{0.5f, 0, 0};
constexpr float kRockSeconds = 0.07f;
constexpr float kSparksDelay = 0.5f;

void Play(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void Hide(const Ref<Object>& object) {
    if (object) object->SetActive(false);
}

}

void BehaviourHoopFinal_Brenx::OnFirstFrame() {
    if (normalMode) normalMode->SetActive(true);
    LevelManagerCylindre_Brenx& levels = LevelManagerCylindre_Brenx::Current();
    // The hoops burn from combo level 2 upwards.
    levels.OnFireHoops(GameManager_Brenx::Instance->comboLevel > 1);
    const Vector3 at = Owner().Position();
    // The hinge sits at the hoop's own x and z but at a fixed height, so the hoop swings about a
    // point there and not about its own centre.
    InsertPivot({at.x, kPivotHeight, at.z});
    ShowOnly(listMesh, levels.CurrentLevelIndex);
}

void BehaviourHoopFinal_Brenx::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("BasketBall")) return;
    const Ref<BehaviourBall_Brenx> ball = BehaviourBall_Brenx::InFlight(other);
    if (!ball) return;
    // The flag swallows a single entry and clears itself, so the next ball counts as usual.
    if (noGoal) {
        noGoal = false;
        return;
    }
    Play(particulEffect);
    // Tested after the effect: a ball already counted still sets it off but does not score again.
    if (ball->outofGame) return;
    Catch(*ball);
    Score(*ball, true);
    ReportDunk(*ball);
}

void BehaviourHoopFinal_Brenx::Tremble() {
    if (!pivot) return;
    // Tilts the pivot by half a degree about x, starting from its present angle.
    TweenLocalEuler(*pivot, pivot->LocalEuler() + kRock, kRockSeconds).Ease(Ease::InOutBack).PingPong(1);
}

void BehaviourHoopFinal_Brenx::FinalAction() {
    Hide(poteau);
    Hide(normalMode);
    Hide(let);
    VibrationManager::VibrateSuccess();
    Play(confetisParticule);
    Play(ExploseParticule);
    Play(successParticles);
    // The sparks follow half a second after the burst, with a second vibration of their own.
    CallAfter("LightSparks", kSparksDelay, &BehaviourHoopFinal_Brenx::LightSparks);
}

void BehaviourHoopFinal_Brenx::LightSparks() {
    Play(sparksLeftParticles);
    Play(sparksRightParticles);
    VibrationManager::VibrateSuccess();
}

}
