/*
 * Builds a row of hoops from a random seed and steps a camera along it. `hoops`, `hoopPositions`
 * and `cameraX` are filled together in CreateLevel and share one index, `countHoop`, the hoop now
 * being played. A dunk goes through ProgessPlayer, which either hops that hoop or calls Advance to
 * move the camera and count on. Past the last hoop the count stays, and a delayed call sets
 * `lastHoop`, which makes the final hoop the centre for turning. The drag handler at the end works
 * apart from this and points the ball.
 */
#include "games/basketball/prototypes/hoop_course.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "framework/ui/ui_controller.h"

namespace recess::basketball {
namespace {

constexpr int kMostSeeds = 99999999;
constexpr float kPivotHeight = 17;
constexpr float kTurnStep = 0.2f;
// Keeps the end ground a hair below the ground, so that the two do not share a plane and flicker
// where they overlap.
constexpr float kEndGroundDrop = 0.001f;
constexpr float kEndGroundBack = 7;
constexpr float kHopDuration = 1;
constexpr std::string_view kLastHoopCall = "IsLastHoop";

/// Puts a pivot `height` above the object, between it and its parent.
void HangFromPivot(Object& object, float height) {
    Object& pivot = object.Parent()->AddChild("Pivot");
    pivot.SetLocalPosition(object.LocalPosition() + kUp * height);
    object.SetParent(pivot);
}

void Dress(Object& hoop, int level) {
    for (auto& component : hoop.FindAllInChildren<Component>()) {
        if (auto* dressed = dynamic_cast<CourseHoop*>(component.Get())) dressed->SetBackWard(level);
    }
}

}

void LevelManager_Brenx::OnCreated() {
    countHoop = 0;
    stays = StayPlace;
    CreateLevel(nbHoop, false);
    if (const auto camera = Camera::Main()) {
        cameraStart = cameraTarget = camera->Owner().Position();
        if (CourseGame::Instance) CourseGame::Instance->SetBackgroundColor(camera->BackgroundColor);
    }
    OnFireHoops(false);
}

Object& LevelManager_Brenx::PlaceHoop(Object& model, Vector3 at) {
    Object& placed = Copy(model, at, model.Rotation(), parentLevel);
    placed.SetActive(true);
    hoops.emplace_back(placed);
    hoopPositions.push_back(placed.LocalPosition());
    Dress(placed, CurrentLevelIndex);
    return placed;
}

void LevelManager_Brenx::CreateLevel(int count, bool restart) {
    const int seed = restart ? seedSave : Random().Int(0, kMostSeeds);
    seedSave = seed;
    // Seeding the generator makes the x draws below repeat, so a restart with the saved seed gives
    // the same course.
    Random() = Generator(static_cast<std::uint64_t>(seed));
    parentLevel = NewObject("ParentLevel");
    hoops.clear();
    hoopPositions.clear();
    cameraX.clear();
    if (!hoop) return;

    count = std::max(count, 1);
    if (StayPlace) {
        PlaceHoop(*hoop, {0, 0, distancePlayer_Hoop});
        cameraX.push_back(0);
        if (EndGround) EndGround->SetPosition({0, yGround - kEndGroundDrop, distancePlayer_Hoop});
        return;
    }
    if (Ground) {
        Ground->SetPosition({0, yGround, 0});
        const Vector3 scale = Ground->LocalScale();
        Ground->SetLocalScale({scale.x, scale.y, distanceBetweenHoop * count * 2 + 2});
    }
    // With the defaults the hoops stand at 8, 18, 28 and 38, the final hoop at 50 and the end
    // ground at 43.
    const float end = distanceWithFinalHoop + distanceBetweenHoop * count;
    if (EndGround) EndGround->SetPosition({0, yGround - kEndGroundDrop, end - kEndGroundBack});
    for (int i = 0; i < count; ++i) {
        const float x = i == 0 ? 0 : Random().Float(-xVariationCamera, xVariationCamera);
        cameraX.push_back(x);
        HangFromPivot(PlaceHoop(*hoop, {x, 0, distancePlayer_Hoop + i * distanceBetweenHoop}), kPivotHeight);
    }
    if (FinalHoop) {
        Object& final = Copy(*FinalHoop, {0, startHFinalHoop, end}, FinalHoop->Rotation());
        final.SetActive(true);
        finalHoop = final;
    }
}

void LevelManager_Brenx::ProgessPlayer() {
    if (stays) {
        ++dunksHere;
        const bool inTheMiddle = countHoop > 0 && countHoop < Count(hoops) - 1;
        // With three dunks to a hoop, the first two make it hop and the third moves on. The first
        // and last hoops of the row are left after one.
        if (dunksHere < nbHoopSamePlace && inTheMiddle) {
            const Vector3 hop{Random().Float(RangeMoveHoopX.x, RangeMoveHoopX.y),
                              Random().Float(RangeMoveHoopY.x, RangeMoveHoopY.y), 0};
            TweenLocalPosition(hoops[countHoop], hoopPositions[countHoop] + hop, kHopDuration).Ease(Ease::InOutBack);
            return;
        }
        dunksHere = 0;
    }
    Advance();
    // A change of StayPlace takes hold here, once the course has moved on, and not halfway through
    // the dunks at one hoop.
    stays = StayPlace;
}

void LevelManager_Brenx::Advance() {
    const auto camera = Camera::Main();
    const bool last = countHoop + 1 >= Count(hoops);
    const float x = last ? 0 : cameraX[countHoop + 1];
    // Adds to the target and not to the camera's present position, so a dunk during the move still
    // ends a full distance further.
    cameraTarget = {x, cameraTarget.y, cameraTarget.z + distanceBetweenHoop};
    if (camera) {
        CancelTween(tweenId);
        tweenId = TweenPosition(camera->Owner(), cameraTarget, timerBetweenHoop)
                      .Delay(delayBetweenHoop)
                      .Ease(Ease::InOutSine);
    }
    if (parentLevel) {
        // RotatePlayer orbits the course, which changes both its angle and its position, so both
        // go back to zero.
        TweenLocalEuler(parentLevel, Vector3(0), timerBetweenHoop).Ease(Ease::InOutSine);
        TweenLocalPosition(parentLevel, Vector3(0), timerBetweenHoop).Ease(Ease::InOutSine);
    }
    amountAngle = previousT = 0;
    if (last) {
        if (CourseGame::Instance) CourseGame::Instance->Moving(timerBetweenHoop);
        // Until this fires, TurnCentre still gives the last hoop of the row, because countHoop is
        // not raised.
        CallAfter(kLastHoopCall, timerBetweenHoop, [this] { lastHoop = true; });
        return;
    }
    if (CourseGame::Instance) CourseGame::Instance->Moving(1.5f * timerBetweenHoop);
    ++countHoop;
    if (CourseGame::Instance) CourseGame::Instance->UpdateProgress(countHoop);
}

Vector3 LevelManager_Brenx::TurnCentre() const {
    if (lastHoop && finalHoop) return finalHoop->Position();
    if (countHoop < Count(hoops) && hoops[countHoop]) return hoops[countHoop]->Position();
    return {0, cameraStart.y, distancePlayer_Hoop};
}

void LevelManager_Brenx::RotatePlayer(int sens) {
    amountAngle = Clamp(amountAngle + sens * kTurnStep, rangeAngleRotationPlayer.x, rangeAngleRotationPlayer.y);
    // Orbit takes a change, not an angle: at 29.9 a step of 0.2 is cut to 30 and turns 0.1, and
    // further steps that way turn nothing.
    const float change = amountAngle - previousT;
    previousT = amountAngle;
    if (parentLevel) parentLevel->Orbit(TurnCentre(), kUp, change);
}

void LevelManager_Brenx::RotateMap(float t) {
    if (parentLevel) parentLevel->SetLocalEuler({0, t, 0});
}

void LevelManager_Brenx::manageRandomPosition() {
    if (hoops.empty() || palierX.empty() || !hoops.back()) return;
    hoops.back()->Move(kRight * Random().Pick(palierX));
}

void LevelManager_Brenx::ResetLevel(bool reset) {
    countHoop = dunksHere = 0;
    lastHoop = false;
    amountAngle = previousT = 0;
    // A pending call would otherwise mark the new course as being at its last hoop.
    CancelCalls(kLastHoopCall);
    if (parentLevel) Destroy(parentLevel);
    // The final hoop is no child of the course, so it does not go with it.
    if (finalHoop) Destroy(finalHoop);
    CreateLevel(nbHoop, reset);
    LevelManager::OnCreated();
    if (CourseGame::Instance) CourseGame::Instance->ClearCombo();
    OnFireHoops(false);
}

void LevelManager_Brenx::DIsplayHUD() {
    if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS);
}

void LevelManager_Brenx::PlayFinalAnim() {
    if (CourseGame::Instance) CourseGame::Instance->PlayFinalCelebration();
}

void LevelManager_Brenx::OnFireHoops(bool onFire) {
    OnFire = onFire;
    const Ref<LevelTheme> theme = onFire ? FireTheme : CurrentTheme;
    if (theme) ApplyTheme(theme);
    if (poleMaterial) poleMaterial->Tint = onFire ? kBlack : kWhite;
}

void ControlManager_Brenx::OnFrame() {
    if (const auto camera = Camera::Main()) cameraYaw = -camera->Owner().Euler().y;
}

void ControlManager_Brenx::OnPress(const PointerEvent&) {
    lastPressTime = Time::Now();
}

void ControlManager_Brenx::OnDragStart(const PointerEvent& event) {
    if (Aiming()) startDrag = event.Position;
}

void ControlManager_Brenx::OnDrag(const PointerEvent& event) {
    if (!Aiming()) return;
    ratioDrag = Clamp01(Ratio(Distance(event.Position, startDrag), Length(MaxPixelAmplitude)));
    lastPressTime = Time::Now();
}

void ControlManager_Brenx::OnDragEnd(const PointerEvent& event) {
    if (!Aiming()) return;
    const Vector2 drag = event.Position - startDrag;
    // A drag that ends level with its start or below it leaves canShoot on, so another can follow;
    // one that ends higher uses it up.
    if (drag.y <= 0) return;
    if (CourseGame::Instance) CourseGame::Instance->RotateBallForward({drag.x, 0, drag.y});
    canShoot = false;
}

}
