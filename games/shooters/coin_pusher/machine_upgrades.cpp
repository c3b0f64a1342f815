/*
 * Sets prices, waits and coin worth for the played level, sells upgrades during play, and tallies
 * the tray when the player moves on to the next machine. UpgradeManager_Kastu holds the figures
 * and copies them to CoinManager and PlayerIdleController, which work from their own fields, so a
 * change has to reach both sides. LevelMachineManager holds the machines and points those two at
 * the parts of the chosen one. Its instance and theirs must exist before the first frame here.
 * Balance, diamonds and upgrade levels are written to Prefs as they change.
 */
#include "games/shooters/coin_pusher/machine_upgrades.h"

#include <climits>

#include "engine/core/journal.h"
#include "engine/math/format.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "framework/motion/color_tint_fade.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/coin_pusher/coin_machine.h"
#include "games/shooters/coin_pusher/coin_player.h"
#include "kit/sounds/sound_setup.h"

namespace recess::coin_pusher {
namespace {

constexpr int kFirstMachinePrice = 50;
// An index into allLevelMachines, and at the same time the machine level the first level begins
// with.
constexpr int kStarterMachine = 1;

int PlayedLevel() {
    return std::max(1, LevelManager::Instance->CurrentLevelIndex);
}

// Dereferences the instance unchecked, so it may be called only once PlayerIdleController has been
// created.
PlayerIdleController& Player() {
    return *PlayerIdleController::Instance;
}

// A label that is not set is skipped, so a scene can leave out any of these texts.
void Write(const Ref<Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

// Rounds down, so 15 raised by 1.5 gives 22. The product is computed as a double and clamped
// before the cast, because casting a double outside the int range is undefined.
int Raised(int price, float factor) {
    const double raised = std::floor(static_cast<double>(price) * factor);
    return static_cast<int>(std::clamp(raised, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}

// With a base price of 100, level 3 costs 300. The first level ignores the base price.
int MachinePrice(int level, int basePrice) {
    return level <= 1 ? kFirstMachinePrice : SaturatingMultiply(basePrice, level);
}

// Each level past the first takes off a share of what is left: 5 seconds with a step of 0.1 give
// 4.5 at level 2 and 4.05 at level 3. The loop stops once the shortest wait is reached, so a high
// level costs no needless rounds, and the final max lifts a result that fell just below it.
float AutoCoinCooldown(int level, float cooldown, float step) {
    for (int i = 1; i < level && cooldown > kShortestAutoCoinCooldown; ++i) cooldown *= 1 - step;
    return std::max(kShortestAutoCoinCooldown, cooldown);
}

// The highest valid id, which ChangeMachine checks against. With no machines it is -1, and
// ChangeMachine then refuses every id.
void LevelMachineManager::OnFirstFrame() {
    maxLevelMachine = Count(allLevelMachines) - 1;
}

// An id outside the list changes nothing. The coin container goes to both the producer and the
// player, so that automatic and paid coins land on the same tray. The pusher and the player's
// spawner area are dereferenced, so each machine must have them set.
void LevelMachineManager::SetupMachineParam(int idMachine) {
    if (idMachine < 0 || idMachine >= Count(allLevelMachines)) return;
    const LevelMachine& machine = allLevelMachines[idMachine];
    CoinManager& producer = *CoinManager::Instance;
    producer.spawnerBonusArea = machine.spawnerBonusArea;
    producer.spawnerAutoCoinArea = machine.spawnerAutoCoinArea;
    producer.coinContainer = machine.coinContainer;
    producer.levelContainer = machine.levelContainer;
    Player().coinContainer = machine.coinContainer;
    Player().SetupPusher(*machine.pusher);
    Player().SetupSpawnerArea(*machine.spawnerPlayerArea);
}

// Only switches parts off and on; no prize is stored or moved here. An id outside the list is
// skipped, and so is a part that is not set.
void LevelMachineManager::SavePrizeToNewMachine(int idMachineToSave, int idMachineToSpawn) {
    const auto show = [this](int id, bool shown) {
        if (id < 0 || id >= Count(allLevelMachines)) return;
        const LevelMachine& machine = allLevelMachines[id];
        for (const Ref<Object>& part : {machine.coinContainer, machine.levelContainer, machine.controlZone}) {
            if (part) part->SetActive(shown);
        }
    };
    // Hiding comes before showing, so that a part belonging to both machines, or the same id given
    // twice, ends up visible.
    show(idMachineToSave, false);
    show(idMachineToSpawn, true);
}

// Reads the stored count again at each call and refreshes the field with it; a count that was
// never stored reads as 0.
int UpgradeManager_Kastu::CurrentCoin() {
    currentCoin = Prefs::GetInt(Key_CurrentCoin, 0);
    return currentCoin;
}

// Field and stored value are written together so that they cannot disagree.
void UpgradeManager_Kastu::SetCurrentCoin(int coin) {
    currentCoin = coin;
    Prefs::SetInt(Key_CurrentCoin, coin);
}

int UpgradeManager_Kastu::CurrentDiamond() {
    currentDiamond = Prefs::GetInt(Key_CurrentDiamond, 0);
    return currentDiamond;
}

void UpgradeManager_Kastu::SetCurrentDiamond(int diamond) {
    currentDiamond = diamond;
    Prefs::SetInt(Key_CurrentDiamond, diamond);
}

// PlayerIdleController calls this with the new total, not the difference, whenever it adds or
// removes coins.
void UpgradeManager_Kastu::UpdateCoinValue(int coin) {
    SetCurrentCoin(coin);
}

void UpgradeManager_Kastu::UpdateDiamondValue(int diamond) {
    SetCurrentDiamond(diamond);
}

// Meant to run once a session: priceUpgradeMachine and cooldownAutoCoin serve as base values and
// are overwritten with the level's figures, so a second run would raise the price and shorten the
// wait again.
void UpgradeManager_Kastu::OnFirstFrame() {
    // Where diamonds finish the level, the count is left as the player's own first frame sets it.
    // Otherwise the stored diamonds carry over, with a negative count read as 0.
    if (!diamondFinishLevel) {
        Player().actualDiamondsRemain = std::max(0, CurrentDiamond());
        Player().ShowDiamonds();
    }
    const int level = PlayedLevel();
    Player().coinValue = level;
    CoinManager::Instance->coinValueAutoCoin = level;
    if (level == 1) {
        // Set before ChangeMachine, which refuses an id above levelMachine.
        levelMachine = kStarterMachine;
        LevelMachineManager::Instance->SavePrizeToNewMachine(0, kStarterMachine);
        ChangeMachine(kStarterMachine);
        priceUpgradeMachine = kFirstMachinePrice;
    } else {
        priceUpgradeMachine = MachinePrice(level, priceUpgradeMachine);
        cooldownAutoCoin = AutoCoinCooldown(level, cooldownAutoCoin, increaseByLevelAutoCoin);
        CoinManager::Instance->cooldownAutoCoin = cooldownAutoCoin;
        // Coins already lying on the tray are brought to the level's worth, while prizes and
        // diamonds keep their own.
        if (Object* tray = Tray()) {
            for (const Ref<Object>& item : tray->Children()) {
                const auto coin = item->Find<CoinBehavior>();
                if (coin && !coin->isPrize && !coin->isDiamond) coin->value = level;
            }
        }
    }
    Write(priceUpgradeCoinValueText, "$" + std::to_string(priceUpgradeCoinValue));
    Write(priceUpgradeCooldownAutoCoinText, "$" + std::to_string(priceUpgradeCooldownAutoCoin));
    Write(priceUpgradeCooldownBigCoinText, "$" + std::to_string(priceUpgradeCooldownBigCoin));
    Write(priceUpgradeCooldownBonusText, "$" + std::to_string(priceUpgradeCooldownBonus));
    Write(priceUpgradeMachineText, std::to_string(priceUpgradeMachine) + "$");
    ShowLevels();
    Write(levelUpgradeMachineText, "LVL " + std::to_string(levelMachine));
}

// The big coin's wait is counted in coins, the other two in seconds.
void UpgradeManager_Kastu::ShowLevels() {
    Write(levelUpgradeCoinValueText, "Value: " + std::to_string(coinValue) + "$");
    Write(levelUpgradeCooldownAutoCoinText, ToText(cooldownAutoCoin) + "s");
    Write(levelUpgradeCooldownBigCoinText, ToText(cooldownBigCoin) + "coins");
    Write(levelUpgradeCooldownBonusText, ToText(cooldownBonus) + "s");
}

// Null when the current id is outside the list, so callers test the result before they walk the
// tray.
Object* UpgradeManager_Kastu::Tray() const {
    const auto& machines = LevelMachineManager::Instance->allLevelMachines;
    if (actualIdMachine < 0 || actualIdMachine >= Count(machines)) return nullptr;
    return machines[actualIdMachine].coinContainer.Get();
}

// The steps shared by the four upgrades, which pass their own price, level, label and key by
// reference. A balance that is too small returns false with nothing changed, and the caller must
// then leave its figure alone. With price 10, level 1, a level multiplier of 2 and a price
// multiplier of 1.5, the player pays 10, the level becomes 3 and the next price is 15.
bool UpgradeManager_Kastu::Purchase(int& price, int& level, Ref<Label>& priceText, int& stored, std::string_view key) {
    if (!Player().HasEnoughtGold(price)) {
        kit::PlaySound(kit::Sound::Refuse);
        return false;
    }
    // Paid before the price is raised below, so that the player is charged the price that was
    // checked.
    Player().RemoveCoins(price);
    level = SaturatingAdd(level, levelMultiplicatorMachine);
    price = Raised(price, priceMultiplicatorMachine);
    Write(priceText, level < maxLevelUpgrade ? "$" + ValueConvertor::ConvertDoubleToString(price) : "LVL MAX");
    stored = level;
    Prefs::SetInt(key, level);
    kit::PlaySound(kit::Sound::Buy);
    return true;
}

void UpgradeManager_Kastu::UpgradeCoinValue() {
    // Read before Purchase, which overwrites the field with the new level.
    const int previous = currentUpgradeCoinValue;
    if (!Purchase(priceUpgradeCoinValue, levelCoinValue, priceUpgradeCoinValueText, currentUpgradeCoinValue,
                  Key_CurrentUpgradeCoinValue)) {
        return;
    }
    Log::Info("UPGRADE COIN VALUE --- current: " + std::to_string(previous) +
              " - level: " + std::to_string(levelCoinValue));
    // An increase of 1 with a level multiplier of 2 takes a worth of 1 to 3. Player and producer
    // both get it, so paid and automatic coins dropped from now on are worth the same; coins
    // already on the tray keep their value.
    coinValue = SaturatingAdd(coinValue, SaturatingMultiply(increaseByLevelCoinValue, levelMultiplicatorMachine));
    Player().coinValue = coinValue;
    CoinManager::Instance->coinValueAutoCoin = coinValue;
    Write(levelUpgradeCoinValueText, "Value: " + std::to_string(coinValue) + "$");
}

// Here increaseByLevelAutoCoin is taken off in seconds, whereas AutoCoinCooldown uses it as a
// share. With 0.1 and a level multiplier of 2, a wait of 5 becomes 4.8.
void UpgradeManager_Kastu::UpgradeCooldownAutoCoin() {
    if (!Purchase(priceUpgradeCooldownAutoCoin, levelCooldownAutoCoin, priceUpgradeCooldownAutoCoinText,
                  currentUpgradeCooldownAutoCoin, Key_CurrentUpgradeCooldownAutoCoin)) {
        return;
    }
    // However many purchases, the lane keeps a short wait between its coins.
    cooldownAutoCoin =
        std::max(kShortestAutoCoinCooldown,
                 cooldownAutoCoin - increaseByLevelAutoCoin * static_cast<float>(levelMultiplicatorMachine));
    CoinManager::Instance->cooldownAutoCoin = cooldownAutoCoin;
    Write(levelUpgradeCooldownAutoCoinText, Format(cooldownAutoCoin, "0.0") + "s");
}

// The figure is a number of coins: 100 with an increase of 5 and a level multiplier of 2 becomes
// 90.
void UpgradeManager_Kastu::UpgradeCooldownBigCoin() {
    if (!Purchase(priceUpgradeCooldownBigCoin, levelCooldownBigCoin, priceUpgradeCooldownBigCoinText,
                  currentUpgradeCooldownBigCoin, Key_CurrentUpgradeCooldownBigCoin)) {
        return;
    }
    cooldownBigCoin -= increaseByLevelBigCoin * static_cast<float>(levelMultiplicatorMachine);
    CoinManager::Instance->SetCooldownBigCoin(cooldownBigCoin);
    Write(levelUpgradeCooldownBigCoinText, ToText(cooldownBigCoin) + "coins");
}

// Takes seconds off the wait between bonus coins: 30 with an increase of 1 and a level multiplier
// of 2 becomes 28.
void UpgradeManager_Kastu::UpgradeCooldownBonus() {
    if (!Purchase(priceUpgradeCooldownBonus, levelCooldownBonus, priceUpgradeCooldownBonusText,
                  currentUpgradeCooldownBonus, Key_CurrentUpgradeCooldownBonus)) {
        return;
    }
    cooldownBonus -= increaseByLevelBonus * static_cast<float>(levelMultiplicatorMachine);
    CoinManager::Instance->cooldownBonusCoin = cooldownBonus;
    Write(levelUpgradeCooldownBonusText, ToText(cooldownBonus) + "s");
}

// Compares what the player can afford with the button's present state and acts only when they
// differ. The pulse and the fade therefore start once as the price comes within reach, not at
// every physics step.
void UpgradeManager_Kastu::OnPhysicsStep() {
    if (!UpgradeMachineButton) return;
    Button& button = *UpgradeMachineButton;
    const auto fade = button.Owner().Find<ColorTintFade>();
    if (Player().HasEnoughtGold(priceUpgradeMachine) && !button.Interactable) {
        Object& owner = button.Owner();
        CancelTweens(owner);
        owner.SetLocalScale(1);
        TweenScale(owner, Vector3(1.1f), 0.1f).Ease(Ease::InOutSine).PingPong(1);
        if (fade) fade->FadeToNextColor();
        button.Interactable = true;
    } else if (!Player().HasEnoughtGold(priceUpgradeMachine) && button.Interactable) {
        if (fade) fade->StopFade();
        button.Interactable = false;
    }
}

void UpgradeManager_Kastu::UpgradeMachine() {
    // A level ends once: not again from a second press, nor during the diamonds' finale, nor after the end.
    if (!GameManager_Kastu::Instance->InGame() || Player().IsFinishing()) return;
    // The price is a threshold here: reaching it is enough, and no coins are taken.
    if (!Player().HasEnoughtGold(priceUpgradeMachine)) return;
    // The tally has to be taken while the tray still holds its items, so it comes before the
    // session stops.
    UpdateSavePrizeOnMachine();
    kit::PlaySound(kit::Sound::Unlock);
    GameManager_Kastu::Instance->StopSession();
}

// Diamonds are only counted, prizes are counted and their values summed, and plain coins are only
// summed. Coins worth 2 and 3 beside a prize worth 50 give a coin value of 5, one prize and a
// prize value of 50. Without a tray, zeros are stored.
void UpgradeManager_Kastu::UpdateSavePrizeOnMachine() {
    if (diamondFinishLevel) return;
    currentDiamondOnMachine = currentPrizeOnMachine = currentAllCoinValueOnMachine = currentAllPrizeValueOnMachine = 0;
    if (Object* tray = Tray()) {
        for (const Ref<Object>& item : tray->Children()) {
            const auto coin = item->Find<CoinBehavior>();
            if (!coin) continue;
            if (coin->isDiamond) {
                currentDiamondOnMachine = SaturatingAdd(currentDiamondOnMachine, 1);
            } else if (coin->isPrize) {
                currentPrizeOnMachine = SaturatingAdd(currentPrizeOnMachine, 1);
                currentAllPrizeValueOnMachine = SaturatingAdd(currentAllPrizeValueOnMachine, coin->value);
            } else {
                currentAllCoinValueOnMachine = SaturatingAdd(currentAllCoinValueOnMachine, coin->value);
            }
        }
    }
    Prefs::SetInt(Key_CurrentDiamondOnMachine, currentDiamondOnMachine);
    Prefs::SetInt(Key_CurrentPrizeOnMachine, currentPrizeOnMachine);
    Prefs::SetInt(Key_CurrentAllCoinValueOnMachine, currentAllCoinValueOnMachine);
    Prefs::SetInt(Key_CurrentAllPrizeValueOnMachine, currentAllPrizeValueOnMachine);
}

// Works from the tallied fields and not from Prefs, so they must be filled beforehand.
void UpgradeManager_Kastu::InitConveyor() {
    Object* tray = Tray();
    if (!tray) return;
    if (currentAllCoinValueOnMachine != 0 && tray->ChildCount() > 0) {
        // Whole division drops the remainder: 100 over 30 items gives 3 each. This comes before
        // the diamonds and prizes are spawned below, so that those do not take the share as their
        // value.
        const int share = currentAllCoinValueOnMachine / tray->ChildCount();
        for (const Ref<Object>& item : tray->Children()) {
            if (const auto coin = item->Find<CoinBehavior>()) coin->value = share;
        }
    }
    if (currentDiamondOnMachine > 0) CoinManager::Instance->SpawnDiamond(currentDiamondOnMachine);
    if (currentPrizeOnMachine > 0)
        CoinManager::Instance->SpawnPrize(currentPrizeOnMachine, currentAllPrizeValueOnMachine);
}

// Puts the four upgrades back to their starting figures, here and in the objects that use them,
// and stores level 1 for each. The machine level, its price, the balance and the diamonds are left
// as they are.
void UpgradeManager_Kastu::ResetUpgrade() {
    CoinManager& machine = *CoinManager::Instance;
    levelCoinValue = 1;
    coinValue = 1;
    priceUpgradeCoinValue = 10;
    Player().coinValue = machine.coinValueAutoCoin = 1;
    levelCooldownAutoCoin = 1;
    cooldownAutoCoin = machine.cooldownAutoCoin = 5;
    priceUpgradeCooldownAutoCoin = 10;
    levelCooldownBigCoin = 1;
    cooldownBigCoin = 100;
    machine.SetCooldownBigCoin(100);
    priceUpgradeCooldownBigCoin = 10;
    levelCooldownBonus = 1;
    cooldownBonus = machine.cooldownBonusCoin = 30;
    priceUpgradeCooldownBonus = 10;
    for (const auto key : {Key_CurrentUpgradeCoinValue, Key_CurrentUpgradeCooldownAutoCoin,
                           Key_CurrentUpgradeCooldownBigCoin, Key_CurrentUpgradeCooldownBonus}) {
        Prefs::SetInt(key, 1);
    }
    ShowLevels();
}

// A machine can be chosen only if it exists and levelMachine has reached it; any other id is
// ignored and the present machine stays.
void UpgradeManager_Kastu::ChangeMachine(int idMachine) {
    if (idMachine < 0 || idMachine > LevelMachineManager::Instance->maxLevelMachine || idMachine > levelMachine) return;
    actualIdMachine = idMachine;
    LevelMachineManager::Instance->SetupMachineParam(idMachine);
}

// Takes effect from the next purchase on; prices and levels already reached are not recalculated.
void UpgradeManager_Kastu::SetupNewUpgradeMachine(float priceMultiplicator, int levelMultiplicator, int maxLvlUpgrade) {
    priceMultiplicatorMachine = priceMultiplicator;
    levelMultiplicatorMachine = levelMultiplicator;
    maxLevelUpgrade = maxLvlUpgrade;
}

// The index wraps around the list: with 5 themes, 7 picks theme 2. While OnFire is set, the theme
// is remembered but its colours are not applied.
void LevelManager_Kastu::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableMopekThemes.empty()) return;
    CurrentThemeMopek = AvailableMopekThemes[Remainder(i, Count(AvailableMopekThemes))];
    if (!OnFire) ApplyMopekTheme(*CurrentThemeMopek);
}

// The tint is set on the shared material, not on the renderer. A part without a renderer or
// material is passed over.
void LevelManager_Kastu::ApplyMopekTheme(const LevelTheme_Felmi& lt) {
    if (pusherRenderer && pusherRenderer->SharedMaterial())
        pusherRenderer->SharedMaterial()->Tint = lt.towerSeparatorColor;
    if (conveyorRenderer && conveyorRenderer->SharedMaterial())
        conveyorRenderer->SharedMaterial()->Tint = lt.cylindreColor;
}

// Only the camera's background colour is copied into the theme.
void LevelManager_Kastu::DEBUG_SaveToDEBUGTheme() {
    if (!DEBUG_Theme) {
        Log::Error("No theme to save on : ");
        return;
    }
    if (debugTheme_Mopek && mainCamera) debugTheme_Mopek->BackgroundColor = mainCamera->BackgroundColor;
}

}
