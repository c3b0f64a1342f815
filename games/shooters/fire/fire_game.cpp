/*
 * Plays the fire fighting round: spraying drops at fires on a building, then moving to the next
 * building or ending in a retry or game over. Presses reach the control manager, which sprays each
 * frame and turns drags into aim; drops striking a fire report back to the game manager, which
 * moves on once the last fire is out. The HUD's level countdown runs the other way and calls the
 * game manager at zero. Both sides share the play flags, so each stop clears them and each resume
 * sets them again.
 */
#include "games/shooters/fire/fire_game.h"

#include <algorithm>

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace recess::fire {
namespace {

// Counted over a whole SpawnFire call and not reset by a success, so a crowded wall ends with
// fewer fires instead of looping forever.
constexpr int kMostFailedPlacements = 100;
constexpr float kFireReach = 1;
constexpr float kFireRadius = 0.5f;
constexpr float kAimDistance = 1000;
constexpr float kRestAimDistance = 100;
constexpr float kAimSwing = 0.4f;
constexpr float kHudFade = 0.5f;
constexpr float kAimReturn = 0.5f;

}

void GameManager_Sarvu::OnFirstFrame() {
    ControleM = ControlManager_Sarvu::Instance();
    HUDm = Ref<HUDManager_Sarvu>(dynamic_cast<HUDManager_Sarvu*>(HUDManager::Instance().Get()));
    mainCamera = Camera::Main();
    posStartCamera = mainCamera->Owner().Position();
    // currentImmeuble must be set before the building's own first frame, because that calls
    // SpawnFire, which reads its position and scale.
    currentImmeuble = Copy(*immeubleObj, posFirstBuilding->Position(), kNoRotation);
    currentImmeuble->SetActive(true);
}

void GameManager_Sarvu::StartGame() {
    PartyInProgress = true;
    HUDm->DisplayElement(UI_Types::GamePlay, true, kHudFade, true);
    HUDm->StartTimerGamePlay(timeForALevel);
}

void GameManager_Sarvu::FireWater() {
    // Called every frame while spraying, so this sets the rate. With a gap of 0.02 s and frames of
    // 0.0167 s, every second call fires, about 30 drops a second.
    if (Time::Now() - previousShootTime <= timeShoot) return;
    Object& drop = Copy(*water, canon->Position(), kNoRotation);
    drop.SetActive(true);
    drop.Get<Body>().AddForce(canon->Forward() * puissanceShoot);
    Destroy(drop, waterLifetime);
    previousShootTime = Time::Now();
}

// Only sends the aim back to rest; callers clear isShooting themselves to stop the spray.
void GameManager_Sarvu::EndFire() {
    canon->Get<BehaviourCanon_Sarvu>().ResetPos();
}

void GameManager_Sarvu::RotationCanonForward(Vector3 _forward) {
    // Only the direction of _forward counts: {0, 150, 200} has length 250 and becomes {0, 600,
    // 800}. The point is measured from the world's origin, not from the cannon.
    newForward = Unit(_forward) * kAimDistance;
    canon->Get<BehaviourCanon_Sarvu>().targetAim->SetPosition(newForward);
}

// Runs after the windows are made, since CheckIfCanSpawwn has to find them. Fires left from an
// earlier building or game are removed first.
void GameManager_Sarvu::SpawnFire() {
    for (const auto& fire : listFire) Destroy(fire);
    listFire.clear();
    fireAlive = 0;
    const Bounds bounds = immeubleObj->Get<MeshRenderer>().Shape->CalculateBounds();
    const Vector3 size = bounds.Size() * currentImmeuble->LocalScale();
    // Half extents around the building's centre: a 4 x 8 x 3 mesh at scale 1 gives x from -2 to 2,
    // y from -4 to 4, and fires on the face at z -1.5.
    posZFire = size.z * 0.5f;
    randomPosXFire = {-size.x * 0.5f, size.x * 0.5f};
    randomPosYFire = {-size.y * 0.5f, size.y * 0.5f};
    int failures = 0;
    while (Count(listFire) < maxFire && failures < kMostFailedPlacements) {
        const Vector3 p =
            currentImmeuble->Position() + Vector3(Random().Float(randomPosXFire.x, randomPosXFire.y),
                                                  Random().Float(randomPosYFire.x, randomPosYFire.y), -posZFire);
        if (!CheckIfCanSpawwn(p)) {
            ++failures;
            continue;
        }
        Object& fire = Copy(*fireObj, p, kNoRotation);
        fire.SetActive(true);
        listFire.emplace_back(fire);
        fireAlive += 1;
    }
}

// A spot is refused if one collider there belongs to an open window or another fire. Closed
// windows, balconies and the bare wall do not block, and a spot touching nothing passes.
bool GameManager_Sarvu::CheckIfCanSpawwn(Vector3 pos) {
    hitCol = Physics::OverlapCapsule(pos, pos + Vector3(0, kFireReach, 0), kFireRadius);
    return std::ranges::none_of(hitCol, [](const Ref<Collider>& collider) {
        if (const auto window = collider->Owner().FindInParents<BehaviourWindows_Sarvu>())
            return window->type == typeWindows::open;
        return static_cast<bool>(collider->Owner().FindInParents<FireBehaviour_Sarvu>());
    });
}

void GameManager_Sarvu::FireShutDown(Object& obj) {
    // After time runs out a fire stays listed and keeps its drop count, so a retry still has it to
    // clear.
    if (!PartyInProgress) return;
    const auto found = std::ranges::find(listFire, Ref<Object>(obj));
    // A fire already taken off the list must not lower fireAlive twice, or the level would end
    // early.
    if (found == listFire.end()) return;
    listFire.erase(found);
    fireAlive -= 1;
    Destroy(obj);
    if (fireAlive <= 0) NextLevel();
}

// The old building stays until TravelEnd so that it is still there while the camera slides away.
// PartyInProgress stays true; canPlay is what blocks input on the way.
void GameManager_Sarvu::NextLevel() {
    immeubleToDelete = currentImmeuble;
    currentImmeuble =
        Copy(*immeubleObj, immeubleToDelete->Position() + Vector3(distanceBetweenImmeuble, 0, 0), kNoRotation);
    currentImmeuble->SetActive(true);
    ControleM->EndLevel();
    EndFire();
    TweenPosition(mainCamera->Owner(), mainCamera->Owner().Position() + Vector3(distanceBetweenImmeuble, 0, 0),
                  timeBetweenImmeuble)
        .Ease(Ease::InOutSine);
    // Without this the countdown could run out during the travel and offer a retry.
    HUDm->StopTimerGamePlay();
    CallAfter("TravelEnd", timeBetweenImmeuble, &GameManager_Sarvu::TravelEnd);
}

void GameManager_Sarvu::TravelEnd() {
    HUDm->StartTimerGamePlay(timeForALevel);
    Destroy(immeubleToDelete);
    ControleM->canPlay = true;
}

// Called when the level countdown reaches zero. The first time in a game it spends the retry and
// shows the offer; the next time it goes straight to GameOver, which restores the retry for the
// following game.
void GameManager_Sarvu::CheckRetry() {
    PartyInProgress = false;
    ControleM->canPlay = ControleM->canDrag = ControleM->isShooting = false;
    EndFire();
    if (!canRetry) {
        GameOver();
        return;
    }
    canRetry = false;
    HUDm->DisplayElement(UI_Types::Retry, true, kHudFade, true);
    HUDm->StartTimerRetry(timerRetry);
}

// Gives a full new countdown on the same building with its remaining fires. canRetry stays false,
// so the next timeout ends the game.
void GameManager_Sarvu::ResumeAfterRetry() {
    PartyInProgress = true;
    ControleM->canPlay = true;
    HUDm->DisplayElement(UI_Types::GamePlay, true, kHudFade, true);
    HUDm->StartTimerGamePlay(timeForALevel);
}

void GameManager_Sarvu::GameOver() {
    canRetry = true;
    HUDm->DisplayElement(UI_Types::GameOver, true, kHudFade, true);
}

void GameManager_Sarvu::RestartGame() {
    // A camera move still running would pull the camera away from its start again.
    CancelTweens(mainCamera->Owner());
    mainCamera->Owner().SetPosition(posStartCamera);
    Destroy(currentImmeuble);
    if (immeubleToDelete) Destroy(immeubleToDelete);
    currentImmeuble = Copy(*immeubleObj, posFirstBuilding->Position(), kNoRotation);
    currentImmeuble->SetActive(true);
    ControleM->canPlay = true;
    // Makes the next press call StartGame again.
    ControleM->startGame = false;
    HUDm->DisplayElement(UI_Types::Menu, true, kHudFade, true);
}

void BuildingManager_Sarvu::OnFirstFrame() {
    CreateBuilding();
    GameManager_Sarvu::Instance()->SpawnFire();
}

void BuildingManager_Sarvu::CreateBuilding() {
    if (nbStairs <= 0 || listPossibleWindows.empty()) return;
    // Whole division: 13 slots on 4 floors give 3 a floor, and the last slot stays empty. Floor 2,
    // k 1 is slot 7.
    const int perFloor = Count(windowsPos) / nbStairs;
    for (int floor = 0; floor < nbStairs; ++floor) {
        for (int k = 0; k < perFloor; ++k) {
            Object& slot = *windowsPos[floor * perFloor + k];
            randomValue = Random().Int(0, Count(listPossibleWindows));
            Copy(*listPossibleWindows[randomValue].obj, slot.Position(), kNoRotation, slot).SetActive(true);
        }
    }
}

void FireBehaviour_Sarvu::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Water")) return;
    currentCounterWater += 1;
    // At least as many as needed: drops that came after a level ended still count when it is taken up again.
    if (currentCounterWater >= waterNeeded) GameManager_Sarvu::Instance()->FireShutDown(Owner());
    isWate = true;
    // Restarts the wait, so the fire starts recovering 2 s after the latest drop, not the first.
    CancelCalls("StopWait");
    CallAfter("StopWait", 2, &FireBehaviour_Sarvu::StopWait);
    Destroy(other.Owner());
}

// Loses one drop about every second once dry. With 10 drops and the last at 5 s, the wait ends at
// 7 s, the count falls to 9 at once and to 8 just after 8 s.
void FireBehaviour_Sarvu::OnFrame() {
    if (currentCounterWater > 0 && !isWate && Time::Now() - lastTime > 1) {
        currentCounterWater -= 1;
        lastTime = Time::Now();
    }
}

void BehaviourCanon_Sarvu::OnFirstFrame() {
    posStart = Owner().Forward() * kRestAimDistance;
    targetAim->SetPosition(posStart);
}

void BehaviourCanon_Sarvu::OnFrame() {
    Owner().LookAt(targetAim->Position());
}

void BehaviourCanon_Sarvu::ResetPos() {
    // x is taken from the cannon because it travels along the street; the starting x would turn it
    // sideways at later buildings.
    TweenPosition(targetAim, {Owner().Position().x, posStart.y, posStart.z}, kAimReturn);
}

void ControlManager_Sarvu::OnFirstFrame() {
    gm = GameManager_Sarvu::Instance();
}

void ControlManager_Sarvu::OnFrame() {
    if (isShooting) gm->FireWater();
}

// The press that starts the game can also grab the cannon, as the ray is cast either way.
void ControlManager_Sarvu::OnPress(const PointerEvent& event) {
    if (!canPlay) return;
    if (!startGame) {
        startGame = true;
        gm->StartGame();
    }
    const auto hit = Physics::CastRay(Camera::Main()->ScreenPointToRay(event.Position));
    if (hit && hit->Target->Owner().FindInParents<BehaviourCanon_Sarvu>()) {
        isShooting = canDrag = true;
        // The aim's way back to rest would otherwise undo this drag.
        CancelTweens(gm->canon);
        CancelTweens(gm->canon->Get<BehaviourCanon_Sarvu>().targetAim);
    }
}

void ControlManager_Sarvu::OnDragStart(const PointerEvent& event) {
    if (canDrag && canPlay) beginDragPosition = event.Position;
}

// Works like a slingshot: the aim swings opposite to the drag in x, and rises only while the
// pointer's y is below its start. From (500, 800) to (400, 700) the drag is (100, 100), giving x
// 40 and y 100. At the default limits, 200 sideways would give 80 and is held at 60.
void ControlManager_Sarvu::OnDrag(const PointerEvent& event) {
    if (!canDrag || !canPlay) return;
    float x = 0, y = 0;
    if (beginDragPosition.y > event.Position.y) {
        currentDrag = beginDragPosition - event.Position;
        x = Clamp(kAimSwing * currentDrag.x, limitXpos.x, limitXpos.y);
        y = Clamp(currentDrag.y, 0.f, LimitYHigh);
    } else {
        currentDrag = event.Position - beginDragPosition;
        x = Clamp(-kAimSwing * currentDrag.x, limitXpos.x, limitXpos.y);
    }
    gm->RotationCanonForward({x, y, 200});
}

void ControlManager_Sarvu::OnRelease(const PointerEvent&) {
    // EndLevel and CheckRetry have already cleared the flags and reset the aim when they block
    // input.
    if (!canPlay) return;
    canDrag = isShooting = false;
    gm->EndFire();
}

void ControlManager_Sarvu::EndLevel() {
    canPlay = canDrag = isShooting = false;
    gm->EndFire();
}

void HUD_GamePlay_Sarvu::StartTimerGamePlay(float timer) {
    // Keeps a single countdown running; two would both write the ring and both call CheckRetry.
    if (idTween != kNoTween) StopTimerGamePlay();
    idTween = TweenValue(Owner(), 1, 0, timer).OnUpdate(*this, [this](float t) { UpdateTimer(t); });
}

void HUD_GamePlay_Sarvu::UpdateTimer(float t) {
    fillImage->FillAmount = t;
    if (t <= 0) {
        // Cleared before CheckRetry, so a later start does not try to cancel a tween that has
        // finished.
        idTween = kNoTween;
        GameManager_Sarvu::Instance()->CheckRetry();
    }
}

void HUD_GamePlay_Sarvu::StopTimerGamePlay() {
    CancelTween(idTween);
    idTween = kNoTween;
    fillImage->FillAmount = 1;
}

void HUD_Retry_Sarvu::StartTimerRetry(float _time) {
    imageFill->FillAmount = 1;
    TweenValue(Owner(), 1, 0, _time).OnUpdate(*this, [this](float t) { UpdateTimer(t); });
}

void HUD_Retry_Sarvu::UpdateTimer(float t) {
    imageFill->FillAmount = t;
    if (t <= 0) GameManager_Sarvu::Instance()->GameOver();
}

void HUD_Retry_Sarvu::StopTimerRetry() {
    CancelTweens(Owner());
}

void HUD_Retry_Sarvu::Retry() {
    // Must come first, or the offer's countdown would still reach zero and call GameOver during
    // the resumed level.
    StopTimerRetry();
    Log::Error("Continue");
    GameManager_Sarvu::Instance()->ResumeAfterRetry();
}

void HUD_GameOver_Sarvu::OnTap(const PointerEvent&) {
    GameManager_Sarvu::Instance()->RestartGame();
}

// Empty when the key is missing, its element is gone or it is of another type; the timer calls
// below then do nothing.
template <class Element>
Ref<Element> HUDManager_Sarvu::Registered(UI_Types key) const {
    const auto found = elements.find(key);
    if (found == elements.end() || !found->second) return {};
    return Ref<Element>(dynamic_cast<Element*>(found->second.Get()));
}

void HUDManager_Sarvu::OnFirstFrame() {
    DisplayElement(UI_Types::Menu, true, 0, true);
}

void HUDManager_Sarvu::StartTimerGamePlay(float _timer) {
    if (const auto element = Registered<HUD_GamePlay_Sarvu>(UI_Types::GamePlay)) element->StartTimerGamePlay(_timer);
}

void HUDManager_Sarvu::StopTimerGamePlay() {
    if (const auto element = Registered<HUD_GamePlay_Sarvu>(UI_Types::GamePlay)) element->StopTimerGamePlay();
}

void HUDManager_Sarvu::StartTimerRetry(float _timer) {
    if (const auto element = Registered<HUD_Retry_Sarvu>(UI_Types::Retry)) element->StartTimerRetry(_timer);
}

void HUDManager_Sarvu::StopTimerRetry() {
    if (const auto element = Registered<HUD_Retry_Sarvu>(UI_Types::Retry)) element->StopTimerRetry();
}

}
