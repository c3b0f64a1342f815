/*
 * Runs the title, star counter and level panels of the game. A ball entering HoopStartTrigger
 * calls StartGame on the title, which drops the pending hint, pops the press-start feedback and,
 * 0.4 seconds later, starts the GameManager session. StarCountDisplayer follows LemraManager
 * through three events, which it joins on its first frame and leaves when destroyed. Steps that
 * may happen once per object are latched by swapping a bool with std::exchange, so repeated calls
 * fall through. Before starting a new tween on an object that may still be moving, the code
 * usually cancels the old one, so that two do not drive the same scale.
 */
#include "games/basketball/cut_and_dunk/screens.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"
#include "games/shared/cables/cable_joint.h"

namespace recess::basketball {
namespace {

constexpr float kHintDelay = 2;
constexpr float kHintScale = 0.25f;
constexpr float kIntroHideDelay = 0.4f;
// Delayed calls are cancelled by name, so scheduling and cancelling must use this same string.
constexpr std::string_view kShowTutorialCall = "ShowTutorial";
constexpr std::string_view kHideIntroCall = "HideIntroLevel";

constexpr float kPanelTravel = 3000;
constexpr float kPanelSlide = 0.5f;
constexpr float kTitlePop = 0.5f;

std::string StarText(int count) {
    return Format(count, "000");
}

}

void MorviTitleScreen::OnCreated() {
    Instance = this;
    // Both objects are hidden by scale and stay active, so that scaling them to one is enough to
    // show them.
    if (PressStartFeedbackGO) PressStartFeedbackGO->SetLocalScale(0);
    if (TutorialGO) TutorialGO->SetLocalScale(0);
    // The event is static and outlives this screen, so OnDestroyed has to take the handler off
    // again.
    CableJoint::OnCut.Add(this, &MorviTitleScreen::HideTutorial);
}

void MorviTitleScreen::OnFirstFrame() {
    CallAfter(kShowTutorialCall, kHintDelay, &MorviTitleScreen::ShowTutorial);
}

void MorviTitleScreen::OnDestroyed() {
    CableJoint::OnCut.Remove(this);
}

void MorviTitleScreen::ShowTutorial() {
    if (!TutorialGO) return;
    CancelTweens(TutorialGO);
    TweenScale(TutorialGO, Vector3(1), kHintScale).Ease(Ease::InOutCubic);
}

void MorviTitleScreen::HideTutorial() {
    // Cancelled before the latch is tested, so a hint that is still waiting never appears. A cut
    // at 1.5 seconds stops ShowTutorial from running at all; a cut at 3 seconds finds the hint on
    // screen and shrinks it over 0.25 seconds.
    CancelCalls(kShowTutorialCall);
    if (std::exchange(tutoDone, true) || !TutorialGO) return;
    CancelTweens(TutorialGO);
    TweenScale(TutorialGO, Vector3(0), kHintScale).Ease(Ease::InOutCubic);
}

void MorviTitleScreen::StartGame() {
    CancelCalls(kShowTutorialCall);
    ShowPressStartFeedback();
    VibrationManager::VibrateSuccess();
    // The feedback takes 0.25 seconds to pop, so it has been at full size for 0.15 seconds when
    // the session starts.
    CallAfter(kHideIntroCall, kIntroHideDelay, &MorviTitleScreen::HideIntroLevel);
}

void MorviTitleScreen::ShowPressStartFeedback() {
    if (std::exchange(feedbackDone, true) || !PressStartFeedbackGO) return;
    TweenScale(PressStartFeedbackGO, Vector3(1), kHintScale).Ease(Ease::OutBack);
}

void MorviTitleScreen::HideIntroLevel() {
    // Started() reports this same flag, so it turns true here and not when the ball enters the
    // hoop.
    if (std::exchange(levelHidden, true)) return;
    if (GameManager::Instance) GameManager::Instance->StartSession();
}

void HoopStartTrigger::OnTriggerEnter(Collider& other) {
    Log::Info("enter");
    // The tag is tested first: another collider passing through short-circuits the test and does
    // not use up the latch.
    if (!other.HasTag("BasketBall") || std::exchange(done, true)) return;
    if (MorviTitleScreen::Instance) MorviTitleScreen::Instance->StartGame();
}

void StarCountDisplayer::OnFirstFrame() {
    if (StarPendingGO) StarPendingGO->SetLocalScale(0);
    LemraManager* manager = LemraManager::Instance.Get();
    if (!manager) return;
    // The events report only later changes, so the opening count is read directly.
    if (CountText) CountText->Text = StarText(manager->StarCount());
    manager->OnStarValidated.Add(this, &StarCountDisplayer::UpdateStarCount);
    manager->OnStarCollected.Add(this, &StarCountDisplayer::ShowStarPending);
    manager->OnStarLost.Add(this, &StarCountDisplayer::HideStarPending);
}

void StarCountDisplayer::OnDestroyed() {
    if (!LemraManager::Instance) return;
    LemraManager::Instance->OnStarValidated.Remove(this);
    LemraManager::Instance->OnStarCollected.Remove(this);
    LemraManager::Instance->OnStarLost.Remove(this);
}

// Shows a new total in two stages: the label grows to 1.25 over 0.5 seconds, takes the new text at
// its largest, then settles back to one over 0.35 seconds. The old number thus stays readable for
// the first half second.
void StarCountDisplayer::UpdateStarCount(int count) {
    if (CountText) CancelTweens(CountText->Owner());
    if (Icon) {
        CancelTweens(Icon);
        TweenAroundLocal(Icon, kForward, 360, 1).Ease(Ease::OutBounce);
    }
    if (CountText) {
        // The callback runs half a second later, so it holds its own reference and count, and
        // tests the reference again in case the label has gone.
        const Ref<Label> text = CountText;
        TweenScale(text->Owner(), Vector3(1.25f), 0.5f).Ease(Ease::InOutCubic).OnComplete(this, [text, count] {
            if (!text) return;
            text->Text = StarText(count);
            TweenScale(text->Owner(), Vector3(1), 0.35f).Ease(Ease::OutBack);
        });
    }
    // The validated star is now part of the total, so its pending marker goes.
    HideStarPending();
}

void StarCountDisplayer::ShowStarPending() {
    if (!StarPendingGO) return;
    CancelTweens(StarPendingGO);
    const Ref<Object> star = StarPendingGO;
    // The second tween is chained to the end of the first, so it starts from full scale. Run
    // together, they would both write the scale.
    TweenScale(star, Vector3(1), 0.5f).Ease(Ease::OutBack).OnComplete(this, [star] {
        if (star) TweenScale(star, Vector3(0.85f), 0.2f).Ease(Ease::InOutCubic).PingPong(0);
    });
}

void StarCountDisplayer::HideStarPending() {
    if (!StarPendingGO) return;
    CancelTweens(StarPendingGO);
    TweenScale(StarPendingGO, Vector3(0), 0.5f).Ease(Ease::InBack);
}

// The panel's own duration is ignored; the slide uses kPanelSlide.
void GameplayPanelAnimation::ShowAnimation(float) {
    ShowInGame();
}

void GameplayPanelAnimation::ShowInGame() {
    if (std::exchange(ingameTriggered, true)) return;
    // The bar is placed 3000 units up before it moves, so that it drops into y = 0 while the title
    // slides to x = -3000 in the same half second.
    if (InGameGO) InGameGO->SetActive(true).SetLocalPosition({0, kPanelTravel, 0});
    if (IntroGO) {
        CancelTweens(IntroGO);
        TweenLocalPosition(IntroGO, Axis::X, -kPanelTravel, kPanelSlide).Ease(Ease::InOutCubic).ThenDeactivate();
    }
    if (InGameGO) TweenLocalPosition(InGameGO, Axis::Y, 0, kPanelSlide).Ease(Ease::OutBack);
}

// Expects a value already in percent: 87.5, not 0.875, since nothing is multiplied here.
std::string SharePhrase(float percentage) {
    return Format(percentage, "00.0") + "% of players\ncompleted this level";
}

void SuccessPanelAnimation::PopTitle() {
    if (!CompleteGO) return;
    // Starting from zero makes the pop play in full each time, even if the title was left at full
    // size.
    CompleteGO->SetLocalScale(0);
    CancelTweens(CompleteGO);
    TweenScale(CompleteGO, Vector3(1), kTitlePop).Ease(Ease::OutBack);
}

void SuccessPanelAnimation::ShowAnimation(float) {
    for (const auto& particles : {SuccessParticles1, SuccessParticles2}) {
        if (particles) particles->Play();
    }
    PopTitle();
    // The figure is read once, as the panel shows, so LastPercentage must be set before then.
    if (PercentageDisplayer && LemraManager::Instance) {
        PercentageDisplayer->Text = SharePhrase(LemraManager::Instance->LastPercentage);
    }
}

void SuccessPanelAnimation::HideAnimation(float) {
    for (const auto& particles : {SuccessParticles1, SuccessParticles2}) {
        if (particles) particles->Stop();
    }
    PopTitle();
}

void SuccessPanelAnimation::MoveToNextLevel() {
    if (LemraManager::Instance) LemraManager::Instance->MoveToNextLevel();
}

// The base class's reward step is kept and runs first; without a LemraManager it is all that
// happens.
void SkipLevelButton::CollectReward() {
    RewardedButton::CollectReward();
    if (LemraManager::Instance) LemraManager::Instance->LevelSuccess(true);
}

}
