/*
 * Runs the player's half of the machine: taps become paid coins, coins that reach the front edge
 * become balance or diamonds, and in levels with a diamond goal enough diamonds end the session. A
 * drop is checked against the balance, copied from a template, given its worth and look, and paid
 * for. The coin then ends itself on meeting a tagged object or falling too far, and pays into
 * PlayerIdleController, which hands the new totals to UpgradeManager_Kastu for saving. The
 * controller's first frame resets balance and diamonds, so a saved count has to be restored after
 * it.
 */
#include "games/shooters/coin_pusher/coin_player.h"

#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/coin_pusher/coin_hud.h"
#include "games/shooters/coin_pusher/coin_machine.h"
#include "games/shooters/coin_pusher/machine_upgrades.h"
#include "kit/palette.h"
#include "kit/sounds/sound_setup.h"

namespace recess::coin_pusher {
namespace {

/// The z of a tap that lands in the middle of the drop zone, and how far a tap's offset from it carries.
constexpr float kTapCentreZ = 26;
constexpr float kTapReach = 0.8f;
// The share of a tap's sideways offset that is kept: a tap at x 10 drops its coin at x 3 on the
// first level and at x 7 on later ones.
constexpr float kTutorialSpread = 0.3f;
constexpr float kSpread = 0.7f;
constexpr float kFreeCoinHeight = 5;
constexpr float kPulse = 0.1f;
constexpr float kPulseSeconds = 0.1f;
/// Whatever falls this far below the tray has missed every gutter and is taken away.
constexpr float kLostBelow = -40;
constexpr Color kDiamondText{0, 1, 1, 1};

// A coin worth From or more gets Tier, unless an earlier row has already matched.
struct TierStep {
    int From;
    CoinTier Tier;
};
// Highest threshold first, because TierOf takes the first row that fits. A value of 45 fails 80,
// passes 40 and gets material 4 with 0.4 added. The last row starts at the smallest int, so zero
// and negative values match too.
constexpr TierStep kTiers[] = {{80, {5, 0.5f}}, {40, {4, 0.4f}}, {20, {3, 0.3f}},
                               {10, {2, 0.2f}}, {5, {1, 0.1f}},  {std::numeric_limits<int>::min(), {0, 0}}};

int PlayedLevel() {
    return std::max(1, LevelManager::Instance->CurrentLevelIndex);
}

}

CoinTier TierOf(int value) {
    for (const TierStep& step : kTiers) {
        if (value >= step.From) return step.Tier;
    }
    return {};
}

// With a base of 2.5 and the tier of a coin worth 45, the side is 2.9 and the scale (2.9, 2.9,
// 3.9).
Vector3 TierScale(float startCoinScale, const CoinTier& tier) {
    const float side = startCoinScale + tier.Add;
    return {side, side, side + 1};
}

// Level 2 starts with 40 and level 3 with 60.
int StartingBalance(int level) {
    return level <= 1 ? 10 : SaturatingMultiply(20, level);
}

void GameManager_Kastu::BeginSession() {
    CoinManager::Instance->InitSpawner();
    HudManager_Kastu::Instance->StopTuto();
}

void GameManager_Kastu::SetFinalLevelComplete() {
    HudManager_Kastu::Instance->SetFinalLevelComplete();
}

// Changes the worth alone: material and size stay as they were set at the drop.
int CoinBehavior::DoubleValue() {
    value = SaturatingMultiply(value, 2);
    return value;
}

void CoinBehavior::OnContactEnter(const Contact& contact) {
    Meet(contact.Other);
}

void CoinBehavior::OnTriggerEnter(Collider& other) {
    Meet(other.Owner());
}

// A coin lost this way pays nothing and leaves no particles.
void CoinBehavior::OnFrame() {
    if (!m_Gone && Owner().Position().y < kLostBelow) {
        m_Gone = true;
        Destroy(Owner());
    }
}

// Ends the coin at most once. It may touch two tagged objects, or one of them twice, before it is
// gone; m_Gone makes the second meeting return before it pays again. Anything with another tag
// leaves the flag alone, and the coin lives on.
void CoinBehavior::Meet(Object& other) {
    if (m_Gone) return;
    if (other.HasTag("Finish")) {
        PayOut();
    } else if (other.HasTag("KillZone")) {
        if (dieParticles) Copy(*dieParticles, Owner().Position(), kNoRotation);
    } else {
        return;
    }
    m_Gone = true;
    Destroy(Owner());
}

// A diamond returns early and so does not count towards the big coin. A prize is not told apart
// here: it pays its value into the balance as a coin does.
void CoinBehavior::PayOut() {
    const Vector3 at = Owner().Position();
    if (dieParticles) Copy(*dieParticles, at, kNoRotation);
    FeedbackManager& feedback = *FeedbackManager::Instance;
    const Ref<Object> parent = feedback.RichFeedback->Owner().Parent();
    const Vector3 shown = at + kUp * 30.f;
    const Vector3 rise{0, 32, -50};
    if (isDiamond) {
        feedback.Show3DFeedbackBouncing("+" + std::to_string(value), shown, rise, 1.5f, kDiamondText, 7.2f, parent);
        PlayerIdleController::Instance->AddDiamonds(value);
        VibrationManager::VibrateMedium();
        kit::PlaySound(kit::Sound::Unlock);
        return;
    }
    feedback.Show3DFeedbackBouncing("+" + std::to_string(value) + "$", shown, rise, 0.8f, kit::kYellow, 3.2f, parent);
    PlayerIdleController::Instance->AddCoins(value);
    CoinManager::Instance->AddCoinToCountBigCoin();
    VibrationManager::VibrateLight();
    kit::PlaySound(kit::Sound::Coin);
}

// One stroke out and back, which starts the next when it completes. The start is read from the
// object afresh each time, so a stroke has to end where it began or the object would wander.
void CoinPusher::InitPushMovement() {
    const Vector3 from = Owner().Position();
    TweenPosition(Owner(), from + MovementAmplitude, MoveDuration)
        .Ease(EaseMovementType)
        .PingPong(1)
        .OnComplete(this, [this] { InitPushMovement(); });
}

void PlayerIdleController::OnFirstFrame() {
    const int level = PlayedLevel();
    isTuto = level == 1;
    nbCoinsToStart = actualCoinsRemain = StartingBalance(level);
    // Recorded before any effect has touched the counter, since later effects put it back from
    // these values.
    initialCoinsRemainText = coinsRemainText->Tint;
    initialPos = coinsRemainText->Owner().LocalPosition();
    actualDiamondsRemain = 0;
    ShowBalance();
    ShowDiamonds();

    pusherBody = pusher->Child(0).Find<Body>();
    CancelTweens(pusher);
    // Offsets run along z from the pusher's root: with the defaults and a root at z 0, the body
    // slides between -5 and -10 and keeps its height. pushSpeed is the duration of a stroke, so a
    // larger value is slower. The callback looks up pusher and pusherBody at each update, so a
    // machine given later to SetupPusher takes over the stroke.
    TweenValue(pusher, startPositionPusher, finalPositionPusher, pushSpeed)
        .Ease(Ease::InOutSine)
        .PingPong()
        .OnUpdate(this, [this](float offset) {
            if (!pusher || !pusherBody) return;
            const Vector3 root = pusher->Position();
            pusherBody->Owner().SetPosition({root.x, pusherBody->Owner().Position().y, root.z + offset});
        });
    spawnerSize = spawnerArea->LocalScale();
}

void PlayerIdleController::ShowBalance() {
    coinsRemainText->Text = ValueConvertor::ConvertDoubleToString(actualCoinsRemain);
}

void PlayerIdleController::ShowDiamonds() {
    diamondsRemainText->Text = ValueConvertor::ConvertDoubleToString(actualDiamondsRemain);
}

// The test against 1 matters when coinValue is zero or less, which the last test would let through
// on an empty balance. With 3 left and coins worth 5, the drop is refused.
bool PlayerIdleController::RefusesDrop() const {
    return freezeSpawnCoin || actualCoinsRemain < 1 || actualCoinsRemain < coinValue;
}

// With littleArea the tap's x and z are used as they are. Otherwise a tap at x 10 and z 31 lands
// at x 7, or 3 in the tutorial, and 4 past the zone's centre in z, as (31 - 26) * 0.8 = 4. The
// height is the spawner area's either way.
void PlayerIdleController::SpawnCoin(Vector3 positionCoin, bool littleArea) {
    if (RefusesDrop()) {
        NotEnoughCoinEffect();
        return;
    }
    VibrationManager::VibrateLight();
    const Vector3 zone = spawnerArea->Position();
    if (littleArea) {
        DropPaidCoin({positionCoin.x, zone.y, positionCoin.z});
        return;
    }
    const float spread = isTuto ? kTutorialSpread : kSpread;
    DropPaidCoin({positionCoin.x * spread, zone.y, zone.z + (positionCoin.z - kTapCentreZ) * kTapReach});
}

// The point lies within half the spawner's size on either side of its centre: a width of 8 gives x
// offsets from -4 to 4.
void PlayerIdleController::SpawnRandomCoin() {
    if (RefusesDrop()) {
        NotEnoughCoinEffect();
        return;
    }
    VibrationManager::VibrateLight();
    Generator& random = Random();
    const float x = random.Float(-spawnerSize.x / 2, spawnerSize.x / 2);
    const float z = random.Float(-spawnerSize.z / 2, spawnerSize.z / 2);
    DropPaidCoin(spawnerArea->Position() + Vector3(x, 0, z));
}

// Both callers ask RefusesDrop first. Nothing here checks the balance again, so a new caller has
// to ask too, or the balance can fall below zero.
void PlayerIdleController::DropPaidCoin(Vector3 point) {
    if (spawnCoinParticles) Copy(*spawnCoinParticles, point, spawnCoinParticles->LocalRotation());
    Object& coin = Copy(*coinTemplate, point, coinTemplate->LocalRotation(), coinContainer);
    coin.Get<CoinBehavior>().value = coinValue;
    // Material and size are set before the coin is activated, so a copy of an inactive template
    // does not appear with the template's look. allMaterialsTemplate needs an entry for each index
    // in kTiers, 0 to 5.
    const CoinTier tier = TierOf(coinValue);
    if (const auto renderer = coin.FindInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->SetMaterial(allMaterialsTemplate[tier.Material]);
    coin.SetLocalScale(TierScale(startCoinScale, tier));
    coin.SetActive(true);
    if (!infiniteCoin) actualCoinsRemain -= coinValue;
    ShowBalance();
    kit::PlaySound(kit::Sound::Tick);
}

// Skips RefusesDrop and leaves the balance alone. The coin keeps the template's material and size
// whatever its worth.
void PlayerIdleController::SpawnCoin(Vector3 positionCoin) {
    VibrationManager::VibrateLight();
    Object& coin = Copy(*coinTemplate, positionCoin, coinTemplate->LocalRotation(), coinContainer);
    coin.Get<CoinBehavior>().value = coinValue;
    coin.SetActive(true);
    coin.SetPosition(positionCoin + kUp * kFreeCoinHeight);
}

// Running tweens are cancelled and the counter is put back to its recorded place before new ones
// start, so that quick repeated refusals do not add up.
void PlayerIdleController::NotEnoughCoinEffect() {
    Object& counter = coinsRemainText->Owner();
    CancelTweens(counter);
    counter.SetLocalScale(1).SetLocalPosition(initialPos);
    coinsRemainText->Tint = kit::kRed;
    TweenScale(counter, counter.LocalScale() + Vector3(kPulse), kPulseSeconds).Ease(Ease::InOutSine).PingPong(1);
    TweenLocalPosition(counter, Axis::X, initialPos.x + 50, 0.15f)
        .Ease(Ease::Shake)
        .PingPong(1)
        .OnComplete(this, [this] {
            coinsRemainText->Tint = kWhite;
            coinsRemainText->Owner().SetLocalScale(1).SetLocalPosition(initialPos);
        });
    kit::PlaySound(kit::Sound::Refuse);
}

// Cancelling can cut a refusal's shake short with the counter off its place, which is why AddCoins
// and RemoveCoins set the position again afterwards. A negative amount shrinks the counter before
// it springs back.
void PlayerIdleController::Pulse(Label& counter, float by) {
    Object& owner = counter.Owner();
    CancelTweens(owner);
    owner.SetLocalScale(1);
    TweenScale(owner, owner.LocalScale() + Vector3(by), kPulseSeconds).Ease(Ease::InOutSine).PingPong(1);
}

void PlayerIdleController::AddCoins(int value) {
    actualCoinsRemain = SaturatingAdd(actualCoinsRemain, value);
    Pulse(*coinsRemainText, kPulse);
    coinsRemainText->Owner().SetLocalPosition(initialPos);
    UpgradeManager_Kastu::Instance->UpdateCoinValue(actualCoinsRemain);
    // A gain also clears the red of a refusal whose shake was cut short by the pulse.
    coinsRemainText->Tint = initialCoinsRemainText;
    ShowBalance();
}

// Does not check that the balance covers the value; Purchase does so beforehand. With infiniteCoin
// the balance stays, but the counter still pulses.
void PlayerIdleController::RemoveCoins(int value) {
    if (!infiniteCoin) actualCoinsRemain = SaturatingAdd(actualCoinsRemain, -value);
    Pulse(*coinsRemainText, -kPulse);
    coinsRemainText->Owner().SetLocalPosition(initialPos);
    UpgradeManager_Kastu::Instance->UpdateCoinValue(actualCoinsRemain);
    ShowBalance();
}

// Icons are found by the count before the gain: the third diamond meets a count of 2 and lights
// icon 2. A single call lights at most one icon.
void PlayerIdleController::AddDiamonds(int value) {
    if (finishLevelWithDiamond && actualDiamondsRemain >= 0 &&
        actualDiamondsRemain < diamondNeededContainer->ChildCount()) {
        Object& icon = diamondNeededContainer->Child(actualDiamondsRemain);
        TweenScale(icon, Vector3(1.2f), kPulseSeconds).PingPong(1);
        if (icon.ChildCount() > 0) {
            Object& mark = icon.Child(0);
            if (const auto image = mark.Find<Image>()) image->Tint = kWhite;
            if (const auto outline = mark.Find<Outline>()) outline->SetEnabled(true);
        }
    }
    actualDiamondsRemain = SaturatingAdd(actualDiamondsRemain, value);
    Pulse(*diamondsRemainText, kPulse);
    UpgradeManager_Kastu::Instance->UpdateDiamondValue(actualDiamondsRemain);
    ShowDiamonds();
    if (!finishLevelWithDiamond) return;
    // With a goal of 3, counts of 1 and 2 drop another diamond, so that the goal stays within
    // reach, and 3 starts the finale. Once m_Finishing is set, a further diamond cannot start it
    // again.
    if (!GameManager_Kastu::Instance->InGame() || actualDiamondsRemain < nbDiamondToReach) {
        CoinManager::Instance->SpawnDiamond(1);
    } else if (!m_Finishing) {
        Finale();
    }
}

void PlayerIdleController::RemoveDiamonds(int value) {
    actualDiamondsRemain = SaturatingAdd(actualDiamondsRemain, -value);
    Pulse(*diamondsRemainText, -kPulse);
    UpgradeManager_Kastu::Instance->UpdateDiamondValue(actualDiamondsRemain);
    ShowDiamonds();
}

void PlayerIdleController::Finale() {
    // Set first, because it also makes UpgradeMachine refuse while the finale plays.
    m_Finishing = true;
    Object& row = *diamondNeededContainer;
    TweenLocalPosition(row, Axis::Y, row.LocalPosition().y - 1000, 0.2f).Ease(Ease::InSine);
    for (const Ref<Object>& icon : row.Children())
        TweenScale(icon, Vector3(1.4f), 0.5f).Ease(Ease::OutBounce).PingPong(1);
    const Vector3 centre = coinContainer->Position();
    if (finishParticles) Copy(*finishParticles, centre, finishParticles->Rotation()).SetActive(true);
    VibrationManager::VibrateSuccess();
    kit::PlaySound(kit::Sound::Explosion);
    // The blast starts 3 below the container's centre, so it pushes the coins from beneath. Items
    // without the Gold tag are left out.
    for (const Ref<Object>& coin : coinContainer->Children()) {
        if (!coin->HasTag("Gold")) continue;
        if (const auto body = coin->Find<Body>())
            body->AddExplosionForce(30, centre + kDown * 3.f, 60, 1, ForceMode::Impulse);
    }
    // The tweened value is not used: this is a two-second timer that lets the blast play out
    // before the session stops.
    TweenValue(Owner(), 0, 1, 2).OnComplete(this, [] { GameManager_Kastu::Instance->StopSession(); });
}

// Both fields change together, because the stroke moves the body relative to this root. The object
// needs a first child; if that child has no Body, the stroke's callback does nothing.
void PlayerIdleController::SetupPusher(Object& pushObject) {
    pusher = pushObject;
    pusherBody = pushObject.Child(0).Find<Body>();
}

// The size is stored along with the area, since SpawnRandomCoin combines the two.
void PlayerIdleController::SetupSpawnerArea(Object& spawnerAreaObject) {
    spawnerArea = spawnerAreaObject;
    spawnerSize = spawnerAreaObject.LocalScale();
}

}
