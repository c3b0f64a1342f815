#pragma once

#include "engine/core/component.h"

namespace recess {

class Label;
class ParticleSystem;
class Upgrade;

/// Keeps the player's cash, which all scenes share, and works out what it earned while they were away.
/// A scene that only needs the cash can leave every field unset.
class UpgradeManager final : public Component {
public:
    static constexpr std::string_view Key_CurrentCash = "Key_CurrentCash";
    static constexpr std::string_view Key_CurrentGameNumber = "CurrentGameNumber";
    static constexpr std::string_view Key_CurrentXPLevel = "Exp_CurrentLevel";
    /// Every gain is multiplied by this.
    static constexpr int kGainFactor = 2;
    /// What a watched video multiplies the offline reward by.
    static constexpr int kVideoFactor = 4;
    /// Offline earnings begin at this level of the `LevelManager`.
    static constexpr int kFirstOfflineLevel = 3;

    static inline Ref<UpgradeManager> Instance;
    /// Carries the previous and the current cash, after every change and once at the first frame.
    static inline Event<int, int> OnCashUpdate;

    Ref<ParticleSystem> LevelUpParticles;
    Ref<Object> LevelUpTextGO;

    /// Its level sets the offline rate.
    Ref<Upgrade> OfflineRewardUpgrade;
    Ref<Label> OfflineRewardText;
    Ref<ParticleSystem> CollectParticles;
    float BaseCashPerSecond = 0;
    float LevelCashPerSecondMultiplier = 1.5f;
    /// The longest absence that earns anything.
    float maxSeconds = 0;

    int CurrentCash() const;
    /// Raises no event.
    void SetCurrentCash(int cash);
    /// Adds twice `n`, up to the largest balance. Amounts of 0 or less are ignored; `instant` changes nothing.
    void AddCash(int n, bool instant = false);
    /// What `AddCash(n)` adds, for a screen that says what a prize is worth.
    static int Credited(int n);
    /// Refused, with an error in the log, when the cash is short.
    void RemoveCash(int n);
    int CurrentXPLevel() const;

    /// The feedback of a purchase.
    void LevelUpAnimation();

    float CashPerSecond() const;
    int SecondsUntilReward() const;
    /// What has accrued since the last collection, at least 1.
    int CurrentReward() const;
    bool IsOfflineRewardDue() const;
    /// When the reward is due: writes its text and allows one collection. Showing a panel is up to the scene.
    void ShowOfflineReward();
    void HideOfflineReward() {}
    void CollectOfflineReward(bool rewardedValidated);

    void TryToDisplayLimited() { currentGameNumber = SaturatingAdd(currentGameNumber, 1); }
    void DisplayLimitedReward() {}

    void DEBUG_AddMaxCash() { GrantEarningsOf(maxSeconds); }
    void DEBUG_Add1HoursReward();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFocus(bool focused) override;
    void OnDestroyed() override;

    void ChangeCash(std::int64_t difference);
    void levelupanimPart2();
    void GrantEarningsOf(float seconds);

    int currentGameNumber = 0;
    bool collected = false;
};

}
