#pragma once

#include <vector>

#include "games/shared/match/participant.h"
#include "games/shared/match/timed_match.h"

namespace recess::tanks {

class Tank;

/// The tank arena's match, and the tuning that its players read.
class IOGameManager : public TimedMatch {
public:
    static inline Ref<IOGameManager> Instance;
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameEnded;

    /// A dead tank comes back after its respawn delay.
    bool RespawnOnDeath = false;
    /// A player at level k goes up one when its score passes entry k.
    std::vector<int> PlayerLevelThresholds;

    Event<>& Started() const override { return OnGameStarted; }
    Event<>& Ended() const override { return OnGameEnded; }

private:
    void OnCreated() override;
    void OnStopping(bool humanDead) override;
};

/// A participant who drives a tank, and whose tank grows with the score.
class IOPlayer : public Participant {
public:
    Ref<Tank> ControlledTank;

    /// The number of thresholds passed.
    int CurrentLevel() const { return currentLevel; }

private:
    void OnScored() override;

    int currentLevel = 0;
};

}
