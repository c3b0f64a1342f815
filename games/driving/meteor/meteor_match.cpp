/*
 * Runs the meteor match's clock, texts and planet themes. BeginSession fills the clock, sets the
 * cars going and schedules the rises in meteor fall; physics steps then count the clock down for
 * display. The end of the match is scheduled separately through StopAfter, so code that changes
 * the clock has to move both. When time is up, the finished level is written to the title before
 * LevelManager moves on, and LevelManager_Osvin picks its theme from the level index.
 */
#include "games/driving/meteor/meteor_match.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "framework/util/value_convertor.h"
#include "games/driving/meteor/meteors.h"
#include "games/driving/meteor/planet_car.h"

namespace recess::driving {
namespace {

// Shares of SessionTime at which the meteor target rises: in a 60-second session, after 15, 30 and
// 45 seconds.
constexpr std::array kMeteorSteps{0.25f, 0.5f, 0.75f};
constexpr float kTutorialSeconds = 0.7f;
constexpr float kScorePulse = 1.1f;
constexpr float kScorePulseSeconds = 0.05f;

}

void GameManager_Osvin::OnCreated() {
    Instance = this;
    TimedMatch::OnCreated();
}

void GameManager_Osvin::ShowTimer() {
    // The cast drops the fraction, so 9.9 reads "9s" and the whole last second reads "0s".
    if (TimerText) TimerText->Text = std::to_string(static_cast<int>(timer)) + "s";
}

void GameManager_Osvin::OnPhysicsStep() {
    if (!InGame()) return;
    // After a death the clock runs on until the dead panel shows, but never below nothing.
    timer = std::max(0.f, timer - Time::PhysicsStep());
    ShowTimer();
}

void GameManager_Osvin::BeginSession() {
    m_Stopped = false;
    timer = SessionTime;
    ShowTimer();
    if (PlayerCarBehavior::Instance) PlayerCarBehavior::Instance->Move = true;
    if (DriftSteerControl_Osvin::Instance) DriftSteerControl_Osvin::Instance->Ignite();
    for (const float share : kMeteorSteps) {
        // These times count from the start and do not move when RemoveTime shortens the clock:
        // with 60 seconds and 5 removed early on, the last rise comes with 10 left, not 15.
        CallAfter("SetupIncreaseMeteorFall", share * SessionTime, &GameManager_Osvin::SetupIncreaseMeteorFall);
    }
}

void GameManager_Osvin::SetupIncreaseMeteorFall() {
    MeteorManager::Instance->IncreaseMeteorFall();
}

void GameManager_Osvin::AddPerfectScore(float value) {
    perfectCount += value;
    if (perfectText) perfectText->Text = "x" + Format(perfectCount, "0.##");
}

// BeginSession leaves the perfect count alone, so a fresh count depends on this call.
void GameManager_Osvin::InitGame() {
    perfectCount = 0;
    if (perfectText) perfectText->Text = "x0";
}

void GameManager_Osvin::RemoveTime(float time) {
    // InGame can still hold after a death, so without m_Stopped a late power-up would schedule
    // another end for a match already stopped.
    if (!InGame() || m_Stopped) return;
    timer = std::max(0.f, timer - time);
    // Moves the real end to match the clock. Removing 5 with 3 left gives 0, never a negative
    // delay.
    StopAfter(timer);
}

void GameManager_Osvin::OnStopping(bool /*humanDead*/) {
    m_Stopped = true;
    if (PlayerCarBehavior::Instance) PlayerCarBehavior::Instance->Move = false;
    if (DriftSteerControl_Osvin::Instance) DriftSteerControl_Osvin::Instance->Move = false;
}

void GameManager_Osvin::OnTimeUp() {
    // Comes before LevelUp because the title reads CurrentLevelIndex and must name the level just
    // finished.
    if (HUDManager_Osvin::Instance) HUDManager_Osvin::Instance->SetFinalLevelComplete();
    LevelManager::Instance->LevelUp();
}

void HUDManager_Osvin::SetFinalLevelComplete() {
    if (levelSuccessTitle) {
        levelSuccessTitle->Text = "LEVEL " + std::to_string(LevelManager::Instance->CurrentLevelIndex) + "\nCOMPLETE";
    }
}

void HUDManager_Osvin::EditLevel(int currentLevel) {
    if (LevelTitle) LevelTitle->Text = "LEVEL " + std::to_string(currentLevel);
}

void HUDManager_Osvin::DisplayTuto() {
    if (!fingerTuto) return;
    // Swings between the finger's starting x and its mirror image, so a finger placed at x 0 would
    // not move.
    TweenLocalPosition(fingerTuto, Axis::X, -fingerTuto->LocalPosition().x, kTutorialSeconds)
        .Ease(Ease::InOutSine)
        .PingPong();
}

void HUDManager_Osvin::SetScore(double score) {
    if (!textScore) return;
    // idTween holds whichever half of the pulse is running, grow or shrink, so quick score changes
    // do not leave two tweens fighting over the scale.
    CancelTween(idTween);
    textScore->Text = "$" + ValueConvertor::ConvertDoubleToString(score);
    if (score == 0) return;
    idTween = TweenScale(textScore, Vector3(kScorePulse), kScorePulseSeconds).OnComplete(this, [this] {
        idTween = TweenScale(textScore, Vector3(1), kScorePulseSeconds);
    });
}

void LevelManager_Osvin::OnCreated() {
    LevelManager::OnCreated();
    ApplyCurrentTheme();
}

void LevelManager_Osvin::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableOsvinThemes.empty()) return;
    // Wraps round the list: with three themes, level 1 gives index 0 and level 4 gives index 0
    // again. While OnFire is set, the choice is recorded but the look stays.
    CurrentThemeOsvin = AvailableOsvinThemes[Remainder(i, Count(AvailableOsvinThemes))];
    if (!OnFire) ApplyOsvinTheme(*CurrentThemeOsvin);
}

void LevelManager_Osvin::ApplyOsvinTheme(LevelTheme_Osvin& theme) {
    if (mainCamera) kit::SetMood(*mainCamera, theme.sky);
    m_Sky = theme.sky;
    Environment::Current().SunColor = theme.ambiantLight;
    if (planet) {
        if (const auto renderer = planet->FindInChildren<MeshRenderer>()) renderer->SetMaterial(theme.planetMaterial);
    }
    // Hiding comes before showing, so applying the same theme twice leaves its decor visible. A
    // theme without decor just clears the old one.
    if (decor) decor->SetActive(false);
    decor = theme.decor;
    if (decor) decor->SetActive(true);
}

// Leaves the debug theme's decor as it was, and its material too if the planet has no mesh
// renderer.
void LevelManager_Osvin::DEBUG_SaveToDEBUGTheme_Osvin() {
    if (!debugTheme_Osvin) return Log::Error("No theme to save on : ");
    debugTheme_Osvin->sky = m_Sky;
    debugTheme_Osvin->ambiantLight = Environment::Current().SunColor;
    if (planet) {
        if (const auto renderer = planet->FindInChildren<MeshRenderer>()) {
            debugTheme_Osvin->planetMaterial = renderer->SharedMaterial();
        }
    }
}

}
