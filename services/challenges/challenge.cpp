/*
 * Counts game events towards a target and keeps status and progress in the store under keys made
 * from the object's name. A ReceiveEvent override picks the events that matter and calls CountOne,
 * which adds one and calls the virtual CheckIfSuccess; success goes through Finish. Counting
 * changes memory only, so progress lasts once SaveProgress is called.
 */
#include "services/challenges/challenge.h"

#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "framework/flow/level_manager.h"

namespace recess {
namespace {

constexpr std::string_view kLevelUp = "levelUp";

/// An unknown status would neither count events nor be claimable, so it reads as a challenge in progress.
ChallengeState ToState(int stored) {
    const auto state = static_cast<ChallengeState>(stored);
    return state == ChallengeState::COMPLETED || state == ChallengeState::CLAIMED ? state : ChallengeState::IN_PROGRESS;
}

}

std::string Challenge::DescriptionText() const {
    return "Achieve " + ToText(Target) + " events";
}

bool Challenge::CheckIfSuccess() {
    if (m_CurrentProgress < Target) return false;
    SetComplete();
    return true;
}

void Challenge::SaveProgress() const {
    Prefs::SetFloat(Key_Progress(), m_CurrentProgress);
    Prefs::SetInt(Key_Status(), static_cast<int>(CurrentStatus));
}

void Challenge::LoadProgress() {
    if (!ProgressOverSessions) {
        CurrentStatus = ChallengeState::IN_PROGRESS;
        m_CurrentProgress = 0;
        return;
    }
    // With nothing stored, the status set in the scene stays.
    CurrentStatus = ToState(Prefs::GetInt(Key_Status(), static_cast<int>(CurrentStatus)));
    const float stored = Prefs::GetFloat(Key_Progress());
    // A stored NaN must not get through: NaN < Target is false, so CheckIfSuccess would complete
    // the challenge at the next event.
    m_CurrentProgress = std::isfinite(stored) ? std::max(stored, 0.f) : 0;
}

void Challenge::ResetProgress() {
    CurrentStatus = ChallengeState::IN_PROGRESS;
    m_CurrentProgress = 0;
    SaveProgress();
}

void Challenge::CountOne() {
    if (!InProgress()) return;
    m_CurrentProgress += 1;
    CheckIfSuccess();
}

void Challenge::Finish(ChallengeState status) {
    CurrentStatus = status;
    // A level goal may complete with fewer events counted than Target, for instance 2 of 5; this
    // makes the display read 5/5.
    m_CurrentProgress = Target;
}

void Challenge_CompleteXLevels::ReceiveEvent(const std::string& eventName) {
    if (eventName == kLevelUp) CountOne();
}

std::string Challenge_CompleteXLevels::DescriptionText() const {
    return "Complete " + ToText(Target) + " level(s)";
}

void Challenge_ReachLevelX::ReceiveEvent(const std::string& eventName) {
    if (eventName == kLevelUp) CountOne();
}

std::string Challenge_ReachLevelX::DescriptionText() const {
    return "Reach Level " + ToText(Target);
}

bool Challenge_ReachLevelX::CheckIfSuccess() {
    // Goes by the level index, not the count: with a Target of 5, index 4 fails and 5 succeeds.
    if (!LevelManager::Instance || Target > static_cast<float>(LevelManager::Instance->CurrentLevelIndex)) return false;
    SetComplete();
    return true;
}

}
