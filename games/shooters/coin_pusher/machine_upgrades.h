#pragma once

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/level_theme.h"

namespace recess::coin_pusher {

/// The shortest wait between automatic coins that purchases can bring, so that the lane never drops a coin every
/// frame.
inline constexpr float kShortestAutoCoinCooldown = 0.2f;

/// The price of the next machine on a level: 50 on the first, `basePrice` times the level after it.
int MachinePrice(int level, int basePrice);
/// The wait between automatic coins on a level, shortened by `step` for each level after the first.
float AutoCoinCooldown(int level, float cooldown, float step);

/// One machine set-up: where its drops land, its tray and body, its pusher and its touch zone.
struct LevelMachine {
    int idMachine = 0;
    Ref<Object> spawnerBonusArea;
    Ref<Object> spawnerAutoCoinArea;
    Ref<Object> coinContainer;
    Ref<Object> levelContainer;
    Ref<Object> CameraView;
    Ref<Object> pusher;
    Ref<Object> spawnerPlayerArea;
    int multiplicatorPriceUpgradeMachine = 1;
    int multiplicatorLevelUpgradeMachine = 1;
    int levelMaxUpgrade = 5;
    Ref<Object> controlZone;
};

/// The table of machine set-ups, and which one the player and the machine's producer use.
class LevelMachineManager : public Component {
public:
    static inline Ref<LevelMachineManager> Instance;

    std::vector<LevelMachine> allLevelMachines;
    int maxLevelMachine = 0;

    void SetupMachineParam(int idMachine);
    void SavePrizeToNewMachine(int idMachineToSave, int idMachineToSpawn);
    int GetMaxLevelMachine() const { return maxLevelMachine; }

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
};

/// Prices each level, sells the four upgrades and the next machine, and keeps the game's stored keys.
class UpgradeManager_Kastu : public Component {
public:
    static inline Ref<UpgradeManager_Kastu> Instance;

    static constexpr std::string_view Key_CurrentCoin = "Key_CurrentCoin";
    static constexpr std::string_view Key_CurrentDiamond = "Key_CurrentDiamond";
    static constexpr std::string_view Key_CurrentUpgradeCoinValue = "Key_CurrentUpgradeCoinValue";
    static constexpr std::string_view Key_CurrentUpgradeCooldownAutoCoin = "Key_CurrentUpgradeCooldownAutoCoin";
    static constexpr std::string_view Key_CurrentUpgradeCooldownBigCoin = "Key_CurrentUpgradeCooldownBigCoin";
    static constexpr std::string_view Key_CurrentUpgradeCooldownBonus = "Key_CurrentUpgradeCooldownBonus";
    static constexpr std::string_view Key_CurrentDiamondOnMachine = "Key_CurrentDiamondOnMachine";
    static constexpr std::string_view Key_CurrentPrizeOnMachine = "Key_CurrentPrizeOnMachine";
    static constexpr std::string_view Key_CurrentAllCoinValueOnMachine = "Key_CurrentAllCoinValueOnMachine";
    static constexpr std::string_view Key_CurrentAllPrizeValueOnMachine = "Key_CurrentAllPrizeValueOnMachine";

    int currentCoin = 0;
    int currentDiamond = 0;
    int currentUpgradeCoinValue = 0;
    int currentUpgradeCooldownAutoCoin = 0;
    int currentUpgradeCooldownBigCoin = 0;
    int currentUpgradeCooldownBonus = 0;
    int currentUpgradeMachine = 0;
    int currentDiamondOnMachine = 0;
    int currentPrizeOnMachine = 0;
    int currentAllCoinValueOnMachine = 0;
    int currentAllPrizeValueOnMachine = 0;

    Ref<Button> UpgradeCoinValueButton;
    Ref<Label> priceUpgradeCoinValueText, levelUpgradeCoinValueText;
    int levelCoinValue = 1;
    int increaseByLevelCoinValue = 1;
    int coinValue = 1;
    int priceUpgradeCoinValue = 10;

    Ref<Button> UpgradeCooldownAutoCoinButton;
    Ref<Label> priceUpgradeCooldownAutoCoinText, levelUpgradeCooldownAutoCoinText;
    int levelCooldownAutoCoin = 1;
    float increaseByLevelAutoCoin = 0.05f;
    float cooldownAutoCoin = 5;
    int priceUpgradeCooldownAutoCoin = 10;

    Ref<Button> UpgradeCooldownBigCoinButton;
    Ref<Label> priceUpgradeCooldownBigCoinText, levelUpgradeCooldownBigCoinText;
    int levelCooldownBigCoin = 1;
    float increaseByLevelBigCoin = 0.5f;
    float cooldownBigCoin = 100;
    int priceUpgradeCooldownBigCoin = 10;

    Ref<Button> UpgradeCooldownBonusButton;
    Ref<Label> priceUpgradeCooldownBonusText, levelUpgradeCooldownBonusText;
    int levelCooldownBonus = 1;
    float increaseByLevelBonus = 0.5f;
    float cooldownBonus = 30;
    int priceUpgradeCooldownBonus = 10;

    int actualIdMachine = 0;
    int levelMachine = 0;
    Ref<Button> UpgradeMachineButton;
    Ref<Label> priceUpgradeMachineText, levelUpgradeMachineText;
    int priceUpgradeMachine = 200;
    float priceMultiplicatorMachine = 2;
    int levelMultiplicatorMachine = 1;
    int maxLevelUpgrade = 5;
    bool diamondFinishLevel = false;

    int CurrentCoin();
    void SetCurrentCoin(int coin);
    int CurrentDiamond();
    void SetCurrentDiamond(int diamond);

    void UpdateCoinValue(int coin);
    void UpdateDiamondValue(int diamond);
    void UpgradeCoinValue();
    void UpgradeCooldownAutoCoin();
    void UpgradeCooldownBigCoin();
    void UpgradeCooldownBonus();
    void UpgradeMachine();
    void UpdateSavePrizeOnMachine();
    void ResetUpgrade();
    void InitConveyor();
    void ChangeMachine(int idMachine);
    void SetupNewUpgradeMachine(float priceMultiplicator, int levelMultiplicator, int maxLvlUpgrade);
    int GetActualMachineId() const { return actualIdMachine; }

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    /// Takes the price and raises the level, or answers false when the balance does not cover it.
    bool Purchase(int& price, int& level, Ref<Label>& priceText, int& stored, std::string_view key);
    void ShowLevels();
    Object* Tray() const;
};

/// The coin pusher's level manager: it colours the pusher and the conveyor from the level's theme.
class LevelManager_Kastu : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Felmi>> AvailableMopekThemes;
    Ref<LevelTheme_Felmi> CurrentThemeMopek;
    Ref<LevelTheme_Felmi> debugTheme_Mopek;
    Ref<Camera> mainCamera;
    Ref<MeshRenderer> pusherRenderer;
    Ref<MeshRenderer> conveyorRenderer;

    void ApplyCurrentTheme() override { ApplyTheme(CurrentLevelIndex - 1); }
    using LevelManager::ApplyTheme;
    void ApplyTheme(int i) override;
    void ApplyMopekTheme(const LevelTheme_Felmi& lt);
    void DEBUG_SaveToDEBUGTheme() override;
};

}
