#include "engine/math/format.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/shared/diamond_wallet.h"

// The end of a won level: the diamonds go to the wallet at once, then fly to its counter one by one, and the scene
// reloads.
namespace recess::rope {
namespace {

constexpr float kBeforeFlights = 0.5f;
constexpr float kAfterFlights = 0.5f;
constexpr float kShortestFlight = 0.2f, kLongestFlight = 0.4f;
/// Between launches in the arena, less a hundredth for each diamond, so that large rewards go by quickly.
constexpr float kArenaLaunchGap = 0.2f;
constexpr float kArenaLaunchGapPerDiamond = 0.01f;
constexpr float kPlainLaunchGap = 0.1f;

}

void GameManager_Rinza::TakeCashFlow() {
    TakeCashFlow(LevelDiamonds());
}

void GameManager_Rinza::TakeCashFlow(int diamondToTake) {
    // The collect and tripling buttons lock each other out, but a video may end after a collect.
    if (std::exchange(m_PaidOut, true)) return;
    Run(PayOut(std::max(diamondToTake, 0)));
}

Sequence GameManager_Rinza::PayOut(int amount) {
    const Ref<Dalvo_CoinManager> wallet = Dalvo_CoinManager::Instance;
    if (!wallet) Log::Error("No diamond wallet to pay into");
    const int before = wallet ? wallet->actuelCoinNumber : 0;
    if (wallet) {
        wallet->AddCoin(amount);
        wallet->UpdateCoinNumberText(before);
    }
    co_await Seconds(kBeforeFlights);

    const float launchGap = _isIO ? kArenaLaunchGap - kArenaLaunchGapPerDiamond * amount : kPlainLaunchGap;
    for (m_DiamondIndex = 0; m_DiamondIndex < amount; ++m_DiamondIndex) {
        Object& diamond =
            Copy(*_diamondModel, _startCashFlow->Position(), kNoRotation, UIController::Instance->Owner());
        diamond.SetActive(true);
        const float flight = EffectsRandom().Float(kShortestFlight, kLongestFlight);
        TweenPosition(diamond, _endCashFlow->Position(), flight)
            .OnComplete(this, [this, landed = Ref(diamond), before] {
                Destroy(landed);
                OnComplete(SaturatingAdd(before, m_DiamondIndex));
            });
        if (_isIO) UIHandler_Rinza::Instance->SetDiamondText(amount - (m_DiamondIndex + 1));
        co_await Seconds(launchGap);
    }
    co_await Seconds(kAfterFlights);
    ReloadScene();
}

void GameManager_Rinza::OnComplete(int value) {
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->UpdateCoinNumberText(value);
}

}
