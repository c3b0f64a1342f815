/*
 * Fills the labels and progress bar of the coin machine's screens, runs the tutorial finger, and
 * turns presses and drags on the touch zones into coins and movement. Two values tie separate
 * calls together: finalScore grows with each SetFinalScore, and distanceMax, fixed by SetEndLevel,
 * is what UpdateProgressSliderLevel measures against. In the random zone, OnDragStart records the
 * starting points that OnDrag then works from.
 */
#include "games/shooters/coin_pusher/coin_hud.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/roles.h"
#include "framework/input/core_control.h"
#include "framework/input/finger_tracker.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/coin_pusher/coin_player.h"

namespace recess::coin_pusher {
namespace {

constexpr float kFingerSwingSeconds = 1;
constexpr float kFingerDip = 30;
constexpr float kFingerTapSeconds = 0.1f;
constexpr float kFingerPress = 0.8f;
constexpr float kJoystickReach = 75;

std::string LevelText() {
    return std::to_string(LevelManager::Instance->CurrentLevelIndex);
}

// Default stream formatting keeps six significant digits and drops trailing zeros: 2.50 gives 2.5,
// 3.0 gives 3, and 1234567 gives 1.23457e+06.
std::string Shortest(double value) {
    std::ostringstream shortest;
    shortest << value;
    return shortest.str();
}

}

void HudManager_Kastu::OnFirstFrame() {
    DisplayTuto();
    if (LevelTitle) LevelTitle->Text = "LEVEL " + LevelText();
    if (TextCurrentLevel) TextCurrentLevel->Text = LevelText();
}

void HudManager_Kastu::DisplayTuto() {
    if (!fingerTuto) return;
    CancelTweens(fingerTuto);
    TapFinger();
    SwingFinger();
}

// The target is the mirror of the present x, read afresh each time: from 120 the finger goes to
// -120, and the next swing brings it back. Each swing starts its successor on completion, so the
// motion lasts until the tweens are cancelled.
void HudManager_Kastu::SwingFinger() {
    TweenLocalPosition(fingerTuto, Axis::X, -fingerTuto->LocalPosition().x, kFingerSwingSeconds)
        .Ease(Ease::InOutSine)
        .OnComplete(this, [this] {
            TapFinger();
            SwingFinger();
        });
}

// Dips and shrinks the finger and returns it, 0.1 s each way. That must stay shorter than the
// one-second swing, because the next tap takes the height and scale it finds as the resting ones.
void HudManager_Kastu::TapFinger() {
    Object& finger = *fingerTuto;
    TweenLocalPosition(finger, Axis::Y, finger.LocalPosition().y - kFingerDip, kFingerTapSeconds).PingPong(1);
    TweenScale(finger, finger.LocalScale() * kFingerPress, kFingerTapSeconds).Ease(Ease::InOutSine).PingPong(1);
}

void HudManager_Kastu::StopTuto() {
    if (fingerTuto) CancelTweens(fingerTuto);
}

void HudManager_Kastu::SetFinalLevelComplete() {
    levelSuccessTitle->Text = "LEVEL " + LevelText() + "\nCOMPLETE !";
}

void HudManager_Kastu::SetScore(double score) {
    // Both the swell started below and the settling in Down are kept in idTween, so this stops
    // whichever is running before a new one starts.
    CancelTween(idTween);
    if (textScoreFinalScreen) textScoreFinalScreen->Text = "SCORE: " + Shortest(score);
    if (levelSuccessFinalScore)
        TweenLocalEuler(levelSuccessFinalScore->Owner(), Axis::Z, -5, 0.5f).PingPong().Ease(Ease::InBack);
    // A score of zero is written to the label but gets no swell.
    if (score == 0 || !textScoreFinalScreen) return;
    idTween = TweenScale(textScoreFinalScreen->Owner(), Vector3(1.1f), 0.05f).OnComplete(this, [this] { Down(); });
}

void HudManager_Kastu::Down() {
    if (textScoreFinalScreen) idTween = TweenScale(textScoreFinalScreen->Owner(), Vector3(1), 0.05f);
}

void HudManager_Kastu::EditLevel(int currentLevel, int nextLevel) {
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(currentLevel);
    if (TextCurrentLevel) TextCurrentLevel->Text = std::to_string(currentLevel);
    if (TextNextLevel) TextNextLevel->Text = std::to_string(nextLevel);
}

void HudManager_Kastu::SetFinalScore(double fs) {
    // The argument is an amount to add, not a total: calls with 10 and then 5 show 15.
    finalScore += fs;
    const std::string text = ValueConvertor::ConvertDoubleToString(finalScore);
    if (finalScoreText) finalScoreText->Text = text;
    if (levelSuccessFinalScore) levelSuccessFinalScore->Text = "SCORE: " + text;
}

void HudManager_Kastu::UpdateActualScoreDisplayerText(double scoreAdd) {
    if (finalScoreText) {
        Object& text = finalScoreText->Owner();
        TweenScale(text, text.LocalScale() * 1.5f, 0.5f).Ease(Ease::OutBack).PingPong(1);
    }
    SetFinalScore(scoreAdd);
}

void HudManager_Kastu::SetEndLevel() {
    const auto finish = FindAllByTag("Finish");
    const auto player = FindAllByTag("Player");
    if (finish.empty() || player.empty()) return;
    endLevel = finish.front();
    // Measured along z alone, from the first object of each tag: a finish at 105 and a player at 5
    // give a range of 100.
    distanceMax = endLevel->Position().z - player.front()->Position().z;
    if (progressSlider) {
        progressSlider->SetRange(0, distanceMax);
        progressSlider->SetValue(0);
    }
}

void HudManager_Kastu::UpdateProgressSliderLevel() {
    const Ref<TrackRider> rider = TrackRider::Instance;
    if (!progressSlider || !endLevel || !rider) return;
    // With a finish at 105, a range of 100 and the rider at z 30, this is 100 - (105 - 30), so the
    // bar stands at 25.
    progressSlider->SetValue(distanceMax - (endLevel->Position().z - rider->RiderPosition().z));
}

void IdleZone::OnRelease(const PointerEvent&) {
    if (UI_Joystick) UI_Joystick->Owner().SetActive(false);
    if (FingerTracker::Instance) FingerTracker::Instance->Hide();
    dragging = false;
}

void ControlManagerIdle::OnPress(const PointerEvent& event) {
    // The ray goes through the pointer of this press, a finger's or the mouse's alike.
    myRay = Camera::Main()->ScreenPointToRay(event.Position);
    const Ref<PlayerIdleController> player = PlayerIdleController::Instance;
    if (notTypingEverywhere) {
        // In this mode only the ceiling layer can be hit, so a press that misses it drops nothing
        // and the machine itself is not tried.
        hit = Physics::CastRay(myRay, 10000, Layer::Named("Ceiling"));
        if (!hit) return;
        Log::Error("hit");
        if (player) player->SpawnCoin(hit->Point);
        return;
    }
    hit = Physics::CastRay(myRay);
    if (hit && player) player->SpawnCoin(hit->Point, littleArea);
}

void ControlManagerIdleRandom::OnPress(const PointerEvent&) {
    if (PlayerIdleController::Instance) PlayerIdleController::Instance->SpawnRandomCoin();
}

Vector3 ControlManagerIdleRandom::WorldPoint(Vector2 screen) const {
    return Camera::Main()->ScreenToWorld({screen.x, screen.y, FingerTrackerZDistance});
}

void ControlManagerIdleRandom::OnDragStart(const PointerEvent& event) {
    dragging = true;
    // A drag may be recognised some way from where the finger went down. currentDrag is measured
    // from the first of these points, the joystick head from the second.
    beginDragPosition = event.Position;
    joystickBeginPosition = event.PressPosition;
    lastWorldPosition = WorldPoint(event.Position);
    if (FingerTracker::Instance) FingerTracker::Instance->ShowAt(lastWorldPosition);
}

void ControlManagerIdleRandom::OnDrag(const PointerEvent& event) {
    const auto showDrag = [this] {
        if (DEBUG_DragValue)
            DEBUG_DragValue->Text = Format(currentDrag.x, "0.00") + " " + Format(currentDrag.y, "0.00");
    };
    const Vector2 position = event.Position;
    currentDrag = beginDragPosition - position;
    currentDrag.x = std::clamp(currentDrag.x / MaxPixelAmplitude.x, -1.f, 1.f);
    showDrag();
    if (CoreControl::Instance) CoreControl::Instance->Move(event.Delta.y);

    const float radians = AngleOffset * kPi / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 turned{beginDragPosition.x + c * (position.x - beginDragPosition.x) - s * position.y, position.y};
    currentDrag = beginDragPosition - turned;
    // This is the value that remains after the call: x counts in units of MaxPixelAmplitude.x,
    // positive for a drag to the left, and y is dropped. With AngleOffset 0 and an amplitude of
    // 300, going from x 400 to 100 gives 1. The amplitude must not be zero.
    currentDrag = {std::clamp(currentDrag.x / MaxPixelAmplitude.x, -10.f, 10.f), 0};
    showDrag();

    if (UI_Joystick && UI_JoystickHead) {
        const Vector2 offset = position - joystickBeginPosition;
        // Keeps the head within a circle: an offset of (90, 120) is 150 long and becomes (45, 60),
        // while (30, 40) is 50 long and stays as it is.
        UI_JoystickHead->SetAnchoredPosition(Unit(offset) * std::min(kJoystickReach, Length(offset)));
    }
    worldPosition = WorldPoint(position);
    if (FingerTracker::Instance) FingerTracker::Instance->ShowAt(worldPosition);
    if (std::abs(worldPosition.x - lastWorldPosition.x) > 2 && std::abs(worldPosition.y - lastWorldPosition.y) > 2)
        lastWorldPosition = worldPosition;
}

void ControlManagerIdleRandom::OnDragEnd(const PointerEvent&) {
    if (CoreControl::Instance) CoreControl::Instance->EndMove();
}

}
