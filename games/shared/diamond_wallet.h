#pragma once

#include <string_view>

#include "engine/tween/tween.h"

namespace recess {

class Label;

/// A shop that sells random items for diamonds.
class UnlockSeller {
public:
    static inline Ref<UnlockSeller> Instance;

    /// Positive.
    virtual int CurrentUnlockPrice() const = 0;

protected:
    ~UnlockSeller() = default;
};

/// The player's diamonds, which several games pay into. Its counter is hidden while a `Match` is being played.
class Dalvo_CoinManager : public Component {
public:
    static constexpr std::string_view kCoinsKey = "Coins";
    static inline Ref<Dalvo_CoinManager> Instance;

    /// The balance.
    int actuelCoinNumber = 0;
    Ref<Label> coinNumberDisplayer;
    Ref<Object> coinDisplayerPanel;

    void AddCoin(int coinNumberToAdd);
    void AddCoinNoAnim(int coinNumberToAdd);
    /// False, and nothing changes, when the balance is short.
    bool RemoveCoin(int coinNumberToRemove);
    /// Shows any number, and leaves the balance alone.
    void UpdateCoinNumberText(int coinNumber);

    bool CanAfford(int price) const { return actuelCoinNumber >= price; }
    /// The random unlocks that the balance pays for at today's price; 0 in a scene without a shop or a price.
    int HowManySkinsCanIPurchase() const;

    /// For developers.
    void AddCoinEditor();

private:
    void OnCreated() override;
    void OnFrame() override;

    void Pulse();

    TweenId m_Pulse = kNoTween;
};

}
