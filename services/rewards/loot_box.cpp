/*
 * Takes a gift box from its first tap to the payout. `Show` draws the number of taps, `Action`
 * counts them, and the last one leads through `ClaimReward` to `Pay`. A delayed call then sets
 * `canClose`, which turns the next tap into closing the panel. `m_Unpaid` tells `OnDisabled`
 * whether the gift is still owed.
 */
#include "services/rewards/loot_box.h"

#include "engine/math/format.h"
#include "engine/ui/label.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "services/rewards/prize_random.h"

namespace recess {
namespace {

constexpr std::string_view kCloseCall = "AllowClose";
constexpr float kCloseDelay = 1;
constexpr float kPopSeconds = 0.25f;
constexpr float kLargestTilt = 15;

void PopUp(Object& object) {
    TweenScale(object.SetActive(true).SetLocalScale(0), Vector3(1), kPopSeconds).Ease(Ease::OutBack);
}

float EitherWay(float most) {
    return PrizeRandom().Float(-most, most);
}

}

void UIPanelLootBox::Show(float animDuration) {
    canClose = false;
    // A call left over from an earlier showing would let the new box be closed unopened.
    CancelCalls(kCloseCall);
    if (CloseButtonGO) CloseButtonGO->SetActive(false);
    currentTaps = 0;
    UIPanel::Show(animDuration);
    RewardPanel->SetActive(false);
    PopUp(*LootBoxGO);
    // The upper bound is left out, so 3 and 6 give 3 to 5 taps. At least 1 is needed, as the count
    // is raised before it is compared.
    tapsToOpen = std::max(1, PrizeRandom().Int(TruncateToInt(TapsToOpen.x), TruncateToInt(TapsToOpen.y)));
    defaultPosition = LootBoxGO->LocalPosition();
    m_Unpaid = true;
}

void UIPanelLootBox::Action() {
    if (canClose) return ClosePanel();
    // Equality, not "at least": taps during the close delay only shake and do not claim again.
    if (++currentTaps == tapsToOpen) {
        ClaimReward();
        VibrationManager::VibrateSuccess();
    } else {
        VibrationManager::VibrateLight();
        Shake();
    }
}

void UIPanelLootBox::Shake() {
    CancelTween(tweenTap);
    CancelTween(tweenTap2);
    // Measured from the resting place, so quick taps do not make the box drift.
    const Vector3 offset{EitherWay(TapAmplitude.x), EitherWay(TapAmplitude.y), EitherWay(TapAmplitude.z)};
    tweenTap = TweenLocalPosition(LootBoxGO, defaultPosition + offset, TapDuration).Ease(TapEase).PingPong(1);
    tweenTap2 = TweenLocalEuler(LootBoxGO, {0, 0, EitherWay(kLargestTilt)}, TapDuration);
}

void UIPanelLootBox::ClaimReward() {
    LootBoxGO->SetLocalPosition(defaultPosition).SetActive(false);
    PopUp(*RewardPanel);
    Pay();
    CancelCalls(kCloseCall);
    CallAfter(kCloseCall, kCloseDelay, &UIPanelLootBox::AllowClose);
}

void UIPanelLootBox::Pay() {
    m_Unpaid = false;
    const int amount = PrizeRandom().Pick(AvailableCashRewards);
    const Ref<StarWallet> wallet = StarWallet::Instance;
    if (CashAmountDisplayer) CashAmountDisplayer->Text = "+" + ToText(wallet ? wallet->Credited(amount) : amount);
    if (wallet) wallet->AddStar(amount);
}

void UIPanelLootBox::AllowClose() {
    canClose = true;
    if (CloseButtonGO) CloseButtonGO->SetActive(true);
}

void UIPanelLootBox::ClosePanel() {
    UIController::Instance->ShowPreviousPanel();
}

void UIPanelLootBox::OnDisabled() {
    if (m_Unpaid) Pay();
}

}
