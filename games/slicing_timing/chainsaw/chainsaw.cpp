/*
 * Drives a chainsaw that rolls along a road while the pointer is held, or hops between islands by
 * taps or by charging. The frame handler picks one of these three ways of control. In the hopping
 * ones, `pressed` and `isMoving` shut out new input until `Arrive` clears them. Triggers are
 * sorted by tag into a cut, a death or the finish; the last two both set `isDead`, after which a
 * press reloads the scene. The smaller classes spawn enemies and obstacles, show cut particles and
 * scatter what is left at the end.
 */
#include "games/slicing_timing/chainsaw/chainsaw.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/motion/tween_components.h"
#include "framework/settings/vibration_manager.h"
#include "games/slicing_timing/common/out_of_sight.h"
#include "games/slicing_timing/common/sparks.h"

namespace recess::slicing_timing {
namespace {

constexpr float kBlast = 10;
constexpr float kFastSpin = 3;
constexpr float kBuzzEvery = 0.08f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSecondsPerUnit = 0.05f;
constexpr float kFullCharge = 1;
// A hop lasts this long minus the charge, so more charge means a faster hop.
constexpr float kLongestHop = 2;
constexpr float kChargeSlowMotion = 0.5f;
constexpr float kHopSlowMotion = 0.6f;
constexpr float kChargeTilt = -20;
constexpr float kGhostSeconds = 1.3f;
constexpr float kTiltBackSeconds = 0.2f;
constexpr float kSinkDepth = 5;
constexpr float kSinkSeconds = 1;
constexpr float kCutSeconds = 0.5f;
constexpr Vector3 kHolderShake{0.1f, 0.08f, 0.05f};
constexpr float kHolderShakeSeconds = 0.05f;
constexpr Vector3 kCameraShake{-0.3f, 0.1f, -0.1f};
constexpr float kCameraShakeSeconds = 0.05f;
constexpr float kThrow = 500;
constexpr float kThrowRadius = 20;
constexpr float kObstacleHeight = 1.8f;
constexpr float kVariationMoveRange = 0.2f;
constexpr float kVariationSpawnRange = 0.1f;

// The copy takes its place from `at` and its rotation from the original, and becomes a child of
// `at`, so it moves along with it.
Object& Spawn(Object& original, Object& at) {
    return Copy(original, at.Position(), original.Rotation(), at).SetActive(true);
}

// Works down through the children; tweens on `parent` itself are left running.
void StopAll(Object& parent) {
    for (const Ref<Object>& child : parent.Children()) {
        CancelTweens(child);
        StopAll(*child);
    }
}

/// Sinks a part of an island under the water and then switches it off.
void Sink(Object& island) {
    // Sinks the first child only. The island object stays in place, so its position can still be
    // read as a target for hops.
    if (island.ChildCount() == 0) return;
    Object& part = island.Child(0);
    // Off at once, so nothing touches the part while it goes down.
    if (const auto collider = part.Find<Collider>()) collider->SetEnabled(false);
    TweenLocalPosition(part, Axis::Y, part.LocalPosition().y - kSinkDepth, kSinkSeconds).ThenDeactivate();
}

}

float MeshSlicer_Zerpo::Blast() const {
    return kBlast;
}

Vector3 MeshSlicer_Zerpo::BlastCentre(const Object& obstacle, bool upper) const {
    // The upper half is pushed from the right and the lower one from the left, both from below, so
    // they fly apart. For an obstacle at (0, 2, 0) the centres are (1, 1, 0) and (-1, 1, 0).
    return obstacle.Position() - kUp + (upper ? kRight : kLeft);
}

void MeshSlicer_Zerpo::Finish(Object& obstacle, Object& lower, Object& upper) {
    // The whole obstacle must not be touched again once its halves have replaced it.
    if (const auto collider = obstacle.Find<Collider>()) collider->SetEnabled(false);
    // Nothing removes what stays on an island, so the halves go of themselves once out of sight.
    lower.Add<GoneOutOfSight>();
    upper.Add<GoneOutOfSight>();
}

void PlayerChainSawController::OnFirstFrame() {
    // The time scale outlives a reload, and a run may have ended in slow motion.
    Time::SetScale(1);
    body = Owner().Find<Body>();
    currentRotation = rotationSpeed;
    // The rest positions of camera and holder are taken before the first shake. Later code snaps
    // back to them after cancelling a tween midway.
    if (const auto camera = Camera::Main()) defaultLocalPositionCamera = camera->Owner().LocalPosition();
    initialBodyPos = Holder().LocalPosition();
    Sparks(false);
    // The hopping modes take no press while `isMoving` is set, so this is what opens them for
    // input.
    TweenValue(Owner(), 0, 1, kSettleSeconds).OnComplete(this, [this] { isMoving = false; });
}

void PlayerChainSawController::OnFrame() {
    if (Input::KeyPressed(Key::Escape) || Input::ButtonPressed("Jump")) return ReloadScene();
    // Also true after a win, since `Finish` sets the same flag.
    if (isDead) {
        if (Input::PointerPressed()) ReloadScene();
        return;
    }
    // Holding wins if both flags are set, and driving is what remains when neither is.
    if (isHoldingControl) {
        ChargeAndHop();
    } else if (isTapingControl) {
        HopOnTap();
    } else {
        DriveWhileHeld();
    }
    chainsawModel->Turn({currentRotation * 10 * Time::Delta(), 0, 0});
}

void PlayerChainSawController::DriveWhileHeld() {
    if (Input::PointerPressed()) {
        // Started under a name, so that the release can cancel the repeating call.
        CallEvery("CuttingVibrationEffect", 0, kBuzzEvery, [this] { CuttingVibrationEffect(); });
        ShakeHolder();
    }
    if (Input::PointerReleased()) {
        CancelCalls("CuttingVibrationEffect");
        CancelTweens(Holder());
        // The cancelled shake may have stopped off centre, so the holder is put back by hand.
        Holder().SetLocalPosition(initialBodyPos);
    }
    if (Input::PointerHeld()) {
        currentRotation = kFastSpin * rotationSpeed;
        Owner().SetPosition(Owner().Position() + Owner().Forward() * moveSpeed * Time::Delta());
    } else {
        currentRotation = rotationSpeed;
    }
}

// `id` isn't checked here. Callers clamp it or compare it with `LastIsland()` first.
float PlayerChainSawController::IslandZ(int id) const {
    return allIslands[static_cast<std::size_t>(id)]->Position().z;
}

void PlayerChainSawController::HopOnTap() {
    if (!Input::PointerPressed() || isMoving || pressed) return;
    // On the last island there is nowhere to hop to.
    if (currentIslandID >= LastIsland()) return;
    pressed = true;
    currentRotation = kFastSpin * rotationSpeed;
    // Turns the distance into a charge that makes `MoveToNextIsland` take 0.05 seconds per unit. A
    // gap of 30 gives 2 - 1.5 = 0.5, and the hop then lasts 2 - 0.5 = 1.5 seconds. Must be worked
    // out before `currentIslandID` moves on.
    chargingChainsaw = kLongestHop - kSecondsPerUnit * (IslandZ(currentIslandID + 1) - IslandZ(currentIslandID));
    CancelTweens(Holder());
    ShakeHolder();
    isMoving = true;
    ++currentIslandID;
    MoveToNextIsland(currentIslandID);
}

// A press starts the charge, holding builds it up and the release turns it into a hop. `pressed`
// links the three steps, so a release without its press does nothing.
void PlayerChainSawController::ChargeAndHop() {
    if (isMoving) return;
    if (Input::PointerPressed() && !pressed) {
        CallEvery("CuttingVibrationEffect", 0, kBuzzEvery, [this] { CuttingVibrationEffect(); });
        pressed = true;
        chargingChainsaw = 0;
        currentRotation = kFastSpin * rotationSpeed;
        TweenLocalEuler(Holder(), Axis::X, kChargeTilt, kFullCharge).Ease(Ease::InSine);
        // The ghost heads for the island that a full charge would reach.
        MovePredictGhost(currentIslandID + 2);
    }
    if (Input::PointerHeld() && pressed) {
        chargingChainsaw += Time::Delta();
        // The test for a scale of 1 makes the slow motion start once and not again in each frame.
        if (chargingChainsaw > kFullCharge && Time::Scale() == 1) Time::SetScale(kChargeSlowMotion);
    }
    if (Input::PointerReleased() && pressed) {
        Time::SetScale(kHopSlowMotion);
        CancelTweens(Holder());
        ShakeHolder();
        // A charge of 0.4 aims one island ahead and takes 1.6 seconds. A full one aims two ahead
        // and takes 1 second.
        int aim = currentIslandID + 1;
        if (chargingChainsaw >= kFullCharge) {
            // Without this cap, holding on would shorten the hop further, and a charge above 2
            // would make its duration negative.
            chargingChainsaw = kFullCharge;
            aim = currentIslandID + 2;
        }
        currentIslandID = aim;
        isMoving = true;
        MoveToNextIsland(currentIslandID);
    }
}

void PlayerChainSawController::ShakeHolder() {
    // The drive and the hops end this by cancelling the holder's tweens and setting
    // `initialBodyPos` again.
    TweenLocalPosition(Holder(), kHolderShake, kHolderShakeSeconds).PingPong(0).Ease(Ease::Shake);
}

void PlayerChainSawController::MovePredictGhost(int id) {
    // An aim beyond the last island falls back to the last one.
    id = std::min(id, LastIsland());
    if (!ghost || id < 0) return;
    CancelTweens(ghost);
    // Starts again from the player at each charge, wherever the last preview ended.
    ghost->SetLocalPosition(Vector3(0)).SetActive(true);
    TweenPosition(ghost, Axis::Z, IslandZ(id), kGhostSeconds).Ease(Ease::OutSine);
}

void PlayerChainSawController::MoveToNextIsland(int id) {
    id = std::min(id, LastIsland());
    if (id < 0) return;
    if (ghost) {
        // Hidden, it must not drift on to where the last charge pointed.
        CancelTweens(ghost);
        ghost->SetActive(false).SetLocalPosition(Vector3(0));
    }
    TweenPosition(Owner(), Axis::Z, IslandZ(id), kLongestHop - chargingChainsaw)
        .Ease(Ease::OutSine)
        .Unscaled(static_cast<bool>(ghost))
        .OnComplete(this, [this, id] { Arrive(id); });
}

// Runs when the hop's tween completes: ends the slow motion and the shake, sinks what was landed
// on and opens the input again.
void PlayerChainSawController::Arrive(int id) {
    Time::SetScale(1);
    CancelTweens(Holder());
    Holder().SetLocalPosition(initialBodyPos);
    currentRotation = rotationSpeed;
    Object& island = *allIslands[static_cast<std::size_t>(id)];
    if (island.ChildCount() > 0) {
        // A full charge passes over an island, which sinks together with the one landed on: a hop
        // from 3 to 5 sinks 4 and 5. The test of `id` keeps the index from going below 0.
        if (chargingChainsaw >= kFullCharge && id > 0) Sink(*allIslands[static_cast<std::size_t>(id - 1)]);
        Sink(island);
    }
    // A tap doesn't tilt the saw, so the next one can be taken at once.
    if (IsTapping()) {
        pressed = isMoving = false;
        return;
    }
    if (ghost) ghost->SetLocalPosition(Vector3(0));
    // Input stays shut until the saw is level again; only then are the charge and the buzzing
    // cleared.
    TweenLocalEuler(Holder(), Axis::X, 0, kTiltBackSeconds).Ease(Ease::InSine).OnComplete(this, [this] {
        chargingChainsaw = 0;
        pressed = isMoving = false;
        CancelCalls("CuttingVibrationEffect");
    });
}

void PlayerChainSawController::Sparks(bool on) {
    isCutting = on;
    SwitchSparks(sparkParticles, on);
}

void PlayerChainSawController::OnTriggerEnter(Collider& other) {
    // Contacts after a death or a win count for nothing, so one run can't end twice.
    if (isDead) return;
    Object& obstacle = other.Owner();
    if (obstacle.HasTag("Enemy")) return Cut(obstacle);
    if (obstacle.HasTag("GameOver")) return Die(other);
    if (obstacle.HasTag("Finish")) Finish();
}

void PlayerChainSawController::Cut(Object& obstacle) {
    VibrationManager::VibrateLight();
    Sparks(true);
    const Ref<ObstacleOnRoadBehavior> cut = obstacle.Find<ObstacleOnRoadBehavior>();
    if (cut) {
        cut->EnabledCutParticles();
        // Set before the cut, so that it is in place when the slicer works. An obstacle without
        // the behaviour leaves the previous material in use.
        MeshSlicer_Zerpo::Instance->crossSectionMaterial = cut->cutMaterial;
    }
    CallAfter("ShakeScreenEffect", 0, [this] { ShakeScreenEffect(); });
    CallAfter("StopCutting", kCutSeconds, [this] { StopCutting(); });
    MeshSlicer_Zerpo::Instance->TryCut(false);
    Sawed.Raise();
}

void PlayerChainSawController::Die(Collider& killer) {
    CancelCalls("CuttingVibrationEffect");
    // Stops a hop where the saw died.
    CancelTweens(Owner());
    CancelTweens(Holder());
    isDead = true;
    // Only the holder is hidden. The owner stays active, because its frame handler still has to
    // wait for the press that reloads, and the particles are its children.
    Holder().SetActive(false);
    if (dieParticles) Spawn(*dieParticles, Owner());
    if (MovingEnemySpawner::Instance) MovingEnemySpawner::Instance->StopSpawn();
    VibrationManager::VibrateFailure();
    if (IsTapping()) {
        // The obstacle turns solid and loose, gets a body if it has none, and is blown away by a
        // push from just below the player.
        killer.SetTrigger(false);
        Object& thrown = killer.Owner();
        Ref<Body> loose = thrown.Find<Body>();
        if (!loose) loose = thrown.Add<Body>();
        loose->SetKinematic(false);
        loose->AddExplosionForce(kThrow, Owner().Position() - kUp, kThrowRadius);
    }
    Died.Raise();
}

void PlayerChainSawController::Finish() {
    if (isTapingControl || isHoldingControl) {
        // The text needs both the manager and its `RichFeedback`; without either, the win goes on
        // silently.
        if (const auto feedback = FeedbackManager::Instance; feedback && feedback->RichFeedback) {
            const Object& text = feedback->RichFeedback->Owner();
            feedback->Show3DFeedbackBouncing("Victory !", text.Position(), Vector3(0), 3, kWhite, 1, text.Parent());
        }
    }
    CancelCalls("CuttingVibrationEffect");
    VibrationManager::VibrateSuccess();
    if (ObstaclesManager::Instance) ObstaclesManager::Instance->ThrowObstaclesOnEndGame();
    moveSpeed = 0;
    // Marks the run as over rather than lost: it stops the controls and lets the next press
    // reload.
    isDead = true;
    CancelTweens(Holder());
    Holder().SetLocalPosition(initialBodyPos);
    if (victoryParticles) Spawn(*victoryParticles, Owner());
    Won.Raise();
}

void PlayerChainSawController::ShakeScreenEffect() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Object& view = camera->Owner();
    CancelTweens(view);
    // A second cut may come in the middle of a shake, so each one starts from the saved position.
    // Out and back take 0.05 seconds each.
    view.SetLocalPosition(defaultLocalPositionCamera);
    TweenLocalPosition(view, defaultLocalPositionCamera + kCameraShake, kCameraShakeSeconds).OnComplete(this, [this] {
        // The camera is looked up again, as it may be gone by the time the first half ends.
        if (const auto camera = Camera::Main()) {
            TweenLocalPosition(camera->Owner(), defaultLocalPositionCamera, kCameraShakeSeconds);
        }
    });
}

void PlayerChainSawController::CuttingVibrationEffect() {
    VibrationManager::VibrateSelection();
}

void PlayerChainSawController::StopCutting() {
    Sparks(false);
}

void MovingEnemySpawner::OnFirstFrame() {
    // Islands are filled once, while the road gets a wave of enemies that keeps repeating.
    if (isIsland) {
        SpawnObstacles();
    } else {
        CallAfter("SpawnEnemy", 0, [this] { SpawnEnemy(); });
    }
}

void MovingEnemySpawner::SpawnEnemy() {
    for (std::size_t i = 0; i < spawnerEnemy.size(); ++i) {
        // Even spawn points send the left template, odd ones the right.
        Object& original = i % 2 == 0 ? *templateLeftEnemy : *templateRightEnemy;
        const Vector3 at = spawnerEnemy[i]->Position() + kRight * static_cast<float>(Random().Int(-4, 4));
        Object& enemy = Copy(original, at, original.Rotation(), enemyContainer);
        if (const auto move = enemy.Find<TweenMove>()) {
            // Varies by a fifth either way, so 5 seconds become 4 to 6. Done before the enemy is
            // switched on, so that its movement starts with the new duration.
            move->AnimationDuration *= Random().Float(1 - kVariationMoveRange, 1 + kVariationMoveRange);
        }
        enemy.SetActive(true);
    }
    // Each wave books the next under the same name, so cancelling that name ends the chain. A
    // `timeToSpawn` of 2 gives waits of 1.8 to 2.2 seconds.
    CallAfter("SpawnEnemy",
              Random().Float((1 - kVariationSpawnRange) * timeToSpawn, (1 + kVariationSpawnRange) * timeToSpawn),
              [this] { SpawnEnemy(); });
}

void MovingEnemySpawner::SpawnObstacles() {
    for (const Ref<Object>& block : FindAllByTag("Block")) {
        Object& original = *Random().Pick(templateObstacles);
        Object& obstacle =
            Copy(original, block->Position() + kUp * kObstacleHeight, original.Rotation(), block).SetActive(true);
        obstacle.Turn({0, 0, static_cast<float>(Random().Int(0, 180))});
    }
}

void MovingEnemySpawner::StopSpawn() {
    // Cancelled before the container is checked, so spawning ends even without one. Enemies
    // already out stay where they are, with their tweens stopped.
    CancelCalls("SpawnEnemy");
    if (!enemyContainer) return;
    StopAll(*enemyContainer);
}

void MovingEnemyBehavior::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("KillZone")) return;
    // Cancelled first, so no tween goes on working on a destroyed object.
    CancelTweens(Owner());
    Destroy(Owner());
}

void ObstacleOnRoadBehavior::EnabledCutParticles() {
    if (!cutParticles || !PlayerChainSawController::Instance) return;
    // Placed at the obstacle but made a child of the player, so the particles travel with the saw.
    // They go after half a second, as long as the sparks of a cut last.
    myParticles =
        Copy(*cutParticles, Owner().Position(), cutParticles->Rotation(), PlayerChainSawController::Instance->Owner());
    myParticles->SetActive(true);
    CallAfter("DisabledCutParticles", kCutSeconds, [this] { DisabledCutParticles(); });
}

void ObstacleOnRoadBehavior::DisabledCutParticles() {
    Destroy(myParticles);
    // Leaves no reference to the destroyed particles.
    myParticles = {};
}

void ObstaclesManager::ThrowObstaclesOnEndGame() {
    Object& area = *spawnerObstaclesFinish;
    if (area.ChildCount() > 0) area.Child(0).SetActive(true);
    const Ref<Object> parent = area.Parent();
    if (!parent) return;
    // The area's scale serves as its size: a width of 8 scatters the enemies from -4 to 4 around
    // its centre.
    const Vector3 size = area.Scale();
    for (const Ref<Object>& child : parent->Children()) {
        // Only siblings of the area that are tagged as enemies are moved, and they take on the
        // area's height.
        if (!child->HasTag("Enemy")) continue;
        child->SetPosition(area.Position() + kRight * Random().Float(-size.x / 2, size.x / 2) +
                           kForward * Random().Float(-size.z / 2, size.z / 2));
    }
}

}
