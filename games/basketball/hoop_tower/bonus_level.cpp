/*
 * Runs the bonus level, where columns of stars appear at a steady interval and the hoop answers a
 * dunk with effects only. Nothing spawns until InitBonus has been called, which sets the clock and
 * introduces the current ball to the hoop's net. From then on OnFrame compares the time with
 * lastSpawn and calls SpawnStar.
 */
#include "games/basketball/hoop_tower/bonus_level.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/camera/camera_manager.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/star.h"

namespace recess::hoop_tower {

void BehaviourHoopBonus_Brenx::OnFirstFrame() {
    if (scoreHalo) HideHalo(*scoreHalo);
}

void BehaviourHoopBonus_Brenx::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("BasketBall")) return;
    const Ref<BehaviourBall_Brenx> ball = BehaviourBall_Brenx::InFlight(other);
    if (!ball) return;
    Catch(*ball);
    if (confettisParticles) confettisParticles->Play();
    if (scoreHalo) FlashHalo(*scoreHalo);
    if (const Ref<Camera> camera = Camera::Main()) {
        // The shake is looked up on the camera's parent, so a camera without a parent gives none.
        if (const Ref<Object> rig = camera->Owner().Parent()) {
            if (const auto shake = rig->Find<CameraFeedback>()) shake->ScreenshakeHard();
        }
    }
}

void BonusLevel_Brenx::InitBonus() {
    const Ref<GameManager_Brenx> game = GameManager_Brenx::Instance;
    if (hoop && game && game->currentBallRigd) {
        if (const auto collider = game->currentBallRigd->Owner().Find<SphereCollider>())
            hoop->RegisterBallToNet(*collider);
    }
    if (CameraManager::Instance) CameraManager::Instance->SetCameraEnabled(0, true);
    startLevel = true;
    // Counting from now puts the first column one interval after the start, not on the first
    // frame.
    lastSpawn = Time::SinceLoad();
}

void BonusLevel_Brenx::OnFrame() {
    if (!startLevel) return;
    const float now = Time::SinceLoad();
    if (now - lastSpawn <= timeBetweenSpawn) return;
    SpawnStar();
    // The present time is stored, not the time the column was due, so a long frame is not made up
    // for: after a stall of 1.6 seconds one column appears, not three.
    lastSpawn = now;
}

void BonusLevel_Brenx::SpawnStar() {
    if (!StarTemplate || !posSpawn) return;
    // Stars are stacked one unit apart, so a spawn point at y = 4 gives stars at 4, 5 and 6.
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = posSpawn->Position() + Vector3(0, static_cast<float>(i), 0);
        BehaviourStar_Brenx& star = Copy(*StarTemplate, at, kNoRotation, Owner());
        // Switched on explicitly, so the template itself can be kept inactive.
        star.Owner().SetActive(true);
        star.MoveBonusStar();
    }
}

}
