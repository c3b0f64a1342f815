#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/ui/ui_panel.h"
#include "services/ads/rewarded_button.h"

namespace recess {

class Label;
class ParticleSystem;
class Slider;

}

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

/// The experience bar and its level caption. It hides itself when the game plays without experience.
class Vaski_XPDisplayer : public Component {
public:
    static inline Ref<Vaski_XPDisplayer> Instance;

    Ref<Slider> m_Slider;
    Ref<Label> m_LevelDisplayer;
    std::string LevelPrefix = "LEVEL ";
    /// Optional.
    Ref<ParticleSystem> LevelUpParticles, GainXPParticles;

    bool CanXp() const { return _canXp; }
    /// Grows or shrinks the bar, at once or in a quarter of a second.
    void SetDisplayState(bool displayed, bool instantly);

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void Initialize();
    void OnXPGained(int points);
    void OnXPLevelUp(int level);

    bool _canXp = false;
};

/// True in a scene whose game manager counts experience.
bool IsXPEnabled();

/// Brings the experience bar in and out with its panel.
class Vaski_PanelAnimation_ShowXPDisplayer : public UIPanelAnimation {
public:
    bool ShowInstantly = false, HideInstantly = false;

    void ShowAnimation(float animDuration) override;
    void HideAnimation(float animDuration) override;
};

/// Triples the diamonds of a level-up for a video.
class RB_TripleRewardXPLevelUP_Rinza : public RewardedButton {
public:
    void CollectReward() override;
};

}
