#pragma once

#include "engine/core/component.h"

namespace recess {

/// Makes up the share of players who completed a level. It falls with the level and is the same in every run.
class ProgressFaker : public Component {
public:
    static inline Ref<ProgressFaker> Instance;

    int LevelsToReachZero = 100;

    /// From 0 to 100.
    float GetPercentageForLevel(int n) const;
    /// For the level manager's level.
    float CurrentSuccessPercentage() const;

private:
    void OnCreated() override { Instance = this; }
};

}
