/*
 * Runs the coin machine's tray: drops coins, prizes and diamonds into coinContainer, doubles a
 * random item now and then, and handles the big coin and the shake. Three chains of delayed calls,
 * each queuing its own next turn, drive the automatic coins, the bonus drops and the doubling;
 * SetOnMovement stops them while the machine moves and has InitSpawner start them when it rests.
 * OnPhysicsStep looks after what goes by counters: the tray limit, the diamond timer, the big
 * coin's count and the shake's cooldown. While maxIdPrize is 1, no big coin is thrown and the
 * shake timer stands still.
 */
#include "games/shooters/coin_pusher/coin_machine.h"

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "framework/motion/color_tint_fade.h"
#include "framework/settings/vibration_manager.h"
#include "games/shooters/coin_pusher/coin_player.h"
#include "games/shooters/coin_pusher/machine_upgrades.h"
#include "kit/sounds/sound_setup.h"

namespace recess::coin_pusher {
namespace {

constexpr float kShortestWait = 5;
constexpr float kDiamondEvery = 120;
constexpr float kAutoCoinSpread = 2;
constexpr int kStartDrops = 3;
constexpr int kMostDoublingSteps = 7;
constexpr float kBigCoinMass = 50;
constexpr Vector3 kShakeOffset{-0.5f, 0.3f, -0.2f};

void Look(Object& coin, const std::vector<MaterialPtr>& materials, int tierValue) {
    const CoinTier tier = TierOf(tierValue);
    // A tier beyond the end of the material list leaves the coin with the look it was copied with.
    if (const auto renderer = coin.FindInChildren<MeshRenderer>(Search::IncludeInactive);
        renderer && tier.Material < Count(materials)) {
        renderer->SetMaterial(materials[tier.Material]);
    }
}

void Pulse(Object& object, float by, float seconds) {
    // Starting over from scale 1 keeps overlapping pulses from adding up. It suits only objects
    // whose resting scale is 1, and it also ends tweens already running on them.
    CancelTweens(object);
    object.SetLocalScale(1);
    TweenScale(object, Vector3(1 + by), seconds).Ease(Ease::InOutSine).PingPong(1);
}

}

void CoinManager::OnFirstFrame() {
    if (shakeButton) shakeButton->Interactable = false;
    if (gaugeShake) gaugeShake->SetRange(0, cooldownShake);
    timerShake = 0;
    if (gaugeBigCoin) {
        gaugeBigCoin->SetRange(0, cooldownBigCoin);
        // The logo is taken to be the second child of the gauge's parent; with fewer children
        // there is no logo to pulse.
        if (const auto parent = gaugeBigCoin->Owner().Parent(); parent && parent->ChildCount() > 1)
            bigCoinLogo = parent->Child(1);
    }
    countCoinBigCoin = 0;
    // Noted here as the rest position to which ScreenshakeSoft returns the camera.
    if (const auto camera = Camera::Main()) defaultLocalPositionCamera = camera->Owner().LocalPosition();
    spawnerSize = spawnerBonusArea->LocalScale();
    maxIdPrize = 1;
    if (shakeButton) {
        if (const auto parent = shakeButton->Owner().Parent()) parent->SetActive(false);
    }
    for (int drop = 0; drop < kStartDrops; ++drop) RandomBonusCoin();
    // Each starting drop also queues a follow-up through ScheduleBonus. Without this, three chains
    // would run side by side with the one that InitSpawner starts.
    CancelCalls("RandomBonusCoin");
    if (spawnDiamondAtStart) SpawnDiamond(1);
}

void CoinManager::InitSpawner() {
    Generator& random = Random();
    if (spawnAutoCoin)
        CallAfter("SpawnAutoCoin", std::max(kShortestAutoCoinCooldown, cooldownAutoCoin), &CoinManager::SpawnAutoCoin);
    if (spawnBonus) {
        CallAfter("DoubleValueCoin", random.Float(kShortestWait, cooldownRandomDoubleValue),
                  &CoinManager::DoubleValueCoin);
        CallAfter("RandomBonusCoin", random.Float(kShortestWait, cooldownBonusCoin), &CoinManager::RandomBonusCoin);
    }
    spawnerSize = spawnerBonusArea->LocalScale();
}

void CoinManager::SetOnMovement(bool isMoving) {
    if (!isMoving) {
        InitSpawner();
        return;
    }
    CancelCalls("SpawnAutoCoin");
    CancelCalls("RandomBonusCoin");
    CancelCalls("DoubleValueCoin");
}

// Takes the area's scale as its size and leaves its rotation out: a scale of 4 along x gives
// offsets from -2 to 2. The height is the area's own.
Vector3 CoinManager::BonusPoint() {
    Generator& random = Random();
    const float x = random.Float(-spawnerSize.x / 2, spawnerSize.x / 2);
    const float z = random.Float(-spawnerSize.z / 2, spawnerSize.z / 2);
    return spawnerBonusArea->Position() + Vector3(x, 0, z);
}

Object& CoinManager::Drop(Object& original, Vector3 at, Quaternion rotation) {
    Object& item = Copy(original, at, rotation, coinContainer);
    item.SetActive(true);
    return item;
}

void CoinManager::StoreTray() {
    UpgradeManager_Kastu::Instance->UpdateSavePrizeOnMachine();
}

// Does not look at spawnAutoCoin again, so a chain once started has to be ended through
// CancelCalls. The cooldown is read at each turn, which lets a change take effect from the
// following coin.
void CoinManager::SpawnAutoCoin() {
    const Vector3 at =
        spawnerAutoCoinArea->Position() + Vector3(Random().Float(-kAutoCoinSpread, kAutoCoinSpread), 0, 0);
    Object& coin = Drop(*coinTemplate, at, kNoRotation);
    coin.Get<CoinBehavior>().value = coinValueAutoCoin;
    Look(coin, allMaterialsTemplate, coinValueAutoCoin);
    coin.SetLocalScale(TierScale(startCoinScale, TierOf(coinValueAutoCoin)));
    CallAfter("SpawnAutoCoin", std::max(kShortestAutoCoinCooldown, cooldownAutoCoin), &CoinManager::SpawnAutoCoin);
}

// Drops one item and queues the next. A due diamond goes first; otherwise a roll of 0 to 9 out of
// 0 to 19 gives a coin and the rest a prize, provided there are prize templates. With spawnBonus
// off it returns before queuing, which ends the chain.
void CoinManager::RandomBonusCoin() {
    if (!spawnBonus) return;
    Generator& random = Random();
    const int roll = random.Int(0, 20);
    const Vector3 at = BonusPoint();
    if (nextIsDiamond) {
        nextIsDiamond = false;
        // The timer does not run while a diamond is due, so the next 120 seconds start counting at
        // this drop.
        timerBeforeNextDiamond = kDiamondEvery;
        auto& diamond = Drop(*diamantTemplate, at, diamantTemplate->LocalRotation()).Get<CoinBehavior>();
        diamond.value = 1;
        diamond.isDiamond = true;
        StoreTray();
    } else if (roll < 10) {
        const int n = random.Int(3, 11);
        Object& coin = Drop(*coinTemplate, at, coinTemplate->LocalRotation());
        const float side = startCoinScale + scaleMultiplicator * static_cast<float>(n);
        coin.SetLocalScale({side, side, side + 1});
        // With coinValueAutoCoin 4 and n 5 the coin is worth 20 but takes the look for 9.
        coin.Get<CoinBehavior>().value = SaturatingMultiply(coinValueAutoCoin, n);
        // The look follows the sum of the two, not the coin's worth.
        Look(coin, allMaterialsTemplate, SaturatingAdd(coinValueAutoCoin, n));
    } else if (!allPrizeTemplate.empty()) {
        // The upper bound is exclusive, so with maxIdPrize 1 the kinds are 0 to 2, or fewer when
        // the list is shorter.
        const int kind = random.Int(0, std::min(Count(allPrizeTemplate), maxIdPrize + 2));
        Object& original = *allPrizeTemplate[kind];
        auto& prize = Drop(original, at, original.LocalRotation()).Get<CoinBehavior>();
        // For kind 2 and coinValueAutoCoin 3 this is 4 + 15 = 19; kind 0 adds 1 instead of
        // nothing, giving 16.
        prize.value = SaturatingAdd(std::max(kind * kind, 1), SaturatingMultiply(5, coinValueAutoCoin));
        prize.isPrize = true;
        StoreTray();
    }
    ScheduleBonus();
}

void CoinManager::ScheduleBonus() {
    CallAfter("RandomBonusCoin", Random().Float(kShortestWait, cooldownBonusCoin), &CoinManager::RandomBonusCoin);
}

void CoinManager::ScheduleDoubling() {
    CallAfter("DoubleValueCoin", Random().Float(kShortestWait, cooldownRandomDoubleValue),
              &CoinManager::DoubleValueCoin);
}

void CoinManager::DoubleValueCoin() {
    // An empty tray has nothing to double; the doubling comes round again all the same.
    const int items = coinContainer->ChildCount();
    if (items > 0) {
        Object& item = coinContainer->Child(Random().Int(0, items));
        if (const auto coin = item.Find<CoinBehavior>()) {
            const int doubled = coin->DoubleValue();
            // Only plain coins change size with their worth, and the growth stops at 7 steps: a
            // worth of 16 gets the size of 7.
            if (!coin->isDiamond && !coin->isPrize) {
                const float side =
                    startCoinScale + scaleMultiplicator * static_cast<float>(std::min(doubled, kMostDoublingSteps));
                TweenScale(item, {side, side, side + 1}, 1).Ease(Ease::InOutSine);
            }
        }
    }
    ScheduleDoubling();
}

void CoinManager::SpawnDiamond(int nbDiamond) {
    for (int i = 0; i < nbDiamond; ++i) {
        auto& diamond = Drop(*diamantTemplate, BonusPoint(), diamantTemplate->LocalRotation()).Get<CoinBehavior>();
        diamond.value = 1;
        diamond.isDiamond = true;
    }
    StoreTray();
}

void CoinManager::SpawnPrize(int nbPrize, int valueByPrice) {
    if (!spawnBonus || allPrizeTemplate.empty() || nbPrize <= 0) return;
    Object& original = *Random().Pick(allPrizeTemplate);
    for (int i = 0; i < nbPrize; ++i) {
        auto& prize = Drop(original, BonusPoint(), original.LocalRotation()).Get<CoinBehavior>();
        // Whole-number division: 100 shared by 3 prizes gives 33 each, and the remaining 1 is not
        // handed out.
        prize.value = valueByPrice / nbPrize;
        prize.isPrize = true;
    }
    StoreTray();
}

void CoinManager::AddCoinToCountBigCoin() {
    countCoinBigCoin = SaturatingAdd(countCoinBigCoin, 1);
    if (bigCoinLogo) Pulse(*bigCoinLogo, 0.1f, 0.1f);
}

// The threshold is a number of coins, not a time. The count so far is kept, so lowering the
// threshold to that count or below makes a throw possible at the next physics step.
void CoinManager::SetCooldownBigCoin(float newValue) {
    cooldownBigCoin = newValue;
    if (gaugeBigCoin) gaugeBigCoin->SetRange(0, newValue);
}

void CoinManager::ThinOutTray() {
    // Diamonds and prizes count toward the limit but are not removed. With mostOnTray 100 and 110
    // items, up to 10 plain coins go, in child order; if fewer are plain, the tray stays over the
    // limit.
    int surplus = coinContainer->ChildCount() - mostOnTray;
    for (const Ref<Object>& item : coinContainer->Children()) {
        if (surplus <= 0) return;
        const auto coin = item->Find<CoinBehavior>();
        if (!coin || coin->isDiamond || coin->isPrize || item->IsDoomed()) continue;
        if (coin->dieParticles) Copy(*coin->dieParticles, item->Position(), kNoRotation);
        Destroy(item);
        --surplus;
    }
}

void CoinManager::OnPhysicsStep() {
    const float step = Time::Delta();
    ThinOutTray();
    if (!nextIsDiamond) {
        timerBeforeNextDiamond -= step;
        if (timerBeforeNextDiamond <= 0) nextIsDiamond = true;
    }
    // A key for development: one more bonus drop, and one more chain of them.
    if (Input::ButtonPressed("Jump") && m_JumpFrame != Time::Frame()) {
        m_JumpFrame = Time::Frame();
        RandomBonusCoin();
    }
    // With maxIdPrize 1 the gauge goes on following the count even past the threshold, and the
    // coins counted meanwhile are kept for when throws become possible.
    if (static_cast<float>(countCoinBigCoin) < cooldownBigCoin || maxIdPrize == 1) {
        if (gaugeBigCoin) gaugeBigCoin->SetValue(static_cast<float>(countCoinBigCoin));
    } else if (spawnBigCoin) {
        ThrowBigCoin();
    }
    if (!isShakeReady && maxIdPrize != 1) {
        timerShake += step;
        if (gaugeShake) gaugeShake->SetValue(timerShake);
        if (timerShake >= cooldownShake) {
            isShakeReady = true;
            if (shakeButton) {
                shakeButton->Interactable = true;
                if (const auto fade = shakeButton->Owner().Find<ColorTintFade>()) fade->FadeToNextColor();
                if (const auto parent = shakeButton->Owner().Parent()) {
                    Pulse(*parent, 0.2f, 0.1f);
                    // Has to come after Pulse, which cancels the object's tweens. The 0.2 s cover
                    // the pulse's way out and back; then the repeating swell begins, which
                    // ShakeMachine later cancels.
                    TweenWait(*parent, 0.2f).OnComplete(*parent, [parent] {
                        TweenScale(parent, Vector3(1.2f), 0.4f).Ease(Ease::InOutSine).PingPong();
                    });
                }
            }
        }
    }
}

void CoinManager::ThrowBigCoin() {
    countCoinBigCoin = 0;
    Generator& random = Random();
    if (bigCoinWarning) {
        TweenValue(Owner(), 0, 1, 0.5f).Ease(Ease::OutSine).PingPong(1).OnUpdate(this, [this](float alpha) {
            if (bigCoinWarning) bigCoinWarning->Alpha = alpha;
        });
    }
    const int r = random.Int(5, 7);
    Object& coin = Drop(*coinTemplate, BonusPoint(), coinTemplate->LocalRotation());
    auto& big = coin.Get<CoinBehavior>();
    big.value = SaturatingMultiply(coinValueAutoCoin, 10);
    // Marked as a prize so that ThinOutTray does not remove it and DoubleValueCoin does not resize
    // it.
    big.isPrize = true;
    coin.Get<Body>().Mass = kBigCoinMass;
    const float side = static_cast<float>(r);
    coin.SetLocalScale({side, side, side + 1});
    if (gaugeBigCoin) {
        if (const auto parent = gaugeBigCoin->Owner().Parent()) Pulse(*parent, 0.2f, 0.1f);
    }
    const Ref<Object> thrown = coin;
    // The coin may be gone by the time the 0.7 s are over, so the reference is tested before its
    // position is read; the camera shake and the vibration come either way.
    TweenWait(Owner(), 0.7f).OnComplete(this, [this, thrown, side] {
        ScreenshakeSoft();
        VibrationManager::VibrateHeavy();
        if (!thrown) return;
        const Vector3 centre = thrown->Position();
        for (const Ref<Collider>& near : Physics::OverlapSphere(centre, side)) {
            Object& other = near->Owner();
            // Only objects tagged Gold are pushed, and the big coin itself, being the centre, is
            // left out.
            if (!other.HasTag("Gold") || &other == thrown.Get()) continue;
            if (const auto body = other.Find<Body>())
                body->AddExplosionForce(side, centre, 0.8f * side, 1, ForceMode::Impulse);
        }
    });
}

void CoinManager::ShakeMachine() {
    // A call before the cooldown has filled changes nothing, so the timer is not set back by an
    // early press.
    if (!isShakeReady) return;
    if (const auto parent = shakeButton ? shakeButton->Owner().Parent() : Ref<Object>()) {
        // Ends the swell that has been inviting a press, and restores the scale it may have been
        // stopped at.
        CancelTweens(parent);
        parent->SetLocalScale(1);
    }
    ScreenshakeSoft();
    VibrationManager::VibrateWarning();
    if (levelContainer) {
        TweenPosition(levelContainer, Axis::Y, levelContainer->Position().y - 0.1f, 0.05f)
            .Ease(Ease::InOutSine)
            .PingPong(3)
            .OnComplete(this, [this] { ScreenshakeSoft(); });
    }
    for (const Ref<Object>& item : coinContainer->Children()) {
        if (!item->HasTag("Gold")) continue;
        if (const auto body = item->Find<Body>()) {
            Log::Info("FOOOOOOOOOORCE !!!");
            // A velocity change leaves mass out of account, so heavy and light items get the same
            // push.
            body->AddForce(kForward * 2.5f, ForceMode::VelocityChange);
        }
    }
    // Clearing the flag lets OnPhysicsStep count up again from zero; the button stays disabled
    // until that count is full.
    isShakeReady = false;
    timerShake = 0;
    if (shakeButton) {
        shakeButton->Interactable = false;
        if (const auto fade = shakeButton->Owner().Find<ColorTintFade>()) fade->StopFade();
    }
}

void CoinManager::ScreenshakeSoft() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Object& eye = camera->Owner();
    // A shake can begin while another is running, as ShakeMachine asks for one at its start and
    // one at its end. Going back to rest first keeps the offsets from adding up and the camera
    // from drifting away.
    CancelTweens(eye);
    eye.SetLocalPosition(defaultLocalPositionCamera);
    const Vector3 rest = defaultLocalPositionCamera;
    TweenLocalPosition(eye, rest + kShakeOffset, 0.1f).OnComplete(eye, [&eye, rest] {
        TweenLocalPosition(eye, rest, 0.1f);
    });
}

}
