/*
 * Plays the tutorial steps due at the current level and loops a small animation of the flick. The
 * manager asks each step whether it is due; a step shows its screen, waits for its button, then
 * marks itself complete and hides. Start and completion are reported through the onboarding
 * events, which go out once per installation.
 */
#include "games/basketball/hoop_tower/guidance/tutorials.h"

#include "engine/platform/analytics.h"
#include "engine/ui/button.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_panel.h"
#include "games/basketball/hoop_tower/guidance/onboarding.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "services/challenges/daily_challenge.h"

namespace recess::hoop_tower {
namespace {

/// A screen that is a panel fades as panels do, over whatever is shown; any other is simply switched.
void SetScreenShown(Object& screen, bool shown) {
    if (const auto panel = screen.Find<UIPanel>()) {
        shown ? panel->ShowInstantly() : panel->HideInstantly();
    } else {
        screen.SetActive(shown);
    }
}

}

bool Tutorial_Brenx::IsDue() const {
    const auto levels = LevelManager::Instance;
    // A step belongs to exactly one level and is not made up for later. With `PlayOnce` it also
    // stops after its first completion; without it, it returns at each attempt on that level.
    return levels && PlayAtlevelX == levels->CurrentLevelIndex && !(PlayOnce && Completed());
}

void Tutorial_Brenx::PlayTutorial() {
    VibrationManager::VibrateSuccess();
    // Without a button the screen could not be dismissed, so it is not shown at all.
    if (!TutorialGO || !ToDismiss) return;
    SetScreenShown(*TutorialGO, true);
    ToDismiss->OnClick(this, &Tutorial_Brenx::EndTutorial);
    Report("Start");
}

void Tutorial_Brenx::EndTutorial() {
    // Completion is recorded on the button press, so a `PlayOnce` step left open when the scene
    // ends is due again.
    SetComplete();
    if (TutorialGO) SetScreenShown(*TutorialGO, false);
    // Sent at each completion, unlike the report below, which goes out the first time only.
    Analytics().Design("TUTORIAL_Done_" + Name());
    Report("Complete");
}

void Tutorial_Brenx::Report(const std::string& stage) const {
    OnboardingManager::SendOnboardingEvent("Onboarding:Tutorial:" + stage + ":" + Name(),
                                           static_cast<float>(PlayAtlevelX));
}

void Tutorial_Brenx_ShowAndResetChallenges::PlayTutorial() {
    Tutorial_Brenx::PlayTutorial();
    if (DailyChallengeManager::Instance) DailyChallengeManager::Instance->StartNewChallenge();
}

bool TutorialManager_Brenx::TutorialOnMenu() const {
    return std::ranges::any_of(Tutorials, [](const auto& step) { return step->IsDue(); });
}

void TutorialManager_Brenx::OnFirstFrame() {
    if (DEBUG_DisableTutorials) return Log::Error("TUTORIALS ARE DISABLED!!");
    // A bonus level opens on its own offer, without the title screen that the steps speak of: they wait for the
    // next attempt at the level.
    const auto tower = LevelManager::Instance.As<LevelManagerCylindre_Brenx>();
    const bool bonus = tower && tower->isBonusLevel;
    for (const auto& step : Tutorials) {
        if (!bonus && step->IsDue()) step->PlayTutorial();
    }
    // These steps run on bonus levels too, since they do not depend on `bonus`.
    for (const auto& step : HiddenByLevel) step->PlayTutorial();
}

void TutoAnimation::OnFirstFrame() {
    // The tweens move both images, so their starting places are kept for `Restart`.
    m_FingerStart = fingerTutoImage->LocalPosition();
    m_BallStart = ballTutoImage->LocalPosition();
    Drag();
}

void TutoAnimation::Drag() {
    // Targets are measured from the saved starts, not from where the images are, so the loop does
    // not drift.
    TweenLocalPosition(fingerTutoImage, Axis::Y, m_FingerStart.y + fingerAnimationDistance, fingerAnimationTime);
    TweenLocalPosition(ballTutoImage, Axis::Y, m_BallStart.y + fingerAnimationDistance, fingerAnimationTime)
        .OnComplete(this, &TutoAnimation::Launch);
}

void TutoAnimation::Launch() {
    // With a distance of 200, the drag has lifted the ball by 200 and the flight takes it to 600
    // above its start. Up and back take half the launch time each, so the path ends together with
    // the spin and the shrinking.
    const float peak = m_BallStart.y + 3 * fingerAnimationDistance;
    TweenLocalPosition(ballTutoImage, Axis::Y, peak, ballLaunchAnimationTime / 2).Ease(ballLauncheEaseType).PingPong(1);
    TweenAroundLocal(ballTutoImage, kForward, 360, ballLaunchAnimationTime).Ease(ballLauncheEaseType);
    TweenScale(ballTutoImage, Vector3(0.5f), ballLaunchAnimationTime)
        .Ease(ballLauncheEaseType)
        .OnComplete(this, &TutoAnimation::Restart);
}

void TutoAnimation::Restart() {
    // Puts back place and size; the full turn of 360 degrees has already brought the rotation
    // round.
    fingerTutoImage->SetLocalPosition(m_FingerStart).SetLocalScale(1);
    ballTutoImage->SetLocalPosition(m_BallStart).SetLocalScale(1);
    Drag();
}

}
