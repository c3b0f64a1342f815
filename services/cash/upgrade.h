#pragma once

#include <optional>
#include <set>
#include <vector>

#include "engine/core/component.h"

namespace recess {

class Label;
class ParticleSystem;

/// Something to buy level by level with the cash of the scene's `UpgradeManager`.
class Upgrade : public Component {
public:
    /// Its identity in the store, and what the player reads.
    std::string UpgradeName;
    /// Shaken and pulsed.
    Ref<Object> ButtonGO;
    // Each of these four is optional.
    Ref<Label> UpradeCostDisplayer;
    Ref<Label> CurrentLevelDisplayer;
    Ref<Label> UpgradeNameDisplayer;
    Ref<ParticleSystem> BuyParticles;

    float PercentageIncreasePerLevel = 0;
    /// The price at level 0, 1, 2 and so on.
    std::vector<int> PriceMap;
    /// What each level beyond the table adds to the price.
    int MaxPriceBumpPerLevel = 0;
    /// Raised after each purchase.
    Event<> CallOnUpgrade;

    std::string Key_UpgradeName() const { return "Key_" + UpgradeName; }
    int CurrentLevel() const { return m_CurrentLevel; }
    float CurrentPercentage() const { return 100 + PercentageIncreasePerLevel * static_cast<float>(m_CurrentLevel); }
    int CurrentUpgradeCost() const;

    virtual void UpdateButtonState();
    /// Buys the next level, or shakes its head.
    virtual void TryUpgrade();
    virtual void ValidateUpgrade();
    /// Also offers free cash, if a video is ready.
    void FailedUpgradeAnimation();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    /// Cuts a shake or a pulse short and undoes what it has done to the size and the price's colour.
    void StopFeedback();
    void RestoreCostColor();

    static inline RunScoped<std::set<std::string>> UpgradeNamesUniquenessCheck;

    int m_CurrentLevel = 0;
    float localXNormal = 0;
    /// Set while the price is red.
    std::optional<Color> defaultUpgradeCostColor;
};

}
