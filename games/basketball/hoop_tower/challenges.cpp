/*
 * Turns event names into challenge progress. The dunk challenges share Counts as their filter; the
 * run kind also falls back to zero on a miss, and the timed kind works out its progress from a
 * queue of timestamps instead of adding one per event.
 */
#include "games/basketball/hoop_tower/challenges.h"

#include "engine/math/format.h"

namespace recess::hoop_tower {
namespace {

constexpr float kWindowTestSeconds = 0.5f;

}

std::string Brenx_Challenge_CollectXStars::DescriptionText() const {
    return "Collect " + ToText(Target) + " stars";
}

void Brenx_Challenge_CollectXStars::ReceiveEvent(const std::string& eventName) {
    if (eventName == "starCollected" || eventName == "starGained") CountOne();
}

std::string DunkChallenge::DescriptionText() const {
    return (m_Counted == Dunks::Perfect ? "Perfect Dunk " : "Dunk ") + ToText(Target) + " balls";
}

void DunkChallenge::ReceiveEvent(const std::string& eventName) {
    if (Counts(eventName)) CountOne();
}

// A perfect dunk counts for both kinds, a plain one only for Any. A dunk should therefore send one
// of the two names, as an Any challenge would count both.
bool DunkChallenge::Counts(std::string_view eventName) const {
    return eventName == "dunkPerfect" || (eventName == "dunk" && m_Counted == Dunks::Any);
}

std::string DunkRunChallenge::DescriptionText() const {
    return DunkChallenge::DescriptionText() + " in a row";
}

void DunkRunChallenge::ReceiveEvent(const std::string& eventName) {
    DunkChallenge::ReceiveEvent(eventName);
    // The base call ignores "missed", so the order does no harm. A challenge no longer in progress
    // keeps its count.
    if (eventName != "missed" || !InProgress()) return;
    m_CurrentProgress = 0;
    CheckIfSuccess();
}

std::string TimedDunkChallenge::DescriptionText() const {
    return DunkChallenge::DescriptionText() + " in " + Format(MaxDuration, "0") + " seconds";
}

void TimedDunkChallenge::ReceiveEvent(const std::string& eventName) {
    if (!Counts(eventName)) return;
    eventTimeStamps.push_back(Time::Now());
    CheckIfSuccess();
}

// Progress is recounted from the queue, so it can fall as well as rise. With MaxDuration at 10 and
// dunks at 1, 5 and 12 seconds, the check at 12 drops the first, which is 11 seconds old, and
// leaves 2. Stopping at the first recent entry is enough because stamps are added in time order.
bool TimedDunkChallenge::CheckIfSuccess() {
    while (!eventTimeStamps.empty() && Time::Now() - eventTimeStamps.front() > MaxDuration) eventTimeStamps.pop_front();
    m_CurrentProgress = static_cast<float>(eventTimeStamps.size());
    return Challenge::CheckIfSuccess();
}

void TimedDunkChallenge::DEBUG_CheckStatus() const {
    Log::Info("CHALLENGE : " + Name() + " status : " + ToText(m_CurrentProgress) + "/" + ToText(Target));
}

void TimedDunkChallenge::OnFirstFrame() {
    // Old dunks must expire even when no event arrives. Without this tick the count would stay too
    // high until the next dunk.
    CallEvery("UpdateStatus", kWindowTestSeconds, kWindowTestSeconds, &TimedDunkChallenge::UpdateStatus);
}

void Brenx_Challenge_DunkXPerfectInYSeconds::ReceiveEvent(const std::string& eventName) {
    TimedDunkChallenge::ReceiveEvent(eventName);
    // Logged after the base has added the dunk, so the line shows the new count.
    if (Counts(eventName)) DEBUG_CheckStatus();
}

}
