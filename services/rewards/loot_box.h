#pragma once

#include "framework/ui/ui_panel.h"

namespace recess {

class Label;

/// The game's wallet that gifts are paid into. It sets `Instance` in its created step.
class StarWallet {
public:
    static inline Ref<StarWallet> Instance;

    virtual void AddStar(int starsToAdd) = 0;
    /// What `AddStar` adds to the balance, which is what a gift says it gives.
    virtual int Credited(int starsToAdd) const { return starsToAdd; }

protected:
    ~StarWallet() = default;
};

/// The daily challenge's gift: a box that takes a few taps to open.
class UIPanelLootBox final : public UIPanel {
public:
    std::vector<int> AvailableCashRewards;
    /// The closed box, and the view of the opened one.
    Ref<Object> LootBoxGO, RewardPanel;
    Ref<Label> CashAmountDisplayer;
    /// Optional: shows once a tap would close the panel.
    Ref<Object> CloseButtonGO;
    /// The fewest taps, and one more than the most.
    Vector2 TapsToOpen{3, 6};
    Vector3 TapAmplitude{0};
    float TapDuration = 0.1f;
    Ease TapEase = Ease::OutQuad;

    void Show(float animDuration) override;
    /// A tap on the panel.
    void Action();
    void ClaimReward();
    void AllowClose();
    void ClosePanel();

private:
    /// The challenge is spent by now, so a box that another screen pushes aside unopened still pays.
    void OnDisabled() override;

    void Shake();
    void Pay();

    int currentTaps = 0;
    int tapsToOpen = 1;
    Vector3 defaultPosition{0};
    TweenId tweenTap = kNoTween, tweenTap2 = kNoTween;
    bool canClose = false;
    bool m_Unpaid = false;
};

/// Marks an object with an amount of money.
class LootBoxReward final : public Component {
public:
    int MoneyValue = 0;
};

}
