/*
 * Publishes the tank match as a shared instance and raises a player's level, together with its
 * tank's, as the score grows.
 */
#include "games/arena/tanks/tank_match.h"

#include "games/arena/tanks/tank.h"

namespace recess::tanks {
namespace {

constexpr float kWiderView = 5;

}

void IOGameManager::OnCreated() {
    TimedMatch::OnCreated();
    Instance = this;
}

void IOGameManager::OnStopping(bool humanDead) {
    Log::Error(std::string("StopSession : ") + (humanDead ? "True" : "False"));
}

void IOPlayer::OnScored() {
    const auto& thresholds = IOGameManager::Instance->PlayerLevelThresholds;
    // With thresholds {10, 30}, a score of 10 changes nothing and 11 lifts level 0 to 1. One call
    // climbs one level at most.
    if (currentLevel >= Count(thresholds) || CurrentScore() <= thresholds[currentLevel]) return;
    ++currentLevel;
    ControlledTank->LevelUp();
    if (HumanPlayer && ControlledTank->LevelUpScale) WidenView(kWiderView);
}

}
