/*
 * Runs a round of the tube game: builds the course, turns it with the player's drags, and keeps
 * score, money, upgrades, HUD and level themes. GameManager_Felmi's first frame fetches the other
 * managers, builds the world and then initializes the upgrades, in that order. A press starts the
 * ship, and drags move a target angle that OnFrame follows. The end of a round shows a result
 * panel; TransferMoney then pays the score into the balance, and ResetGame clears the course and
 * builds the next. Money, highscore and upgrades are written to the store as they change.
 */
#include "games/shooters/tube/tube_game.h"

#include <algorithm>
#include <charconv>

#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/tube/rings.h"
#include "games/shooters/tube/ship.h"

namespace recess::tube {
namespace {

// Shared by both tweens of TransferMoney, so the score reaches zero as the balance reaches its new
// total.
constexpr float kTransferSeconds = 1.5f;
constexpr float kSegmentLength = 24;
// Magnifies the tube's turn in one frame into a visible tilt: 2 degrees become a bank of 30.
constexpr float kBankFactor = 15;

double ParseStored(std::string_view key, double fallback) {
    const std::string text = Prefs::GetText(key);
    double value = fallback;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unreadable text, a number out of range, infinity and NaN give the fallback. Text after a
    // valid number is ignored, so "12x" reads as 12.
    return error == std::errc() && std::isfinite(value) ? value : fallback;
}

/// A stored double, written as its text; a missing key is written with 0.
double LoadOrCreate(std::string_view key) {
    if (!Prefs::Has(key)) {
        Prefs::SetText(key, "0");
        return 0;
    }
    return ParseStored(key, 0);
}

/// Drops the fraction, as the ranges in the scene are whole numbers written as floats.
int Whole(float value) {
    return static_cast<int>(value);
}

/// The smallest turn from `from` to `to`, in degrees.
float AngleBetween(float from, float to) {
    // Works in whole thousandths of a degree, shifted by half a turn so that the wrap falls at
    // 180. From 10 to 350: 340000 + 180000 = 520000, which leaves 160000, and 160 - 180 gives -20
    // rather than 340.
    return Remainder(static_cast<std::int64_t>(std::lround((to - from) * 1000)) + 180000, 360000) / 1000.f - 180;
}

std::string Money(double value) {
    return "$" + ValueConvertor::ConvertDoubleToString(value);
}

}

void GameManager_Felmi::OnCreated() {
    totalMoney = LoadOrCreate(Key_Money);
    highscore = LoadOrCreate(Key_Highscore);
}

void GameManager_Felmi::OnFirstFrame() {
    scriptShip = BehaviourShip_Felmi::Instance();
    hudM = HUDmanager_Felmi::Instance();
    um = UpgradeManager_Felmi::Instance();
    controlM = ControllerManager_Felmi::Instance();
    // Stays empty if the running level manager is of another type.
    lvlManager = Ref<LevelManager_Felmi>(dynamic_cast<LevelManager_Felmi*>(LevelManager::Instance.Get()));
    ManagerScoreGame(0, true);
    // Everything that turns with the tube is put under this object, so it has to exist before
    // SetWorld fills it.
    parentObstacles = NewObject("Parent Obstacles");
    SetWorld();
    hudM->SetMoney(totalMoney);
    // Comes after the money is loaded and the HUD is found, because Initialize writes to the HUD
    // and compares the balance with the prices.
    um->Initialize();
    UIController::Instance->ShowCashOverlay();
}

// Adds to the score, or sets it to 0 when `reset` is true, in which case `toAdd` is ignored. The
// HUD is looked up on each call and skipped if there is none.
void GameManager_Felmi::ManagerScoreGame(double toAdd, bool reset) {
    currentScore = reset ? 0 : currentScore + toAdd;
    if (const auto hud = HUDmanager_Felmi::Instance()) hud->SetScore(currentScore);
}

// Builds a full course from the start of the tube. On a later round the children of
// `parentObstacles` must have been destroyed first, as this adds to them without clearing.
void GameManager_Felmi::SetWorld() {
    ManagerScoreGame(0, true);
    currentPosObstacle = 0;
    currentCylindrePos = -10;
    countObstacles = 0;
    nextPowerUp = Random().Int(Whole(posPowerUp.x), Whole(posPowerUp.y) + 1);
    nextStarBlock = Random().Int(Whole(posBlockEtoiles.x), Whole(posBlockEtoiles.y) + 1);
    // Pickups get a parent of their own, so that FuryMode can hide them together while the rings
    // stay. It hangs under the obstacles and so turns with them.
    parentObjects = parentObstacles->AddChild("Parent Objects");
    for (int obstacleNumber = 0; obstacleNumber < nbObstaclestospawnOnStart; ++obstacleNumber)
        SpawnObstacle(obstacleNumber);
    SpawnEndSection();
    // Either one long cylinder is stretched over the course, or short segments are laid as the
    // ship goes. The stretch uses the final `currentPosObstacle`, so it follows SpawnEndSection: a
    // course of 200 gives a scale of 120 and a centre at 80.
    if (MonoCylindre) {
        const Vector3 scale = MonoCylindre->LocalScale();
        MonoCylindre->SetLocalScale({scale.x, currentPosObstacle * 0.5f + 20, scale.z});
        MonoCylindre->SetPosition({0, 0, currentPosObstacle * 0.5f - 20});
    } else {
        // The first two segments lie at -10 and 14. From then on BehaviourCylindre_Felmi adds one
        // whenever the player enters one.
        SpawnCylindre();
        SpawnCylindre();
    }
    if (hudM && hudM->progressSlider) hudM->progressSlider->SetRange(0, spawnedEndSection->Position().z);
}

// Adds one ring and, in the gap behind it, perhaps a pickup or a bonus ring. `currentPosObstacle`
// carries the position from call to call, so the rings must be spawned in order.
void GameManager_Felmi::SpawnObstacle(int obstacleNumber) {
    countObstacles += 1;
    // The count was raised just above, so it starts at 1. With 20 rings this holds for the 19th
    // and 20th, which get neither a pickup nor a bonus ring behind them.
    const bool lastTwo = countObstacles >= nbObstaclestospawnOnStart - 1;
    isBonusObstacle = Random().Int(0, 4) == 3 && !lastTwo;
    currentPosObstacle += DistanceBetweenObstacles + static_cast<float>(Random().Int(Whole(AddedDistanceAmplitude.x),
                                                                                     Whole(AddedDistanceAmplitude.y)));
    Object& ring = Copy(Obstacles->Owner(), {0, 0, currentPosObstacle}, Obstacles->Owner().Rotation(), parentObstacles);
    ring.SetActive(true);
    const bool star = countObstacles >= nextStarBlock;
    // The next star is set from the previous target, not from the present ring, so the count of
    // rings and the target rise side by side.
    if (star) nextStarBlock += Random().Int(Whole(posBlockEtoiles.x), Whole(posBlockEtoiles.y) + 1);
    // The first argument is true for the first four rings, numbers 0 to 3.
    ring.Get<BehaviourObstacles_Felmi>().Initialize(obstacleNumber < 4, star, false);

    // Half the basic spacing beyond the ring: with a spacing of 20 and a ring at 100, the extra
    // object sits at 110.
    const float between = currentPosObstacle + DistanceBetweenObstacles * 0.5f;
    if (countObstacles >= nextPowerUp && !lastTwo) {
        // The random point gives just a direction; made unit length and scaled, it puts the pickup
        // at the radius `rayonCylindre` around the axis.
        const Vector2 around = Unit(Random().InUnitCircle()) * static_cast<float>(rayonCylindre);
        const auto& pickup = Random().Pick(listPowerUp);
        Object& copy = Copy(pickup->Owner(), {around.x, around.y, between}, Quaternion(1, 0, 0, 0), parentObjects);
        copy.SetActive(true);
        // Taking z out of the position leaves a vector that points straight out from the tube's
        // axis, which sets how the pickup is turned at its place on the circle.
        copy.Face(kForward, copy.Position() - Vector3(0, 0, copy.Position().z));
        // A pickup that is due takes the gap before a bonus ring does, as the bonus is tried in
        // the else branch.
        nextPowerUp += Random().Int(Whole(posPowerUp.x), Whole(posPowerUp.y));
    } else if (isBonusObstacle) {
        Object& inter = Copy(Obstacles->Owner(), {0, 0, between}, Obstacles->Owner().Rotation(), parentObstacles);
        inter.SetActive(true);
        inter.Get<BehaviourObstacles_Felmi>().Initialize(false, false, true);
    }
}

// Moves on by one spacing and places the section half a spacing further. With a spacing of 20 and
// the last ring at 400, `currentPosObstacle` becomes 420 and the section stands at 430.
void GameManager_Felmi::SpawnEndSection() {
    currentPosObstacle += DistanceBetweenObstacles;
    spawnedEndSection = Copy(*EndSection, {0, 0, currentPosObstacle + DistanceBetweenObstacles * 0.5f},
                             Quaternion(1, 0, 0, 0), parentObstacles);
    spawnedEndSection->SetActive(true);
    Log::Info("Spawn end section at " + ToText(currentPosObstacle));
}

void GameManager_Felmi::SpawnCylindre() {
    Copy(*Cylindre, {0, 0, currentCylindrePos}, Cylindre->Rotation(), parentObstacles).SetActive(true);
    currentCylindrePos += kSegmentLength;
}

// Just moves the target angle; OnFrame turns the tube towards it in limited steps, so a quick drag
// is spread over several frames.
void GameManager_Felmi::RotateObstacles(float movementX) {
    eulerRotationTarget -= speedRotation * movementX;
}

void GameManager_Felmi::OnFrame() {
    if (!parentObstacles || !scriptShip) return;
    const Quaternion target = FromEuler(0, 0, eulerRotationTarget);
    // In the other way of steering the holder of ship and camera turns and the tube stands still.
    const bool turnShip = scriptShip->rotationVaiseau && scriptShip->shipHolder;
    Object& turned = turnShip ? *scriptShip->shipHolder : *parentObstacles;
    turned.SetLocalRotation(RotateTowards(turned.LocalRotation(), target, delta));
    const float turn = parentObstacles->LocalEuler().z;
    // During the fly-away the pivot and its tweens control the ship's rotation, so banking stays
    // out of it.
    if (!scriptShip->pivotGoAway) {
        // The tilt goes against the turn. If the tube went from 359 to 1 degrees, the angle from
        // new to old is -2 and the bank -30; a plain subtraction would give 358. The ship eases
        // towards this tilt in small steps, so it levels out when the tube stops.
        const Quaternion bank = FromEuler(0, 0, AngleBetween(turn, lastRotationZ) * kBankFactor);
        scriptShip->Owner().SetRotation(RotateTowards(scriptShip->Owner().Rotation(), bank, 1));
    }
    lastRotationZ = turn;
}

void GameManager_Felmi::Die() {
    // Makes the controller ignore drags from now on; ResetGame clears it.
    controlM->die = true;
    CallAfter("DisplayGameOver", 2, &GameManager_Felmi::DisplayGameOver);
}

// Fills in the result for both end panels. The highscore is updated before it is shown, so a new
// record appears as the best at once. An equal score writes nothing to the store.
void GameManager_Felmi::ShowResult() {
    UIController::Instance->ShowCashOverlay();
    hudM->SetScore(currentScore);
    VibrationManager::VibrateSuccess();
    if (currentScore > highscore) {
        highscore = currentScore;
        Prefs::SetText(Key_Highscore, ToText(highscore));
    }
    hudM->SetFinalhighscore(highscore);
    hudM->SetFinalScore(currentScore);
    UpdateFinalMoney(static_cast<float>(currentScore));
    // The money labels are set back to full size for the panel about to be used.
    hudM->finalMoneyDisplayer->Owner().SetLocalScale(1);
    hudM->levelSuccessFinalMoneyDisplayer->Owner().SetLocalScale(1);
}

void GameManager_Felmi::DisplayGameOver() {
    UIController::Instance->ShowPanel(UIPanelName::GAME_OVER, true);
    ShowResult();
}

void GameManager_Felmi::DisplaySuccessLevel() {
    // Writes the title from the current level index, so it must come before LevelUp changes that
    // index.
    hudM->SetFinalLevelComplete();
    LevelManager::Instance->LevelUp();
    const int level = LevelManager::Instance->CurrentLevelIndex;
    hudM->EditLevel(level, SaturatingAdd(level, 1));
    UIController::Instance->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    ShowResult();
}

// Pays the score into the balance. The labels count over 1.5 seconds, but the real total changes
// at once, and ResetGame follows when the balance tween completes.
void GameManager_Felmi::TransferMoney(bool) {
    // A second tap during the count would pay the score twice. ResetGame clears the flag.
    if (isTransferingMoney) return;
    isTransferingMoney = true;
    hudM->finalMoneyDisplayer->Owner().SetLocalScale(1);
    hudM->levelSuccessFinalMoneyDisplayer->Owner().SetLocalScale(1);
    // Both figures are copied before ManagerTotalMoney changes the total. With a balance of 100
    // and a score of 30, one label runs from 30 to 0 and the other from 100 to 130.
    const auto score = static_cast<float>(currentScore), balance = static_cast<float>(totalMoney);
    TweenValue(Owner(), score, 0, kTransferSeconds).Ease(Ease::InOutSine).OnUpdate(*this, [this](float value) {
        UpdateFinalMoney(value);
    });
    TweenValue(Owner(), balance, balance + score, kTransferSeconds)
        .Ease(Ease::InOutSine)
        .OnUpdate(*this, [this](float value) { UpdateTotalMoney(value); })
        .OnComplete(*this, &GameManager_Felmi::ResetGame);
    // Stored straight away, so the payment does not depend on the animation reaching its end.
    ManagerTotalMoney(currentScore);
}

// Takes purchases as negative amounts and writes the new total to the store on each change. It
// does not touch the HUD, so callers refresh the label and the buttons themselves.
void GameManager_Felmi::ManagerTotalMoney(double toAdd) {
    totalMoney += toAdd;
    Prefs::SetText(Key_Money, ToText(totalMoney));
}

void GameManager_Felmi::UpdateFinalMoney(float value) {
    hudM->UpdateFinalMoneyText(value);
}

void GameManager_Felmi::UpdateTotalMoney(float value) {
    hudM->SetMoney(value);
}

// Returns to the title after a payment. The old course is destroyed before SetWorld builds the new
// one, and SetWorld also sets the score to 0, which is why the score has to be paid out first.
void GameManager_Felmi::ResetGame() {
    isTransferingMoney = false;
    LevelManager::Instance->ApplyCurrentTheme();
    UIController::Instance->ShowPanel(UIPanelName::TITLE_SCREEN, true);
    UIController::Instance->ShowCashOverlay();
    DestroyChildren(*parentObstacles);
    SetWorld();
    scriptShip->Restart();
    // With both flags clear, the next press starts a run.
    controlM->gameOn = controlM->die = false;
    // The balance has grown, so upgrades that were too dear may be within reach now.
    um->CanUpgradeFirePower();
    um->CanUpgradeFireRate();
}

void GameManager_Felmi::FuryMode() {
    // Must come before SetFuryMode: it can cancel the ship's pending calls, and would otherwise
    // drop the ActivateFrenzyMode that SetFuryMode schedules.
    scriptShip->SwitchBackToSingleShoot();
    parentObjects->SetActive(false);
    scriptShip->SetFuryMode(multiplicatorFireRate, multiplicatorSpeed);
    // A second star during a fury starts its time again. The time runs from the pickup, so it
    // includes the ship's short freeze.
    CancelCalls("StopFuryMode");
    CallAfter("StopFuryMode", timerFuryMode, &GameManager_Felmi::StopFuryMode);
}

void GameManager_Felmi::FuryModeEnd() {
    // The speed factor of 0 makes CurrentShipSpeed return 0, so after the freeze the ship fires at
    // the raised rate without advancing. No end is scheduled here.
    scriptShip->SetFuryMode(multiplicatorFireRate, 0);
}

void GameManager_Felmi::StopFuryMode() {
    scriptShip->StopFuryMode();
    if (parentObjects) parentObjects->SetActive(true);
}

// Each segment the player enters is replaced by a new one further on, so the number of segments
// stays the same as the ship flies.
void BehaviourCylindre_Felmi::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    GameManager_Felmi::Instance()->SpawnCylindre();
    Destroy(Owner());
}

// Left empty because GameManager_Felmi calls Initialize itself, once the things it needs are
// ready.
void UpgradeManager_Felmi::OnFirstFrame() {}

void UpgradeManager_Felmi::Initialize() {
    // A damaged store may hold any number: keep the power a whole-number damage that a hit can pay out.
    currentForceShoot = Prefs::Has(Key_FirePower)
                            ? static_cast<float>(std::clamp(ParseStored(Key_FirePower, forceShootBegin), 0.0,
                                                            static_cast<double>(kMostFirePower)))
                            : forceShootBegin;
    // Written back at once, so a first run stores the starting power and a value outside the range
    // is replaced by the clamped one.
    Prefs::SetText(Key_FirePower, ToText(currentForceShoot));
    if (Prefs::Has(Key_FireRate)) {
        currentFireRate = Prefs::GetFloat(Key_FireRate, fireRateBegin);
    } else {
        currentFireRate = fireRateBegin;
    }
    // Applies the rate to the emitters and, through UpgradeCanon, shows the canon for the stored
    // number of fire-power purchases.
    scriptShip->EditFireRate(currentFireRate);
    currentCountUpgradeFR = std::max(0, Prefs::GetInt(Key_CountFireRate, 0));
    currentCountUpgradeFP = std::max(0, Prefs::GetInt(Key_CountFirePower, 0));

    hudM = HUDmanager_Felmi::Instance();
    gm = GameManager_Felmi::Instance();
    hudM->SetFirePower(currentForceShoot);
    // Shows the rate as a level that begins at 1: with a starting rate of 4, a rate of 6 reads as
    // level 3.
    hudM->SetFireRate(currentFireRate - fireRateBegin + 1);
    // The prices need the purchase counts read above, and the button checks that follow need the
    // prices.
    setPriceFirePower();
    setPriceFireRate();
    CanUpgradeFirePower();
    CanUpgradeFireRate();
}

// Starts from the last entry of the table and multiplies once per purchase. A last entry of 20
// with a factor of 1.5 gives 45 after two purchases. An empty table gives 0.
float UpgradeManager_Felmi::Price(const std::vector<float>& table, int purchases) const {
    float price = table.empty() ? 0 : table.back();
    const float factor = GameManager_Felmi::Instance()->UpgradePriceMultiplier;
    // Stops once the price has overflowed to infinity, so a huge stored count does not keep the
    // loop running. No finite balance reaches such a price, and the button stays off.
    for (int i = 0; i < purchases && std::isfinite(price); ++i) price *= factor;
    return price;
}

void UpgradeManager_Felmi::setPriceFirePower() {
    currentPriceFP = Price(priceUpgradeFirePower, currentCountUpgradeFP);
    hudM->SetFirePowerPrice(currentPriceFP);
}

void UpgradeManager_Felmi::setPriceFireRate() {
    currentPriceFR = Price(priceUpgradeFireRate, currentCountUpgradeFR);
    hudM->SetFireRatePrice(currentPriceFR);
}

void UpgradeManager_Felmi::CanUpgradeFirePower() {
    hudM->EnableButtonFirePower(gm->totalMoney >= currentPriceFP);
}

void UpgradeManager_Felmi::CanUpgradeFireRate() {
    hudM->EnableButtonFireRate(gm->totalMoney >= currentPriceFR);
}

float UpgradeManager_Felmi::UpgradeFirePower(int valueToAdd) {
    currentCountUpgradeFP = SaturatingAdd(currentCountUpgradeFP, 1);
    // Has to be stored before EditFireRate below, because UpgradeCanon reads the count from the
    // store to choose the tier.
    Prefs::SetInt(Key_CountFirePower, currentCountUpgradeFP);
    // Pays the price that was on show; setPriceFirePower then replaces it with the next one. The
    // balance is not compared here: CanUpgradeFirePower has done that by enabling the button.
    gm->ManagerTotalMoney(-currentPriceFP);
    setPriceFirePower();
    CanUpgradeFirePower();
    // Both buttons are checked again, as a purchase of one upgrade can put the other out of reach.
    CanUpgradeFireRate();
    currentForceShoot += static_cast<float>(valueToAdd);
    Prefs::SetText(Key_FirePower, ToText(currentForceShoot));
    // The rate itself is unchanged; the call is made for the canon tier and for sharing the rate
    // among its barrels.
    scriptShip->EditFireRate(currentFireRate);
    return currentForceShoot;
}

float UpgradeManager_Felmi::UpgradeFireRate(float valueToAdd) {
    currentCountUpgradeFR = SaturatingAdd(currentCountUpgradeFR, 1);
    Prefs::SetInt(Key_CountFireRate, currentCountUpgradeFR);
    gm->ManagerTotalMoney(-currentPriceFR);
    setPriceFireRate();
    CanUpgradeFirePower();
    CanUpgradeFireRate();
    // Builds on the rate the emitters hold, which outside a fury is the normal one. FirePeriod
    // picks up the new value when the next run starts.
    currentFireRate = scriptShip->getFireRate() + valueToAdd;
    scriptShip->EditFireRate(currentFireRate);
    return currentFireRate - fireRateBegin + 1;
}

void HUDmanager_Felmi::OnFirstFrame() {
    DisplayTuto();
}

void HUDmanager_Felmi::SetScore(double score) {
    if (!textScore) return;
    textScore->Text = Money(score);
    // A reset to 0 changes the text without the little jump that a gain gets.
    if (score == 0) return;
    // Hits can come faster than the 0.1 seconds of the jump. Cancelling the running half, up or
    // down, keeps two tweens from pulling at the same label.
    CancelTween(idTween);
    idTween = TweenScale(textScore->Owner(), Vector3(1.1f), 0.05f).OnComplete(*this, &HUDmanager_Felmi::Down);
}

void HUDmanager_Felmi::Down() {
    idTween = TweenScale(textScore->Owner(), Vector3(1), 0.05f);
}

void HUDmanager_Felmi::SetMoney(double money) {
    textMoney->Text = Money(money);
}

void HUDmanager_Felmi::SetFirePower(double value) {
    valuePower->Text = "LVL " + ToText(value);
}

void HUDmanager_Felmi::SetFireRate(double value) {
    valueFireRate->Text = "LVL " + ToText(value);
}

void HUDmanager_Felmi::SetFirePowerPrice(double price) {
    pricePowerUpgrade->Text = Money(price);
}

void HUDmanager_Felmi::SetFireRatePrice(double price) {
    priceFireRateUpgrade->Text = Money(price);
}

void HUDmanager_Felmi::EnableButtonFirePower(bool enable) {
    firePower->Interactable = enable;
}

void HUDmanager_Felmi::EnableButtonFireRate(bool enable) {
    fireRate->Interactable = enable;
}

void HUDmanager_Felmi::EditLevel(int currentLevel, int nextLevel) {
    LevelTitle->Text = "LEVEL " + ToText(currentLevel);
    TextCurrentLevel->Text = ToText(currentLevel);
    TextNextLevel->Text = ToText(nextLevel);
}

// Writes to the game-over panel and the level-success panel alike, so ShowResult need not know
// which one is open.
void HUDmanager_Felmi::SetFinalScore(double fs) {
    finalScore->Text = levelSuccessFinalScore->Text = ValueConvertor::ConvertDoubleToString(fs);
}

void HUDmanager_Felmi::SetFinalhighscore(double hs) {
    finalHighscore->Text = levelSuccessHighscore->Text = "BEST - " + ValueConvertor::ConvertDoubleToString(hs);
}

void HUDmanager_Felmi::SetFinalLevelComplete() {
    levelSuccessTitle->Text = "LEVEL " + ToText(LevelManager::Instance->CurrentLevelIndex) + "\nCOMPLETE";
}

void HUDmanager_Felmi::UpdateFinalMoneyText(double money) {
    finalMoneyDisplayer->Text = levelSuccessFinalMoneyDisplayer->Text = Money(money);
}

// Pops a feedback text up and hides it after a second. `reset` is both the name of the delayed
// call, so that it can be cancelled, and the choice of the method to run; a name not listed falls
// to the frenzy text.
void HUDmanager_Felmi::PopText(const Ref<Label>& text, std::string_view reset) {
    if (!text) return;
    text->Owner().SetLocalScale(0);
    CancelTweens(text->Owner());
    TweenScale(text->Owner(), Vector3(1), 0.2f).Ease(Ease::OutBack);
    // Taking the same pickup again within the second gives the text a full second more, instead of
    // letting the first call hide it early.
    CancelCalls(reset);
    if (reset == "ResetTripleShootPowerupFeedback") {
        CallAfter(reset, 1, &HUDmanager_Felmi::ResetTripleShootPowerupFeedback);
    } else if (reset == "ResetShieldPowerupFeedback") {
        CallAfter(reset, 1, &HUDmanager_Felmi::ResetShieldPowerupFeedback);
    } else {
        CallAfter(reset, 1, &HUDmanager_Felmi::ResetFrenzyFeedback);
    }
}

void HUDmanager_Felmi::HideText(const Ref<Label>& text) {
    if (!text) return;
    CancelTweens(text->Owner());
    TweenScale(text->Owner(), Vector3(0), 0.1f);
}

void HUDmanager_Felmi::DisplayTripleShootPowerupFeedbackText() {
    PopText(tripleShootPowerupFeedbackText, "ResetTripleShootPowerupFeedback");
}

void HUDmanager_Felmi::DisplayShieldPowerupFeedbackText() {
    PopText(shieldPowerupFeedbackText, "ResetShieldPowerupFeedback");
}

void HUDmanager_Felmi::DisplayFrenzydFeedbackText() {
    PopText(frenzyFeedbackText, "ResetFrenzyFeedback");
}

void HUDmanager_Felmi::ResetTripleShootPowerupFeedback() {
    HideText(tripleShootPowerupFeedbackText);
}

void HUDmanager_Felmi::ResetShieldPowerupFeedback() {
    HideText(shieldPowerupFeedbackText);
}

void HUDmanager_Felmi::ResetFrenzyFeedback() {
    HideText(frenzyFeedbackText);
}

void HUDmanager_Felmi::DisplayTuto() {
    if (!fingerTuto) return;
    // Swings the finger between its place in the scene and the mirrored one: placed at -80, it
    // moves to 80 and back.
    TweenLocalPosition(fingerTuto, Axis::X, -fingerTuto->LocalPosition().x, 0.7f).Ease(Ease::InOutSine).PingPong(0);
}

// The purchase changes the balance before SetMoney reads it, so the label shows what is left. The
// power itself serves as the level number.
void HUDmanager_Felmi::UpgradeFirePower() {
    valuePower->Text = "LVL " + ToText(UpgradeM->UpgradeFirePower(1));
    SetMoney(GameManager_Felmi::Instance()->totalMoney);
    BehaviourShip_Felmi::Instance()->PlayUpgradeAnimation();
}

void HUDmanager_Felmi::UpgradeFireRate() {
    valueFireRate->Text = "LVL " + ToText(UpgradeM->UpgradeFireRate(1));
    SetMoney(GameManager_Felmi::Instance()->totalMoney);
    BehaviourShip_Felmi::Instance()->PlayUpgradeAnimation();
}

void HUDmanager_Felmi::TrasnferMoney(bool levelUp) {
    GameManager_Felmi::Instance()->TransferMoney(levelUp);
}

void ControllerManager_Felmi::OnFirstFrame() {
    gm = GameManager_Felmi::Instance();
}

void ControllerManager_Felmi::OnPress(const PointerEvent&) {
    // A press starts a run just once. The flag stays set through the crash and the result panel,
    // so touches there do not start the ship; ResetGame clears it.
    if (gameOn) return;
    gameOn = true;
    BehaviourShip_Felmi::Instance()->StartGame();
}

void ControllerManager_Felmi::OnDrag(const PointerEvent& event) {
    if (gameOn && !die) GameManager_Felmi::Instance()->RotateObstacles(event.Delta.x);
}

void LevelManager_Felmi::OnCreated() {
    LevelManager::OnCreated();
    if (hudM) hudM->EditLevel(CurrentLevelIndex, SaturatingAdd(CurrentLevelIndex, 1));
    ApplyCurrentTheme();
}

void LevelManager_Felmi::ApplyCurrentTheme() {
    // Levels count from 1 and themes from 0. With 5 themes, level 1 takes theme 0 and level 6
    // comes round to theme 0 again.
    ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1));
}

void LevelManager_Felmi::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailableFelmiThemes.empty()) return;
    CurrentThemeFelmi = AvailableFelmiThemes[Remainder(i, Count(AvailableFelmiThemes))];
    // While `OnFire` is set the new theme is remembered but the colours on screen are left as they
    // are.
    if (!OnFire) ApplyFelmiTheme(*CurrentThemeFelmi);
}

void LevelManager_Felmi::ApplyFelmiTheme(const LevelTheme_Felmi& lt) {
    if (mainCamera) mainCamera->BackgroundColor = lt.BackgroundColor;
    if (gradientBackground) gradientBackground->Tint = lt.gradientColor;
    if (cylindreMaterial) cylindreMaterial->Tint = lt.cylindreColor;
}

// The reverse of ApplyFelmiTheme: copies the colours now in use into the debug theme. A colour
// whose source is not set keeps its old value there.
void LevelManager_Felmi::DEBUG_SaveToDEBUGTheme() {
    if (!debugTheme_Felmi) {
        Log::Error("No theme to save on : ");
        return;
    }
    if (mainCamera) debugTheme_Felmi->BackgroundColor = mainCamera->BackgroundColor;
    if (cylindreMaterial) debugTheme_Felmi->cylindreColor = cylindreMaterial->Tint;
    if (gradientBackground) debugTheme_Felmi->gradientColor = gradientBackground->Tint;
}

}
