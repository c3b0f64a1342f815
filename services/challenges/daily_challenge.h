#pragma once

#include "engine/math/date_time.h"
#include "engine/tween/tween.h"
#include "services/challenges/challenge_displayer.h"
#include "services/challenges/challenge_manager.h"

namespace recess {

/// Keeps one challenge at a time, drawn at random. After its gift is claimed, the next one comes after a wait.
class DailyChallengeManager final : public Component, public DailyChallengeKeeper {
public:
    static inline Ref<DailyChallengeManager> Instance;

    /// Children of the manager. The current one is stored by its position here.
    std::vector<Ref<Challenge>> AvailableChallenges;
    /// Empty when the scene was loaded during the wait.
    Ref<Challenge> CurrentChallenge;
    int HoursBetweenChallenges = 3;
    int MinutesBetweenChallenges = 0;
    int SecondsBetweenChallenges = 0;

    void StartNewChallenge() override;
    void ResetChallenge() { StartNewChallenge(); }
    void DispatchEvent(const std::string& eventName) override;
    bool CanClaimGift() const;
    void TryClaimGift();
    /// Asking once the wait is over is what starts the next challenge.
    TimeSpan RemainingTimeUntilNextChallenge();
    void SaveProgress() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocus(bool /*focused*/) override { SaveProgress(); }
    void OnDestroyed() override { SaveProgress(); }

    void InitializeDailyChallenge();
    /// Takes over the stored time of the next challenge, and answers whether that is still to come.
    bool ResumeWait();

    DateTime nextChallengeTime;
};

/// The card that shows the daily challenge, its claim button or the wait. It folds away to the side.
class DailyChallengeDisplayer final : public ChallengeDisplayer {
public:
    static inline Ref<DailyChallengeDisplayer> Instance;

    /// The three faces.
    Ref<Object> IN_PROGRESS_GO, COMPLETED_GO, CLAIMED_GO;
    /// Optional.
    Ref<Label> TimeUntilNextChallengeDisplayer;
    float AnimationDuration = 0.5f;
    Ease AnimationEaseCollapse = Ease::InBack;
    Ease AnimationEaseExpand = Ease::OutBack;
    /// Siblings that mark the two places.
    Ref<Object> ClosedPosition, OpenPosition;
    float TemporaryDisplayTime = 2;

    void DisplayCurrentChallengeState() override;
    /// Opens the loot box for a completed challenge.
    void TryClaimGift();

    void Collapse();
    void Expand();
    void ToggleState() { expanded ? Collapse() : Expand(); }
    /// Opens a folded card for a moment.
    void ShowTemporarily();
    void DelayedCollapse(float delay);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    Tween MoveTo(const Object& place, Ease ease);

    TweenId tweenId = kNoTween;
    bool expanded = true;
};

}
