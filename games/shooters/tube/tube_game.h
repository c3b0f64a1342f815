/*
 * Ties the managers of a tube shooter together through Ref fields. GameManager_Felmi holds the
 * ship, the screens, the upgrades, the touch surface and the level themes, while the upgrades and
 * the touch surface each hold it in return. Touches arrive at ControllerManager_Felmi, whose gm
 * leads to the run's state and to RotateObstacles. Money sits in the game manager, prices and
 * purchase counts in UpgradeManager_Felmi, and both hold the HUD that writes them out. The Ref
 * fields have no initialiser here, so they have to be filled before the first call that goes
 * through them.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/gradient.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/level_theme.h"
#include "framework/flow/singleton.h"

namespace recess::tube {

// GameManager_Felmi names classes defined further down, and two of those name it back, so no order
// of definitions would do without these declarations.
class BehaviourObstacles_Felmi;
class BehaviourPowerUp;
class BehaviourShip_Felmi;
class HUDmanager_Felmi;
class UpgradeManager_Felmi;
class ControllerManager_Felmi;
class LevelManager_Felmi;

/// Owns a run of the tube: builds the world of rings, turns it by the player's drags, keeps the score, the money
/// and the best score, runs the fury and rebuilds the world in place after each run.
class GameManager_Felmi : public Singleton<GameManager_Felmi> {
public:
    static constexpr std::string_view Key_Money = "Money";
    static constexpr std::string_view Key_Highscore = "Highscore";

    Ref<BehaviourObstacles_Felmi> Obstacles;
    int ShipBasicDPO = 7;
    float LevelDifficultyMultiplier = 1.25f;
    float UpgradePriceMultiplier = 1.5f;
    Ref<Object> Cylindre;
    Ref<Object> MonoCylindre;
    Ref<Object> EndSection;
    float DistanceBetweenObstacles = 10;
    Vector2 AddedDistanceAmplitude{0, 6};
    // Default values like this one apply once, when the object is constructed. The world is
    // rebuilt in place, so a value that changes during a run has to be put back by code before the
    // next one.
    float currentPosObstacle = 0;
    float currentCylindrePos = -10;
    int nbObstaclestospawnOnStart = 8;
    int countObstacles = 0;
    bool isBonusObstacle = false;
    Ref<Object> parentObstacles;
    float speedRotation = 1;
    float delta = 6;
    float eulerRotationTarget = 0;
    float lastRotationZ = 0;
    // Doubles keep whole numbers exact up to 2^53; a float would start skipping them above
    // 16,777,216.
    double currentScore = 0;
    double highscore = 0;
    double totalMoney = 0;
    Ref<BehaviourShip_Felmi> scriptShip;
    Ref<HUDmanager_Felmi> hudM;
    Ref<UpgradeManager_Felmi> um;
    Ref<ControllerManager_Felmi> controlM;
    // Held by its own type because LevelManager_Felmi derives from LevelManager, not from
    // Singleton<LevelManager_Felmi>, and its Felmi members can't be reached through the base type.
    Ref<LevelManager_Felmi> lvlManager;
    Vector2 posPowerUp{2, 4};
    int nextPowerUp = 0;
    int rayonCylindre = 2;
    std::vector<Ref<BehaviourPowerUp>> listPowerUp;
    Ref<Object> parentObjects;
    Vector2 posBlockEtoiles{3, 5};
    int nextStarBlock = 0;
    float timerFuryMode = 5;
    float multiplicatorFireRate = 2;
    float multiplicatorSpeed = 2;
    Ref<Object> spawnedEndSection;
    bool isTransferingMoney = false;
    Gradient grad;

    void ManagerScoreGame(double toAdd, bool reset);
    void SetWorld();
    void SpawnObstacle(int obstacleNumber);
    void SpawnEndSection();
    void SpawnCylindre();
    void RotateObstacles(float movementX);
    void Die();
    void DisplaySuccessLevel();
    void DisplayGameOver();
    void TransferMoney(bool _LevelUp);
    void ManagerTotalMoney(double toAdd);
    // The amount is a float while the totals are doubles, so a whole amount above 16,777,216 can
    // arrive rounded: 16,777,217 becomes 16,777,216.
    void UpdateFinalMoney(float value);
    void UpdateTotalMoney(float value);
    void ResetGame();
    void FuryMode();
    void FuryModeEnd();
    void StopFuryMode();

private:
    // Private here, yet still callable by the engine, since a virtual call checks access on the
    // base type it goes through.
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowResult();
};

/// A tube segment, which lays the next one ahead when the ship enters it.
class BehaviourCylindre_Felmi : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Sells fire power and fire rate for money, and keeps their levels.
class UpgradeManager_Felmi : public Singleton<UpgradeManager_Felmi> {
public:
    static constexpr std::string_view Key_FirePower = "FirePower";
    static constexpr std::string_view Key_FireRate = "FireRate";
    static constexpr std::string_view Key_CountFirePower = "countUpgradeFP";
    static constexpr std::string_view Key_CountFireRate = "countUpgradeFR";
    /// The most fire power a store is believed to hold: far past any purchase, and a whole number in a float.
    static constexpr float kMostFirePower = 1e9f;

    Ref<BehaviourShip_Felmi> scriptShip;
    float forceShootBegin = 10;
    float currentForceShoot = 10;
    float fireRateBegin = 2;
    float currentFireRate = 2;
    // The braces make a list with a single price of 50, not fifty prices of zero as
    // vector<float>(50) would.
    std::vector<float> priceUpgradeFirePower{50};
    std::vector<float> priceUpgradeFireRate{50};
    int currentCountUpgradeFP = 0;
    int currentCountUpgradeFR = 0;
    float currentPriceFP = 0;
    float currentPriceFR = 0;
    Ref<HUDmanager_Felmi> hudM;
    Ref<GameManager_Felmi> gm;

    void Initialize();
    // The step is a whole number: an argument of 1.5 is cut to 1. The power itself is a float, and
    // near kMostFirePower neighbouring floats lie 64 apart, so adding 1 there changes nothing.
    float UpgradeFirePower(int valueToAdd);
    float UpgradeFireRate(float valueToAdd);
    void setPriceFirePower();
    void setPriceFireRate();
    void CanUpgradeFirePower();
    void CanUpgradeFireRate();

private:
    void OnFirstFrame() override;
    // Takes the table as an argument, so one rule can serve both upgrades, and is const, so
    // pricing can't alter the counts. With the default one-entry tables, 0 is the only purchase
    // count that is also a valid index, and operator[] makes no range check.
    float Price(const std::vector<float>& table, int purchases) const;
};

/// Writes every text of the tube's screens and owns their buttons.
class HUDmanager_Felmi : public Singleton<HUDmanager_Felmi> {
public:
    Ref<Label> textScore, textMoney, valuePower, pricePowerUpgrade, valueFireRate, priceFireRateUpgrade;
    Ref<Label> LevelTitle, TextCurrentLevel, TextNextLevel;
    Ref<Label> tripleShootPowerupFeedbackText, shieldPowerupFeedbackText, frenzyFeedbackText;
    Ref<Label> finalScore, finalHighscore, finalMoneyDisplayer;
    Ref<Label> levelSuccessTitle, levelSuccessFinalScore, levelSuccessHighscore, levelSuccessFinalMoneyDisplayer;
    Ref<Button> firePower, fireRate;
    Ref<Object> fingerTuto;
    Ref<Slider> progressSlider;
    Ref<UpgradeManager_Felmi> UpgradeM;
    // Starts as kNoTween, so the field has a defined value before a tween has been stored in it.
    TweenId idTween = kNoTween;

    // The number setters take doubles, so the game's double totals and the upgrades' float prices
    // both pass through without losing digits.
    void SetScore(double score);
    void SetMoney(double money);
    void SetFirePower(double value);
    void SetFireRate(double value);
    void SetFirePowerPrice(double price);
    void SetFireRatePrice(double price);
    void EnableButtonFirePower(bool enable);
    void EnableButtonFireRate(bool enable);
    void EditLevel(int currentLevel, int nextLevel);
    void SetFinalScore(double fs);
    void SetFinalhighscore(double hs);
    void SetFinalLevelComplete();
    void UpdateFinalMoneyText(double money);
    void DisplayTripleShootPowerupFeedbackText();
    void DisplayShieldPowerupFeedbackText();
    void DisplayFrenzydFeedbackText();
    void ResetTripleShootPowerupFeedback();
    void ResetShieldPowerupFeedback();
    void ResetFrenzyFeedback();
    void DisplayTuto();
    void Down();

    void UpgradeFirePower();
    void UpgradeFireRate();
    void TrasnferMoney(bool levelUp);

private:
    void OnFirstFrame() override;
    // The view owns no characters. If the reset text is used after this call returns, the string
    // behind it must still exist then; a literal does.
    void PopText(const Ref<Label>& text, std::string_view reset);
    void HideText(const Ref<Label>& text);
};

/// The full-screen surface: the first touch starts a run, sideways drags turn the tube.
class ControllerManager_Felmi : public Singleton<ControllerManager_Felmi>, public PointerHandler {
public:
    Ref<GameManager_Felmi> gm;
    bool gameOn = false;
    bool die = false;

private:
    void OnFirstFrame() override;
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};

/// Colours the tube and the sky with the level's theme.
class LevelManager_Felmi : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Felmi>> AvailableFelmiThemes;
    Ref<LevelTheme_Felmi> CurrentThemeFelmi;
    Ref<LevelTheme_Felmi> debugTheme_Felmi;
    Ref<Camera> mainCamera;
    Ref<SpriteRenderer> gradientBackground;
    MaterialPtr cylindreMaterial;
    Ref<HUDmanager_Felmi> hudM;

    using LevelManager::ApplyTheme;
    void ApplyCurrentTheme() override;
    // Declaring this overload alone would hide the base's other ApplyTheme overloads from callers
    // of this class, which is why the using-declaration above is needed.
    void ApplyTheme(int i) override;
    void ApplyFelmiTheme(const LevelTheme_Felmi& lt);
    void DEBUG_SaveToDEBUGTheme() override;

protected:
    void OnCreated() override;
};

}
