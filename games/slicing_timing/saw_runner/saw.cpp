/*
 * Runs the saw forward, steers it to the finger and cuts what it meets. Entering an obstacle's
 * trigger starts sparks, shaking and buzzing, lists it as a running cut and calls the slicer;
 * leaving the last one listed ends the effects. Between the two, isCutting holds the saw on its
 * line. Fury, earned by a long combo, lets it cut killers too. The spawner schedules its own next
 * call, and the camera follows after the saw has moved.
 */
#include "games/slicing_timing/saw_runner/saw.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "framework/input/roles.h"
#include "framework/settings/vibration_manager.h"
#include "games/slicing_timing/common/sparks.h"

namespace recess::slicing_timing {
namespace {

constexpr float kFingerDepth = 9.5f;
constexpr float kBlast = 20;
constexpr float kShakeEvery = 0.1f;
constexpr float kBuzzEvery = 0.07f;
constexpr float kSlowMotion = 0.5f;
constexpr float kSlowMotionSeconds = 1;
constexpr float kBannerOffside = 1500;
constexpr float kBannerSeconds = 0.5f;
constexpr float kBannerHold = 1.5f;

// Killers count as well, because a saw in fury cuts them.
bool IsObstacle(const Object& object) {
    return object.HasTag("Enemy") || object.HasTag("GameOver");
}

}

float MeshSlicer::Blast() const {
    return kBlast;
}

Vector3 MeshSlicer::BlastCentre(const Object&, bool upper) const {
    // One unit below, behind and to one side of the saw, so a push away from it goes up, forward
    // and outward. The upper half is pushed from the right, the lower from the left.
    return PlayerSawController::Instance->Owner().Position() - kUp - kForward + (upper ? kRight : kLeft);
}

void ObstacleBehavior::EnabledCutParticles() {
    if (!cutParticles) return;
    const Object& saw = PlayerSawController::Instance->Owner();
    // Parented to the saw, so that the effect moves with it during the cut.
    myParticles = Copy(*cutParticles, saw.Position(), cutParticles->Rotation(), PlayerSawController::Instance->Owner());
    myParticles->SetActive(true);
}

void ObstacleBehavior::DisabledCutParticles() {
    if (!myParticles) return;
    // Handed back to the obstacle, so that it stays behind for its last second. Clearing the
    // reference makes a second call do nothing.
    myParticles->SetParent(Owner());
    Destroy(myParticles, 1);
    myParticles = {};
}

void PlayerSawController::OnCreated() {
    Instance = this;
}

void PlayerSawController::OnFirstFrame() {
    // The time scale outlives a reload, and a run that ended in slow motion leaves it low.
    Time::SetScale(1);
    body = Owner().Find<Body>();
    currentSpeed = speedSaw;
    currentRotation = rotationSpeed;
    Sparks(false);
    if (furyParticles) furyParticles->EmissionEnabled = false;
    if (Owner().ChildCount() > 0) animBody = Owner().Child(0).Find<Animator>();
}

void PlayerSawController::Sparks(bool on) {
    SwitchSparks(sparkParticles, on);
}

void PlayerSawController::StartSlide(bool slide) {
    isSliding = slide;
    currentRotation = slide ? 2 * rotationSpeed : rotationSpeed;
}

void PlayerSawController::SetPerfectEffect() {
    ++currentCombo;
    // With 10 needed, the eleventh perfect starts fury. Perfects during fury raise the count but
    // do not lengthen the timer.
    if (isFury || currentCombo <= perfectNeededForFury) return;
    isFury = true;
    timerFury = cooldownFury;
    if (furyParticles) furyParticles->EmissionEnabled = true;
    TweenScale(sawModel, Vector3(1.5f), 0.5f).Ease(Ease::OutBounce);
    FuryAnimation(true);
}

void PlayerSawController::FuryAnimation(bool begin) {
    VibrationManager::VibrateWarning();
    if (!begin || !canvasFury || !furyText) return;
    furyText->Owner().SetLocalPosition({kBannerOffside, 0, 0});
    canvasFury->Alpha = 0;
    // Unscaled, so slow motion does not stretch the banner. It fades in for 0.5 s, slides in for
    // 0.5, rests 1.5, slides out for 0.5 and fades for 0.5: 3.5 s in all.
    TweenAlpha(*canvasFury, 1, kBannerSeconds).Unscaled().OnComplete(this, [this] {
        TweenLocalPosition(furyText, Axis::X, 0, kBannerSeconds).Ease(Ease::OutBounce).Unscaled();
        // Queued together with the slide in; the delay of 0.5 + 1.5 keeps the two from moving the
        // text at once.
        TweenLocalPosition(furyText, Axis::X, -kBannerOffside, kBannerSeconds)
            .Ease(Ease::OutSine)
            .Delay(kBannerSeconds + kBannerHold)
            .Unscaled()
            .OnComplete(this, [this] { TweenAlpha(*canvasFury, 0, kBannerSeconds).Unscaled(); });
    });
}

Vector3 PlayerSawController::FingerInWorld() const {
    return Camera::Main()->ScreenToWorld({Input::PointerPosition(), kFingerDepth});
}

void PlayerSawController::OnFrame() {
    // Comes before the death check, so that a dead run can be restarted.
    if (Input::KeyPressed(Key::Escape) || Input::ButtonPressed("Jump")) return ReloadScene();
    if (isDead) return;
    if (isFury) {
        timerFury -= Time::Delta();
        if (timerFury <= 0) {
            currentCombo = 0;
            if (furyParticles) furyParticles->EmissionEnabled = false;
            TweenScale(sawModel, Vector3(1), 0.5f).Ease(Ease::OutBounce).OnComplete(this, [this] { isFury = false; });
        }
    }
    sawModel->SetLocalRotation(sawModel->LocalRotation() * FromEuler({currentRotation * 10 * Time::Delta(), 0, 0}));
    Steer();
}

void PlayerSawController::Steer() {
    targetPosition = Owner().Position();
    if (Input::PointerPressed()) mouseCurrentWorld = targetPosition = FingerInWorld();
    if (Input::PointerHeld()) {
        mouseCurrentWorld = FingerInWorld();
        targetPosition.x = mouseCurrentWorld.x;
        float lean = 0;
        // During a cut the finger has no sideways pull; only the forward step below goes on.
        if (isCutting) {
            targetPosition = Owner().Position();
        } else {
            const float x = Clamp(targetPosition.x, -(maxPosX - 1), maxPosX - 1);
            const Vector3 at = Owner().Position();
            // The share of the gap closed grows with the frame time. At 1/60 s it is 2 * 10 / 60,
            // a third: from 0 toward the limit of 3 the saw moves 1, which is also its lean.
            targetPosition = Lerp(at, Vector3(x, 0, at.z), 2 * slideSpeed * Time::Delta());
            lean = targetPosition.x - at.x;
        }
        if (animBody) animBody->SetFloat("BlendOrientation", lean);
    }
    if (Input::PointerReleased()) targetPosition = Owner().Position();
    Owner().SetPosition(targetPosition + Owner().Forward() * currentSpeed * Time::Delta());
}

void PlayerSawController::OnTriggerEnter(Collider& other) {
    if (isDead) return;
    Object& obstacle = other.Owner();
    if (obstacle.HasTag("GameOver") && !isFury) {
        Time::SetScale(kSlowMotion);
        // Tweens run on scaled time unless told otherwise, so this one second lasts two real ones
        // at half speed.
        TweenValue(Owner(), 0, 1, kSlowMotionSeconds).OnComplete(this, [] { Time::SetScale(1); });
        currentSpeed = 0;
        isDead = true;
        // Death can come in the middle of a cut, whose repeating calls would otherwise run on.
        CancelCalls("ShakeScreenEffect");
        CancelCalls("CuttingVibrationEffect");
        VibrationManager::VibrateFailure();
        sawModel->SetActive(false);
        if (dieParticles) Copy(*dieParticles, Owner().Position(), dieParticles->Rotation(), Owner()).SetActive(true);
        Died.Raise();
        return;
    }
    if (!IsObstacle(obstacle)) return;
    const Ref<ObstacleBehavior> cut = obstacle.Find<ObstacleBehavior>();
    VibrationManager::VibrateLight();
    Sparks(true);
    isCutting = true;
    if (cut) {
        cut->EnabledCutParticles();
        m_BeingCut.push_back(cut);
        MeshSlicer::Instance->crossSectionMaterial = cut->cutMaterial;
    }
    CallEvery("ShakeScreenEffect", 0, kShakeEvery, [] {
        if (const auto rig = Camera::Main()->Owner().Parent()) {
            if (const auto camera = rig->Find<CameraController_Kastu>()) camera->ScreenshakeSoft();
        }
    });
    CallEvery("CuttingVibrationEffect", kBuzzEvery, kBuzzEvery, [] { VibrationManager::VibrateSelection(); });
    MeshSlicer::Instance->TryCut(isFury);
}

void PlayerSawController::OnTriggerExit(Collider& other) {
    Object& obstacle = other.Owner();
    if (!IsObstacle(obstacle)) return;
    // Only a cut that began gets its end: a killer, or what met a dead saw, never started one.
    const Ref<ObstacleBehavior> cut = obstacle.Find<ObstacleBehavior>();
    const auto began = std::ranges::find(m_BeingCut, cut);
    if (!cut || began == m_BeingCut.end()) return;
    m_BeingCut.erase(began);
    cut->DisabledCutParticles();
    if (const auto look = obstacle.Find<MeshRenderer>()) look->SetEnabled(false);
    // With two obstacles overlapping, leaving the first keeps the sparks and the held line until
    // the second is left too.
    if (!m_BeingCut.empty()) return;
    StopCutEffects();
}

void PlayerSawController::StopCutEffects() {
    Sparks(false);
    isCutting = false;
    CancelCalls("ShakeScreenEffect");
    CancelCalls("CuttingVibrationEffect");
}

void ControlManager_Zerpo::OnPress(const PointerEvent& event) {
    if (PlayerSawController::Instance) PlayerSawController::Instance->StartSlide(true);
    SwipeZone::OnPress(event);
}

void ControlManager_Zerpo::OnRelease(const PointerEvent& event) {
    if (PlayerSawController::Instance) PlayerSawController::Instance->StartSlide(false);
    SwipeZone::OnRelease(event);
}

void SpawnerObstacles::OnFirstFrame() {
    // Half the width, as places are drawn to both sides: a scale of 6 gives -3 to 3.
    spawnerSize = spawner->LocalScale().x * 0.5f;
    CallAfter("SpawnObstacle", spawnEverySeconds, [this] { SpawnObstacle(); });
}

void SpawnerObstacles::Place(Object& original, Vector3 offset) const {
    Copy(original, spawner->Position() + offset, original.Rotation(), obstaclesContainer).SetActive(true);
}

void SpawnerObstacles::SpawnObstacle() {
    const int kind = Random().Int(0, 11);
    float next = spawnEverySeconds;
    // Kinds above 7 skip this branch and give one killer; the rest give a column or one cuttable
    // obstacle, by a second draw.
    if (kind <= 7 && Random().Int(0, 3) <= 1) {
        Object& column = *templateAllObstacles[Random().Int(0, 10)];
        const int count = Random().Int(3, 6);
        const float x = Random().Float(-spawnerSize, spawnerSize);
        for (int i = 0; i < count; ++i) Place(column, {x, 0, 3.f * static_cast<float>(i)});
        // A longer column delays the next spawn: four pieces at 0, 3, 6 and 9 add 0.4, so one
        // second becomes 1.4, give or take 0.2.
        next += 0.1f * static_cast<float>(count);
    } else {
        Object& single = *Random().Pick(kind <= 7 ? templateAllObstacles : templateAllIndesctructibles);
        Place(single, {Random().Float(-spawnerSize, spawnerSize), 0, 0});
    }
    CallAfter("SpawnObstacle", Random().Float(next - 0.2f, next + 0.2f), [this] { SpawnObstacle(); });
}

void CameraController_Kastu::OnFirstFrame() {
    defaultLocalPositionCamera = CameraObject().LocalPosition();
    initialOffSet = Owner().Position() - target->Position();
    pivot->SetParent(target, Keep::LocalPose);
    pivot->SetLocalPosition(Vector3(0));
    if (const auto camera = CameraObject().Find<Camera>()) {
        camera->FieldOfView = 120;
        TweenProperty(
            *camera, &Camera::FieldOfView, [](Camera& c, float fov) { c.FieldOfView = fov; }, 80.f, 1)
            .Ease(Ease::OutSine);
    }
}

void CameraController_Kastu::OnLateFrame() {
    const Vector3 at = pivot->Position();
    // Runs after the frame's moves. A saw at x 3, z 20 puts the rig at (0.3, 0, 20) plus the
    // starting offset.
    Owner().SetPosition(Vector3(at.x * 0.1f, 0, at.z) + initialOffSet);
}

void CameraController_Kastu::ScreenshakeSoft() {
    Object& camera = CameraObject();
    CancelTweens(camera);
    // Back to rest first, so that a shake begun during another does not drift the camera. Out and
    // back take 0.05 s each, filling the 0.1 s between shakes.
    camera.SetLocalPosition(defaultLocalPositionCamera);
    TweenLocalPosition(camera, defaultLocalPositionCamera + Vector3(-0.3f, 0.1f, -0.1f), 0.05f)
        .OnComplete(this, [this] { TweenLocalPosition(CameraObject(), defaultLocalPositionCamera, 0.05f); });
}

}
