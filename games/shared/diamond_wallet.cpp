/*
 * Holds the diamond balance, shows it in a label and saves it. The balance is read once, when the
 * component is created. After that `AddCoin`, `RemoveCoin` and the developer gift all end in
 * `AddCoinNoAnim`, which changes the field, the label and the saved number together. `OnFrame`
 * separately shows or hides the counter by the state of the match.
 */
#include "games/shared/diamond_wallet.h"

#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/roles.h"

namespace recess {
namespace {

constexpr int kDeveloperGift = 10000;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.1f;

}

void Dalvo_CoinManager::OnCreated() {
    Instance = this;
    // A negative saved number counts as 0.
    actuelCoinNumber = std::max(Prefs::GetInt(kCoinsKey), 0);
    UpdateCoinNumberText(actuelCoinNumber);
}

void Dalvo_CoinManager::OnFrame() {
    const auto match = Match::Instance.As<GameManager>();
    // Without a `GameManager` the panel keeps the visibility it has.
    if (!match) return;
    const GameState state = match->CurrentGameState;
    coinDisplayerPanel->SetActive(state != GameState::IN_GAME && state != GameState::IN_GAME_REVIVED);
}

void Dalvo_CoinManager::AddCoin(int coinNumberToAdd) {
    AddCoinNoAnim(coinNumberToAdd);
    Pulse();
}

void Dalvo_CoinManager::AddCoinNoAnim(int coinNumberToAdd) {
    actuelCoinNumber = SaturatingAdd(actuelCoinNumber, coinNumberToAdd);
    UpdateCoinNumberText(actuelCoinNumber);
    Prefs::SetInt(kCoinsKey, actuelCoinNumber);
}

bool Dalvo_CoinManager::RemoveCoin(int coinNumberToRemove) {
    if (!CanAfford(coinNumberToRemove)) return false;
    // Spending is a negative gain, so it is saved and pulses too: 300 less 120 leaves 180.
    AddCoin(-coinNumberToRemove);
    return true;
}

void Dalvo_CoinManager::UpdateCoinNumberText(int coinNumber) {
    coinNumberDisplayer->Text = ToText(coinNumber);
}

int Dalvo_CoinManager::HowManySkinsCanIPurchase() const {
    if (!UnlockSeller::Instance) return 0;
    // A price list that a scene left at zero would otherwise divide by it.
    const int price = UnlockSeller::Instance->CurrentUnlockPrice();
    // Whole division drops the remainder: 250 diamonds at a price of 100 pay for 2.
    return price > 0 ? actuelCoinNumber / price : 0;
}

void Dalvo_CoinManager::AddCoinEditor() {
    AddCoin(kDeveloperGift);
}

void Dalvo_CoinManager::Pulse() {
    // A pulse that began in the middle of another would come back to a swollen size, and stay there.
    CancelTween(m_Pulse);
    coinDisplayerPanel->SetLocalScale(1);
    m_Pulse = TweenScale(coinDisplayerPanel, Vector3(kPulseScale), kPulseSeconds).PingPong(1);
}

}
