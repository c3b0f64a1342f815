/*
 * Runs the treasure room, from dealing the prizes to paying them out. The manager gives one
 * randomly chosen chest a hat and the others diamonds, and copies the hat's model for display. A
 * tap then takes a chest through Action, the spin, the lid and CollectReward, which spends the key
 * and reveals the prize. The keys themselves live in TR_KeyManager, whose panel asks
 * AllChestsAreUnlocked after each change. The buttons add keys, open the room or reload the scene.
 */
#include "games/rope/rewards/treasure_room.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/motion/motion_scripts.h"
#include "framework/settings/vibration_manager.h"
#include "games/rope/hud.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/shop/shop_manager.h"

namespace recess::rope {
namespace {

constexpr float kFirstWobbleEarliest = 0.1f;
constexpr float kFirstWobbleLatest = 3;
/// Later wobbles wait 2, 3 or 4 seconds.
constexpr int kWobbleGapShortest = 2, kWobbleGapLongest = 4;
constexpr float kLidOpenDegrees = 65;
constexpr float kLidOpenSeconds = 0.1f;
constexpr float kHatOffset = 0.02f;
constexpr float kHatScale = 1.3f;
constexpr float kParticleOffset = 0.1f;
constexpr Vector3 kTurning{0, 50, 0};
constexpr Vector3 kBestRewardTilt{-18, 0, 0};
constexpr float kBestRewardScale = 1.5f;

bool HasKeyLeft() {
    return TR_KeyManager::Instance && TR_KeyManager::Instance->HasKeyLeft();
}

// Adds a new rotation component at each call, so it is meant for a fresh copy of a model, once.
void SpinForEver(Object& model) {
    model.Add<RotationScript>().rotationSpeed = kTurning;
}

// Moves the effect to the chest before playing it, on the side opposite to the chest's forward
// axis and facing away from it.
void PlayAt(const Ref<ParticleSystem>& effect, const Object& chest) {
    if (!effect) return;
    effect->Owner().SetPosition(chest.Position() - kParticleOffset * chest.Forward());
    effect->Owner().Face(-chest.Forward());
    effect->Play();
}

}

// A chest.

void TR_Chest::SetMoneyChest(int moneyAmout) {
    _chestType = ChestType::Money;
    _moneyAmount = moneyAmout;
    if (_moneyText) _moneyText->Text = ToText(moneyAmout);
}

void TR_Chest::SetSkinChest(Dalvo_CI_Car& associatedSkin) {
    _chestType = ChestType::Skin;
    _skinToUnlock = associatedSkin;
    if (_moneyText) _moneyText->Owner().SetActive(false);
}

void TR_Chest::OnFirstFrame() {
    // The visual is needed here and during the spin, so it must be assigned; the lid, label and
    // icon may be left out.
    _localEulerAnglesAtStart = _chestVisual->LocalEuler();
    _localEulerAnglesTarget = _localEulerAnglesAtStart + Vector3(0, 360, 0);
    // SetMoneyChest writes the amount but does not show the label, so it stays hidden until
    // RevealDiamonds whether the manager deals before or after this runs.
    if (_moneyText) _moneyText->Owner().SetActive(false);
    if (_moneyIcone) _moneyIcone->SetEnabled(false);
    Wobble(EffectsRandom().Float(kFirstWobbleEarliest, kFirstWobbleLatest));
}

// Tips the lid to its open angle and back once, then calls itself with a new delay. The chain goes
// on until Action cancels the lid's tweens.
void TR_Chest::Wobble(float delay) {
    if (!_chestUpObject) return;
    TweenLocalEuler(_chestUpObject, {0, 0, _openessValue}, _openAnimationTime)
        .Ease(_idleAnimationType)
        .Delay(delay)
        .PingPong(1)
        .OnComplete(this, [this] {
            Wobble(static_cast<float>(EffectsRandom().Int(kWobbleGapShortest, kWobbleGapLongest + 1)));
        });
}

void TR_Chest::Action() {
    // The key is only checked here, and is spent in CollectReward once the chest has opened.
    if (!HasKeyLeft()) return;
    VibrationManager::VibrateLight();
    // The lid stops waiting, and opens.
    if (_chestUpObject) CancelTweens(_chestUpObject);
    TweenValue(Owner(), 0, 1, _onOpenAnimationTime)
        .Ease(_onOpenAnimationType)
        .OnUpdate(this,
                  [this](float t) {
                      // Blends the angles as numbers, because start and target are the same
                      // orientation a full turn apart. From a yaw of 30 to 390, the halfway point
                      // is 210.
                      _chestVisual->SetLocalEuler(Blend(_localEulerAnglesAtStart, _localEulerAnglesTarget, t));
                  })
        .OnComplete(this, [this] {
            if (_chestUpObject) TweenLocalEuler(_chestUpObject, {0, 0, kLidOpenDegrees}, kLidOpenSeconds);
            // The delay runs alongside the lid's tween, not after it: at the default 0.1 seconds,
            // the chest starts to shrink just as the lid is fully open.
            CallAfter("CollectReward", _delayAfterAnimation, &TR_Chest::CollectReward);
        });
}

void TR_Chest::CollectReward() {
    // Checked again because another chest may have taken the last key during the spin. With 1 key
    // and two chests tapped, the first to get here is paid and the second stops.
    if (!HasKeyLeft()) return;
    TweenScale(_chestVisual, Vector3(0), _chestScaleDownTime);
    if (_hasBeenRecolted) return;
    // Set before UseKey, which makes the key panel ask whether all chests are opened; set later,
    // the last chest would still count as closed. It also keeps a second tap from paying twice.
    _hasBeenRecolted = true;
    TR_KeyManager::Instance->UseKey();
    if (_chestType == ChestType::Skin && _skinToUnlock) {
        RevealHat();
    } else {
        RevealDiamonds();
    }
    VibrationManager::VibrateHeavy();
}

void TR_Chest::RevealHat() {
    if (_spinSprite) _spinSprite->SetActive(true);
    // A hat without a model shows nothing, but is still unlocked below.
    if (const auto& model = _skinToUnlock->CarGO) {
        Object& hat =
            Copy(*model, Owner().Position() - kHatOffset * Owner().Forward(), Quaternion(1, 0, 0, 0), Owner());
        hat.SetActive(true);
        hat.SetLocalScale(0);
        TweenScale(hat, Vector3(kHatScale), _scaleUpTime);
        hat.SetEuler({});
        hat.SetLocalEuler({0, -90, 0});
        SpinForEver(hat);
    }
    PlayAt(_onChestSkinOpenedParticle, Owner());
    _skinToUnlock->Unlock();
    // Without this, the characters would not wear the hat at the next load.
    Prefs::SetInt(Dalvo_ShopManager::kHasUnlockedKey, 1);
    Log::Error("Collected Skin");
}

void TR_Chest::RevealDiamonds() {
    if (_spinSprite) _spinSprite->SetActive(false);
    if (_moneyIcone) {
        // Both switches are needed: the first frame turned off the image itself, and its object
        // may be inactive too.
        _moneyIcone->SetEnabled(true);
        _moneyIcone->Owner().SetActive(true);
        _moneyIcone->Owner().SetLocalScale(0);
        TweenScale(_moneyIcone->Owner(), Vector3(1), _scaleUpTime).Ease(_scaleUpType);
    }
    if (_moneyText) {
        Object& text = _moneyText->Owner();
        text.SetActive(true);
        text.SetLocalScale(0);
        TweenScale(text, Vector3(1), _scaleUpTime).Ease(_scaleUpType);
    }
    PlayAt(_onChestMoneyOpenedParticle, Owner());
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->AddCoin(_moneyAmount);
    Log::Error("Collected " + ToText(_moneyAmount) + "Money");
}

// The room.

void TR_ChestManager::OnCreated() {
    if (!Instance) Instance = this;
}

bool TR_ChestManager::AllChestsAreUnlocked() const {
    // An empty slot counts as opened, and so does a room without chests.
    return std::ranges::all_of(_allChests, [](const auto& chest) { return !chest || chest->HasBeenRecolted(); });
}

void TR_ChestManager::OnFirstFrame() {
    if (_allChests.empty()) return;
    const int hatChest = Random().Int(0, Count(_allChests));
    const auto hat = Dalvo_ShopManager::Instance ? Dalvo_ShopManager::Instance->GetRandomHat() : Ref<Dalvo_CI_Car>{};
    for (int i = 0; i < Count(_allChests); ++i) {
        const auto& chest = _allChests[i];
        if (!chest) continue;
        // Without a hat from the shop, the chosen chest is dealt diamonds like the rest. If no
        // amounts are listed either, a chest keeps its initial 0.
        if (i == hatChest && hat) {
            bestRewardGO = hat->CarGO;
            chest->SetSkinChest(*hat);
        } else if (!_possibleMoneyAmoutInChests.empty()) {
            chest->SetMoneyChest(Random().Pick(_possibleMoneyAmoutInChests));
        }
    }
    ShowBestReward();
}

void TR_ChestManager::ShowBestReward() {
    if (!bestRewardGO || !_bestRewardSpawn) return;
    Object& model = Copy(*bestRewardGO, _bestRewardSpawn->Position(), Quaternion(1, 0, 0, 0), Owner());
    model.SetActive(true);
    model.SetLocalEuler(kBestRewardTilt);
    model.SetLocalScale(kBestRewardScale);
    SpinForEver(model);
}

// The buttons.

void TR_GoToChestRoomButton::Action() {
    if (UIHandler_Rinza::Instance) UIHandler_Rinza::Instance->OpenChestRoom();
}

void TR_GoToChestRoomRewardButton::CollectReward() {
    RewardedButton::CollectReward();
    // The keys come before the room, so the player enters with them in hand. AddKey caps the sum:
    // 1 key plus 3 makes 3 when the maximum is 3.
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->AddKey(kKeysForAVideo);
    if (UIHandler_Rinza::Instance) UIHandler_Rinza::Instance->OpenChestRoom();
}

void TR_MoreKeysRewardedButton::CollectReward() {
    RewardedButton::CollectReward();
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->AddKey(kKeysForAVideo);
}

void TR_NoThanksButton::Action() {
    // Keys left over survive the reload, as SetKeys stores each change.
    ReloadScene();
}

void TR_HomeButton::Action() {
    ReloadScene();
}

}
