#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"

namespace recess::rope {

/// Keeps the player's experience points and level, and offers the diamonds of a level-up until they are collected.
class Vaski_XPManager : public Component {
public:
    static constexpr std::string_view Key_CurrentXp = "Key_CurrentXP";
    static constexpr std::string_view Key_CurrentLevel = "Key_CurrentLevel";
    static constexpr std::string_view Key_RewardAvailable = "Key_RewardAvailable";
    static inline Ref<Vaski_XPManager> Instance;
    /// The points to show while they grow, and 0 after a level-up.
    static inline Event<int> OnXPGained;
    static inline Event<int> OnXPLevelUp;

    /// The points that each level needs; the last entry serves for all later levels. Not empty.
    std::vector<int> XP_Levels;
    float XPGain_AnimationDuration = 1.5f;
    Ease XPGain_AnimationEase = Ease::Linear;
    int RewardAmount = 500;
    /// The backdrop of the popup, and the popup.
    Ref<Object> LEVELUP_GO, LevelUpPopup;

    int CurrentXP() const;
    /// Counted from 0.
    int CurrentLevel() const;
    int XPNeededToLevelUp() const;

    /// Raises the level at most once, and drops the points left over.
    void AddXP(int xpPoints);
    void CollectLevelUpReward() { Collect(RewardAmount); }
    void CollectLevelUpTripleReward() { Collect(3 * RewardAmount); }
    void DisplayRewardPanel();
    void CloseRewardPanel();

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;

    Tween CountUp(int from, int to, float seconds);
    void LevelUp();
    void Collect(int diamonds);

    int lastT = -1;
};

}
