/*
 * Keeps the player's treasure keys as one number and redraws the screens that show it. Pickups and
 * videos raise it through AddKey, chests lower it through UseKey, and both end in SetKeys, which
 * updates the room's panel and the title road before it stores the number. The gameplay counter is
 * redrawn only by AddKey and at the first frame. The displays keep no number of their own and draw
 * what they are handed.
 */
#include "games/rope/rewards/treasure_keys.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/math/scalar.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/rope/game_manager.h"
#include "games/rope/rewards/treasure_room.h"

namespace recess::rope {
namespace {

/// The road's last step lights up when the player holds this many keys.
constexpr int kKeysToReachTheRoom = 3;
constexpr float kTrophyPopScale = 3;
constexpr float kTrophyPopSeconds = 0.25f;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int MaxKeys() {
    return TR_KeyManager::Instance ? TR_KeyManager::Instance->MaxKeyNumber() : 0;
}

}

// The gameplay counter.

void TR_GameplayKeyDisplayer::UpdateKeyDisplay(int keys) {
    if (_currentKeyRecoltedText) _currentKeyRecoltedText->Text = ToText(keys) + " / " + ToText(MaxKeys());
    // Icon i stands for key i + 1: with 2 keys, icons 0 and 1 take the enabled color and icon 2
    // the disabled one.
    for (int i = 0; i < Count(_keyIcons); ++i) {
        if (_keyIcons[i]) _keyIcons[i]->Tint = i < keys ? _enabledColor : _disabledColor;
    }
}

// The room's keys.

void TR_PannelTreasureRoom_KeyDisplayer::OnEnabled() {
    Show(_rewardedButtonMoreKeys, false);
    Show(_buttonNoThanksMoreKeys, false);
    Show(_homeButton, false);
    for (const auto& key : _availabeKeys) {
        if (key) key->Owner().SetActive(true);
    }
}

void TR_PannelTreasureRoom_KeyDisplayer::UpdateKeyDisplay(int keys) {
    if (!Owner().IsActive()) return;
    Log::Error(ToText(keys));
    for (int i = 0; i < Count(_availabeKeys); ++i) {
        if (_availabeKeys[i]) _availabeKeys[i]->Owner().SetActive(i < keys);
    }
    UpdateRewardedButtonDisplay(keys);
}

void TR_PannelTreasureRoom_KeyDisplayer::UpdateRewardedButtonDisplay(int keys) {
    // Opened chests outrank the key count, since more keys would have nothing left to open. The
    // last chest must be marked as opened before its key is spent, because UseKey leads straight
    // here.
    if (TR_ChestManager::Instance && TR_ChestManager::Instance->AllChestsAreUnlocked()) {
        OfferMoreKeys(false);
        Show(_keysRemainingDisplay, false);
        // The button grows only when it first appears; later calls find it active and leave its
        // scale alone.
        if (_homeButton && !_homeButton->IsActiveSelf()) {
            _homeButton->SetActive(true);
            _homeButton->SetLocalScale(0);
            TweenScale(_homeButton, Vector3(1), _homeButtonScaleUpTime).Ease(_homeButtonEaseType);
        }
        return;
    }
    Show(_keysRemainingDisplay, keys > 0);
    OfferMoreKeys(keys <= 0);
}

void TR_PannelTreasureRoom_KeyDisplayer::OfferMoreKeys(bool offered) {
    Show(_rewardedButtonMoreKeys, offered);
    Show(_buttonNoThanksMoreKeys, offered);
}

// The title screen's road.

void TR_RoadToChestRoomMainMenu::OnFirstFrame() {
    const bool tutorial = !GameManager_Rinza::Instance || GameManager_Rinza::Instance->CurrentLevel() <= 0;
    Owner().SetActive(!tutorial);
    if (!tutorial && TR_KeyManager::Instance) UpdateDisplay(TR_KeyManager::Instance->CurrentKeyNumber());
}

void TR_RoadToChestRoomMainMenu::UpdateDisplay(int keyAmount) {
    for (int i = 0; i < Count(_roadStepsFill); ++i) {
        const bool reached = i < keyAmount;
        if (_roadStepsFill[i]) _roadStepsFill[i]->Tint = reached ? _roadStepEnabledColor : _roadStepDisabledColor;
        if (i >= Count(_trophysEnabled) || !_trophysEnabled[i]) continue;
        Object& trophy = _trophysEnabled[i]->Owner();
        trophy.SetActive(reached);
        // Only the newest trophy pops: with 2 keys that is index 1, and with 0 keys no index
        // matches. A pop still running is cancelled first, or two tweens would drive the same
        // scale.
        if (i == keyAmount - 1) {
            CancelTweens(trophy);
            trophy.SetLocalScale(kTrophyPopScale);
            TweenScale(trophy, Vector3(1), kTrophyPopSeconds).Ease(Ease::OutBack);
        }
    }
    if (_finalStepFill) {
        _finalStepFill->Tint = keyAmount == kKeysToReachTheRoom ? _roadStepEnabledColor : _roadStepDisabledColor;
    }
}

// The keys.

void TR_KeyManager::OnCreated() {
    if (!Instance) Instance = this;
    TreasureRoad::Instance = this;
}

void TR_KeyManager::OnFirstFrame() {
    // A stored 5 with a maximum of 3 loads as 3. The inner max keeps the upper bound from falling
    // below 0, which std::clamp does not allow.
    _currentKeyNumber = std::clamp(Prefs::GetInt(kKeysKey), 0, std::max(_maxKeyNumber, 0));
    if (_gameplayKeyDisplayer) _gameplayKeyDisplayer->UpdateKeyDisplay(_currentKeyNumber);
}

void TR_KeyManager::AddKey(int keysToAdd) {
    if (_currentKeyNumber >= _maxKeyNumber) {
        Log::Error("Can't add more key : current key number would be higher than max key number");
        return;
    }
    // Holding 2 of 3 keys and adding 3 gives 5, cut to 3. The check above has already shown that
    // the maximum is above the current count, so the bounds are in order.
    SetKeys(std::clamp(SaturatingAdd(_currentKeyNumber, keysToAdd), 0, _maxKeyNumber));
    if (_gameplayKeyDisplayer) _gameplayKeyDisplayer->UpdateKeyDisplay(_currentKeyNumber);
}

void TR_KeyManager::UseKey() {
    if (_currentKeyNumber <= 0) {
        Log::Error("Can't use any key : current key number = 0");
        return;
    }
    SetKeys(_currentKeyNumber - 1);
}

// Takes the number as it is, so callers must bring it into range first.
void TR_KeyManager::SetKeys(int keys) {
    _currentKeyNumber = keys;
    if (_pannelKeyDisplayer) _pannelKeyDisplayer->UpdateKeyDisplay(keys);
    if (_roadToChestRoomMainMenu) _roadToChestRoomMainMenu->UpdateDisplay(keys);
    Prefs::SetInt(kKeysKey, keys);
}

void TR_KeyManager::EnableRoadChest() {
    if (!_roadToChestRoomMainMenu) return;
    _roadToChestRoomMainMenu->Owner().SetActive(true);
    _roadToChestRoomMainMenu->UpdateDisplay(_currentKeyNumber);
}

void TR_KeyManager::DisableRoadChest() {
    if (_roadToChestRoomMainMenu) _roadToChestRoomMainMenu->Owner().SetActive(false);
}

void TR_Key::RecoltKey() {
    Log::Error("Play Key Recolted Animation");
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->AddKey(1);
}

}
