/*
 * Loads the listed challenges when created, hands them each event, and saves them on focus changes
 * and destruction. A manager that finds Instance already set destroys its own component, and
 * m_Registered then keeps its SaveProgress from writing.
 */
#include "services/challenges/challenge_manager.h"

#include <set>

namespace recess {

void ChallengeManager::OnCreated() {
    m_Registered = !Instance;
    if (!m_Registered) {
        DestroyComponent(this);
        return;
    }
    Instance = this;
    ChallengeTracker::Instance = this;
    // Entries must be set here and in the dispatch; SaveProgress alone skips empty ones.
    for (const auto& challenge : AvailableChallenges) challenge->LoadProgress();
}

void ChallengeManager::OnFirstFrame() {
    if (m_Registered) ReportDuplicateChallenges(Owner());
}

void ChallengeManager::DispatchChallengeEvent(const std::string& eventName, int /*value*/) {
    for (const auto& challenge : AvailableChallenges) challenge->ReceiveEvent(eventName);
    if (DailyChallengeKeeper::Instance) DailyChallengeKeeper::Instance->DispatchEvent(eventName);
}

void ChallengeManager::SaveProgress() const {
    if (!m_Registered) return;
    for (const auto& challenge : AvailableChallenges) {
        if (challenge) challenge->SaveProgress();
    }
}

void ReportDuplicateChallenges(const Object& root, const std::string& plural) {
    std::set<std::string> seen;
    for (const auto& challenge : root.FindAllInChildren<Challenge>()) {
        // The insert fails for a name already seen, so three challenges with one name give two
        // reports.
        if (seen.insert(challenge->ChallengeUniqueID()).second) continue;
        Log::Error("!! Two " + plural + " or more share the same unique id : " + challenge->ChallengeUniqueID());
        Log::Error("Change the name of the gameobject to fix this or challenges won't be saved properly!");
    }
}

}
