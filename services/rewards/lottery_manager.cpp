/*
 * Runs the prize wheel, from the button to the payout. `SpinWheel` settles `wonReward` before
 * anything moves, and the turning only leads to that sector. Control then passes through the ends
 * of two tweens, from the wind-up to `Whirl` and on to `CollectReward`, which pays and brings the
 * buttons back after a delay. Stored keys remember the free spin and the first win.
 */
#include "services/rewards/lottery_manager.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "services/ads/monetization_manager.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade_manager.h"
#include "services/rewards/prize_random.h"
#include "services/shop/customization_manager.h"

namespace recess {
namespace {

constexpr std::string_view kPlayedKey = "ALreadyPlayLottery";
constexpr std::string_view kFirstWinKey = "FirstLotteryWon";
constexpr std::string_view kContinueCall = "AllowContinue";

constexpr float kWindUpSeconds = 1, kWhirlSeconds = 3, kContinueDelay = 1;
constexpr float kLeastWindUp = 15, kMostWindUp = 180;
constexpr int kFewestTurns = 7, kMostTurns = 11;
constexpr float kPreviewScale = 3, kPreviewGrowSeconds = 2, kPreviewTurnSeconds = 4, kShortestPreview = 1;

}

void LotteryReward::Initialize(float angle, float fillAmount, float pivotAngle) {
    Owner().SetLocalScale(1).SetLocalEuler({0, 0, angle});
    rewardWheelPart->FillAmount = fillAmount;
    rewardText->Text = "+" + ToText(PaidValue());
    // The slice is filled clockwise from the sector's angle, so its middle lies half a slice back:
    // -22.5 degrees for a slice of 45.
    if (rewardPivot) rewardPivot->SetLocalEuler({0, 0, -pivotAngle / 2});
}

int LotteryReward::PaidValue() const {
    // Asks for the wallets in the same order as `CollectLotteryReward`. If the two differed, the
    // sector would promise another amount than it pays.
    if (rewardValue <= 0 || MoneyManager::Instance) return rewardValue;
    return UpgradeManager::Instance ? UpgradeManager::Credited(rewardValue) : rewardValue;
}

void LotteryReward::CollectLotteryReward() {
    CancelTweens(this);
    TweenScale(this, Vector3(1.2f), 0.4f).Ease(Ease::OutBack).PingPong(1);
    // A sector without a value still plays its pulse, but pays nothing here.
    if (rewardValue <= 0) return;
    if (MoneyManager::Instance) {
        MoneyManager::Instance->AddCash(rewardValue, false);
    } else if (UpgradeManager::Instance) {
        UpgradeManager::Instance->AddCash(rewardValue, false);
    }
}

void LotteryManager::OnCreated() {
    Instance = this;
    PrizeWheel::Instance = this;
}

void LotteryManager::OnFirstFrame() {
    Initialize();
    ClosePreview();
    // Winnable items that were already set are kept.
    if (customeItem && customeItem->WinnableItems.empty()) InitCustomReward();
}

void LotteryManager::OnFrame() {
    if (DEBUG_ITEM && Input::KeyPressed(Key::D)) DisplayWonItem(*DEBUG_ITEM);
}

bool LotteryManager::IsSpinFree() {
    // The key's presence counts, not its value.
    return !Prefs::Has(kPlayedKey);
}

void LotteryManager::Initialize() {
    SetSpinButtonLook();
    InitializeBySpinAgain();
    const auto count = static_cast<float>(currentLotteryRewards.size());
    for (int index = 0; index < Count(currentLotteryRewards); ++index) {
        // With 8 sectors, the third one stands at 90 degrees, fills 0.125 of the circle and spans
        // 45 degrees. The count is a float, as 1 / 8 in integers would be 0.
        currentLotteryRewards[index]->Initialize(360 / count * static_cast<float>(index), 1 / count, 360 / count);
    }
}

void LotteryManager::InitializeBySpinAgain() {
    ShowButtons(true);
    prizeWheel->SetLocalRotation(kNoRotation);
}

void LotteryManager::PressSpinButton() {
    if (IsSpinFree()) {
        if (UIController::Instance) UIController::Instance->ShowPanel(UIPanelName::LOTTERY);
        // Stored before the wheel turns, so leaving halfway does not give the free spin back.
        Prefs::SetInt(kPlayedKey, 1);
        // The button comes back after the spin, and must not look free any more.
        SetSpinButtonLook();
        SpinWheel();
    } else if (MonetizationManager::Instance) {
        MonetizationManager::Instance->ShowRewarded("Lottery_Respin", spinButton->Child(0).Find<RB_RespinLottery>());
    }
}

void LotteryManager::SelectPrize() {
    if (LotteryRewardsRarityOrder.empty()) return;
    if (Prefs::GetInt(kFirstWinKey) == 0) {
        // The first win is not drawn. It is the second sector in this order, or the only one if
        // there is no second.
        wonReward = LotteryRewardsRarityOrder[std::min(1, Count(LotteryRewardsRarityOrder) - 1)];
        Prefs::SetInt(kFirstWinKey, 1);
    } else if (const auto drawn = DrawByRarity()) {
        wonReward = drawn;
    } else if (!wonReward) {
        // Reached when the draw finds nothing, as with weights that are all 0, and there is no
        // earlier prize to fall back on.
        wonReward = LotteryRewardsRarityOrder.back();
    }
}

Ref<LotteryReward> LotteryManager::DrawByRarity() const {
    float total = 0;
    for (const auto& sector : LotteryRewardsRarityOrder) total += static_cast<float>(sector->rewardRarity);
    const float draw = PrizeRandom().Float(0, total);
    float sum = 0;
    for (const auto& sector : LotteryRewardsRarityOrder) {
        sum += static_cast<float>(sector->rewardRarity);
        // With weights 5, 3 and 2, a draw of 6.2 is not below 5 but is below 8, so the second
        // sector wins. A weight of 0 leaves the sum as it was, and that sector cannot win.
        if (draw < sum) return sector;
    }
    return {};
}

void LotteryManager::SpinWheel() {
    SelectPrize();
    if (!wonReward) return;
    ShowButtons(false);
    const auto pivot = wonReward->rewardPivot;
    // The third of 8 sectors has its middle at 90 - 22.5 = 67.5 degrees, give or take a full turn.
    const float middleLine = wonReward->Owner().LocalEuler().z + (pivot ? pivot->LocalEuler().z : 0);
    const float firstRotate = PrizeRandom().Float(kLeastWindUp, kMostWindUp);
    // The wind-up stops `firstRotate` degrees past the goal. With 40 and a middle line of 67.5
    // that is -27.5, and `Whirl` takes the 40 back to end at -67.5, which brings the sector's
    // middle upright.
    TweenLocalEuler(prizeWheel, {0, 0, firstRotate - middleLine}, kWindUpSeconds)
        .Ease(Ease::InOutSine)
        .OnComplete(this, [this, firstRotate] { Whirl(firstRotate); });
}

void LotteryManager::Whirl(float firstRotate) {
    // Whole turns do not change where the wheel stops. The 1 is added because the upper bound is
    // left out.
    const auto turns = static_cast<float>(PrizeRandom().Int(kFewestTurns, kMostTurns + 1));
    TweenAroundLocal(prizeWheel, kForward, -turns * 360 - firstRotate, kWhirlSeconds)
        .Ease(Ease::OutSine)
        .OnComplete(this, &LotteryManager::CollectReward);
}

void LotteryManager::CollectReward() {
    wonReward->CollectLotteryReward();
    if (collectRewardParticles) collectRewardParticles->Play();
    CancelCalls(kContinueCall);
    CallAfter(kContinueCall, kContinueDelay, &LotteryManager::AllowContinue);
}

void LotteryManager::DisplayWonItem(CustomItem& ci) {
    // Starts the time in which `ClosePreview` does nothing.
    timeToShow = Time::Now();
    if (PreviewItemPanel) {
        PreviewItemPanel->SetActive(true);
    } else {
        Log::Error("No Preview panel?");
    }
    ci.Unlock();
    ci.updateHiddenMaterial();
    if (const auto copy = ci.ShowTumbling(*CIPreviewParent, kPreviewTurnSeconds)) {
        TweenScale(copy->SetLocalScale(0), Vector3(kPreviewScale), kPreviewGrowSeconds).Ease(Ease::OutBack);
    }
}

void LotteryManager::ClosePreview() {
    if (Time::Now() - timeToShow < kShortestPreview) return;
    if (PreviewItemPanel) PreviewItemPanel->SetActive(false);
    // Removes the shown copy, so that the next item does not appear on top of it.
    if (CIPreviewParent) DestroyChildren(*CIPreviewParent);
    SetSpinButtonLook();
}

void LotteryManager::InitCustomReward() {
    if (!customeItem || !CustomizationManager::Instance) return;
    for (const Group& tab : CustomizationManager::Instance->AvailableGroups) {
        if (!tab.list.empty() && tab.list.front()->typeGroup == UnlockType::UNLOCK_STARS) {
            // Only the first list of a tab is looked at, and if several tabs match, the last one
            // stays.
            customeItem->WinnableItems = tab.list.front()->AvailableItems;
        }
    }
}

void LotteryManager::SetSpinButtonLook() {
    buttonInfo->Picture = IsSpinFree() ? freeSpinSprite : rewardSpinSprite;
    if (const auto shadow = buttonInfo->Owner().Find<DropShadow>()) shadow->SetEnabled(!IsSpinFree());
}

void LotteryManager::ShowButtons(bool shown) {
    // Both go together, so neither a second spin nor the exit can be pressed while the wheel
    // turns.
    spinButton->SetActive(shown);
    ExitButton->SetActive(shown);
}

}
