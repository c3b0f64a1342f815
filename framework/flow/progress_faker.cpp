/*
 * Walks down from 100 in random steps whose seed is fixed, so a level gets the same figure each
 * time.
 */
#include "framework/flow/progress_faker.h"

#include "framework/flow/level_manager.h"

namespace recess {

float ProgressFaker::GetPercentageForLevel(int n) const {
    constexpr std::uint64_t kSeed = 117;
    constexpr float kEveryone = 100;
    const float step = kEveryone / static_cast<float>(std::max(LevelsToReachZero, 1));

    // A generator of its own leaves no trace on the game's draws.
    Generator walk(kSeed);
    // With 100 levels to reach zero, each level takes 0.75 to 1.25 off. Level 0 or below stays at
    // 100.
    float share = kEveryone;
    for (int level = 0; level < n && share > 0; ++level) share -= step * walk.Float(0.75f, 1.25f);
    return std::max(share, 0.f);
}

float ProgressFaker::CurrentSuccessPercentage() const {
    return GetPercentageForLevel(LevelManager::Instance->CurrentLevelIndex);
}

}
