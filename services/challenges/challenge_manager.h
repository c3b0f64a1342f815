#pragma once

#include <vector>

#include "framework/flow/roles.h"
#include "services/challenges/challenge.h"

namespace recess {

/// Keeps the challenge of the day. It sets `Instance` in its created step.
class DailyChallengeKeeper {
public:
    static inline Ref<DailyChallengeKeeper> Instance;

    virtual void DispatchEvent(const std::string& eventName) = 0;
    virtual void StartNewChallenge() = 0;

protected:
    ~DailyChallengeKeeper() = default;
};

/// Passes the game's events to the scene's challenges, and loads and saves them.
class ChallengeManager final : public Component, public ChallengeTracker {
public:
    static inline Ref<ChallengeManager> Instance;

    /// One that is also a daily challenge would count every event twice.
    std::vector<Ref<Challenge>> AvailableChallenges;
    bool DEBUG_ShowEventSent = false;

    /// To each listed challenge in order, then to the daily one. `value` goes no further.
    void DispatchChallengeEvent(const std::string& eventName, int value) override;
    void SaveProgress() const;
    /// For developers: lists every challenge of the scene.
    void FindAllChallengesInScene() { AvailableChallenges = FindAllInScene<Challenge>(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocus(bool /*focused*/) override { SaveProgress(); }
    void OnDestroyed() override { SaveProgress(); }

    /// False for a surplus manager, which has loaded nothing and would wipe the progress if it saved.
    bool m_Registered = false;
};

/// Logs each active challenge on or below `root` whose name was seen before.
void ReportDuplicateChallenges(const Object& root, const std::string& plural = "challenges");

}
