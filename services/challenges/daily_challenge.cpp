/*
 * Takes one challenge at a time from progress to completion, claim and wait. A stored index means
 * a challenge is under way; without one, the stored time of the next challenge decides. Claiming
 * swaps the index for that time, and the displayer's refresh, by asking for the remaining time,
 * starts the next challenge once the wait is over. The displayer uses the manager's Instance
 * without a test, so the manager has to exist first.
 */
#include "services/challenges/daily_challenge.h"

#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "services/rewards/prize_random.h"

namespace recess {
namespace {

constexpr std::string_view kIndexKey = "DC_CurrentChallengeIndex";
constexpr std::string_view kNextTimeKey = "DC_NextChallengeTime";
constexpr std::string_view kProgressKey = "DC_CurrentChallengeProgress";
constexpr std::string_view kCollapseCall = "Collapse";

std::optional<DateTime> StoredNextTime() {
    return DateTime::Parse(Prefs::GetText(kNextTimeKey));
}

}

void DailyChallengeManager::OnCreated() {
    Instance = this;
    DailyChallengeKeeper::Instance = this;
    InitializeDailyChallenge();
    ReportDuplicateChallenges(Owner(), "daily challenges");
}

void DailyChallengeManager::OnFirstFrame() {
    // Tested now rather than on creation, when the other manager may not have set its Instance
    // yet. Its dispatch is what passes events on to DispatchEvent.
    if (ChallengeManager::Instance) return;
    Log::Error("!! Daily Challenge won't work if there is no Challenge Manager in the scene.");
}

void DailyChallengeManager::InitializeDailyChallenge() {
    // An index past the end, say 4 after the list shrank to 3 entries, falls through to a new
    // challenge without a wait.
    if (const int index = Prefs::GetInt(kIndexKey, -1); index >= 0 && index < Count(AvailableChallenges)) {
        CurrentChallenge = AvailableChallenges[index];
        CurrentChallenge->LoadProgress();
    } else if (Prefs::Has(kIndexKey) || !ResumeWait()) {
        StartNewChallenge();
    }
}

bool DailyChallengeManager::ResumeWait() {
    const auto next = StoredNextTime();
    if (!next) return false;
    Log::Error("NEXT CHALLENGE TIME  : " + ToText(*next));
    nextChallengeTime = *next;
    if (Calendar::Now() <= nextChallengeTime) return true;
    Log::Error("BUT NOW IS : " + ToText(Calendar::Now()));
    return false;
}

void DailyChallengeManager::StartNewChallenge() {
    if (AvailableChallenges.empty()) return;
    Log::Info("Start new challnge");
    const int index = PrizeRandom().Int(0, Count(AvailableChallenges));
    Prefs::SetInt(kIndexKey, index);
    nextChallengeTime = Calendar::Now();
    Prefs::SetFloat(kProgressKey, 0);
    if (CurrentChallenge) CurrentChallenge->ResetProgress();
    CurrentChallenge = AvailableChallenges[index];
    CurrentChallenge->ResetProgress();
}

void DailyChallengeManager::DispatchEvent(const std::string& eventName) {
    if (CurrentChallenge) CurrentChallenge->ReceiveEvent(eventName);
}

bool DailyChallengeManager::CanClaimGift() const {
    return CurrentChallenge && CurrentChallenge->CurrentStatus == ChallengeState::COMPLETED;
}

void DailyChallengeManager::TryClaimGift() {
    if (!CanClaimGift()) return;
    // Deleted first: with the index still stored, InitializeDailyChallenge below would reload the
    // claimed challenge instead of resuming the wait.
    Prefs::Delete(kIndexKey);
    CurrentChallenge->SetClaimed();
    const TimeSpan wait = TimeSpan::FromHours(HoursBetweenChallenges) +
                          TimeSpan::FromMinutes(MinutesBetweenChallenges) +
                          TimeSpan::FromSeconds(SecondsBetweenChallenges);
    // With the default wait of 3 hours, a claim at 10:00 stores 13:00. ResumeWait reads it back
    // into nextChallengeTime.
    Prefs::SetText(kNextTimeKey, ToText(Calendar::Now() + wait));
    if (const auto next = StoredNextTime()) Log::Info("Could read : " + ToText(*next));
    InitializeDailyChallenge();
}

// Call this only during the wait. StartNewChallenge sets nextChallengeTime to the moment it ran,
// so with that challenge under way a call here would draw another.
TimeSpan DailyChallengeManager::RemainingTimeUntilNextChallenge() {
    const DateTime now = Calendar::Now();
    if (now < nextChallengeTime) return nextChallengeTime - now;
    StartNewChallenge();
    return {};
}

void DailyChallengeManager::SaveProgress() const {
    if (CurrentChallenge) CurrentChallenge->SaveProgress();
}

void DailyChallengeDisplayer::OnFirstFrame() {
    ChallengeDisplayer::OnFirstFrame();
    ChallengeToDisplay = DailyChallengeManager::Instance->CurrentChallenge;
}

void DailyChallengeDisplayer::DisplayCurrentChallengeState() {
    ChallengeDisplayer::DisplayCurrentChallengeState();
    DailyChallengeManager& manager = *DailyChallengeManager::Instance;
    ChallengeToDisplay = manager.CurrentChallenge;
    const ChallengeState status = ChallengeToDisplay ? ChallengeToDisplay->CurrentStatus : ChallengeState::CLAIMED;
    IN_PROGRESS_GO->SetActive(status == ChallengeState::IN_PROGRESS);
    COMPLETED_GO->SetActive(status == ChallengeState::COMPLETED);
    CLAIMED_GO->SetActive(status == ChallengeState::CLAIMED);
    if (status == ChallengeState::CLAIMED && TimeUntilNextChallengeDisplayer) {
        // May start the next challenge; the status was read before, so the matching face appears
        // at the next refresh.
        TimeUntilNextChallengeDisplayer->Text = ToClockText(manager.RemainingTimeUntilNextChallenge());
    }
}

void DailyChallengeDisplayer::TryClaimGift() {
    DailyChallengeManager& manager = *DailyChallengeManager::Instance;
    // Checked before the panel opens, or a tap without a completed challenge would still open the
    // loot box.
    if (!manager.CanClaimGift()) return;
    UIController::Instance->ShowPanel(UIPanelName::LOOT_BOX);
    manager.TryClaimGift();
}

void DailyChallengeDisplayer::Collapse() {
    expanded = false;
    MoveTo(*ClosedPosition, AnimationEaseCollapse);
}

void DailyChallengeDisplayer::Expand() {
    expanded = true;
    MoveTo(*OpenPosition, AnimationEaseExpand);
}

void DailyChallengeDisplayer::ShowTemporarily() {
    if (expanded) return;
    // Leaves `expanded` false. The closing move goes through MoveTo as well, so an Expand during
    // the hold cancels it and the card stays open.
    MoveTo(*OpenPosition, AnimationEaseExpand).OnComplete(this, [this] {
        MoveTo(*ClosedPosition, AnimationEaseCollapse).Delay(TemporaryDisplayTime);
    });
}

void DailyChallengeDisplayer::DelayedCollapse(float delay) {
    // A new request restarts the delay; otherwise the earlier one would still fold the card.
    CancelCalls(kCollapseCall);
    CallAfter(kCollapseCall, delay, &DailyChallengeDisplayer::Collapse);
}

Tween DailyChallengeDisplayer::MoveTo(const Object& place, Ease ease) {
    // Two moves at once would both set the position, so the running one is stopped first.
    CancelTween(tweenId);
    const Tween move = TweenLocalPosition(this, place.LocalPosition(), AnimationDuration).Ease(ease);
    tweenId = move;
    return move;
}

}
