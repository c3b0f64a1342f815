/*
 * Runs the calendar of daily gifts: at a scene's first frame the manager decides whether a gift is
 * due, and either highlights that day or hides the panel. ClaimReward grants the gift, then stores
 * the time and the next index, and the title screen's display is redrawn from that index. Prefs
 * carry the state between scenes: the index, the time of the last claim and a claimed flag for
 * each day.
 */
#include "games/rope/rewards/daily_reward.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/vibration_manager.h"
#include "games/rope/game_manager.h"
#include "games/rope/shop/shop_manager.h"

namespace recess::rope {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ClosePanel() {
    if (Vaski_DailyRewardManager::Instance) Vaski_DailyRewardManager::Instance->DisableDailyRewardPannel();
}

}

// A day.

bool Vaski_DailyReward::IsClaimed() const {
    // A day whose object is called "Day3" is stored under "DailyRewardKeyDay3", so renaming the
    // object loses its claimed state, and two days of one name would share it.
    return Prefs::GetInt(std::string(IS_UNLOCKED_KEY) + Name()) == 1;
}

void Vaski_DailyReward::OnCreated() {
    Show(_spinningSprite, false);
    const bool claimed = IsClaimed();
    Show(_lockedVeil, claimed);
    Show(_alreadyUnlockedImage, claimed);
}

void Vaski_DailyReward::Select() {
    if (_caseBorder) _caseBorder->Tint = _selectedColor_Border;
    if (_caseBackground) _caseBackground->Tint = _selectedColor_Background;
    Show(_spinningSprite, true);
    TweenScale(Owner(), Vector3(_scaleMultiplier), _scaleTime).Ease(_scaleEase).PingPong(0);
}

// The overrides call this first, so the day counts as claimed before its gift is handed over.
// Nothing here stops a second grant; m_Claimed in ClaimReward does.
void Vaski_DailyReward::GetReward() {
    _isUnlocked = true;
    Prefs::SetInt(std::string(IS_UNLOCKED_KEY) + Name(), 1);
    Analytics().Design("Daily Reward " + Name() + " is now unlocked ");
}

void Vaski_DailyReward_Money::GetReward() {
    Vaski_DailyReward::GetReward();
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->AddCoin(_diamondAmount);
    ClosePanel();
}

void Vaski_DailyReward_Skin::GetReward() {
    Vaski_DailyReward::GetReward();
    // A gift: the hat's price is not taken from the wallet.
    if (Dalvo_ShopManager::Instance && _associatedItem) Dalvo_ShopManager::Instance->GrantItem(*_associatedItem, false);
    // The panel stays open along with the popup, until Vaski_PopupSecretItem::Action closes it.
    if (!_associatedPopup) return;
    _associatedPopup->SetActive(true);
    _associatedPopup->SetLocalScale(0);
    TweenScale(_associatedPopup, Vector3(1), _popupScaleTime).Ease(_popupScaleEase);
}

void Vaski_DailyReward_Skin::SwitchIcone() {
    if (!_iconImage || _allSprites.empty()) return;
    _currentIndex = (_currentIndex + 1) % Count(_allSprites);
    _iconImage->Picture = _allSprites[_currentIndex];
}

// The panel.

void Vaski_DailyRewardManager::OnCreated() {
    // The first manager stays. A later one destroys its own object and must return before it
    // replaces Instance.
    if (Instance && Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    if (GameManager_Rinza::Instance && GameManager_Rinza::Instance->CurrentLevel() == 0) DisableDailyRewardPannel();
}

int Vaski_DailyRewardManager::StoredIndex() const {
    return std::max(Prefs::GetInt(CURRENT_DAILY_REWARD_INDEX), 0);
}

// The stored index runs past the last day once the calendar is done: with 7 days, index 6 is the
// last gift and 7 means none. An empty calendar compares 0 with -1 and has none either.
bool Vaski_DailyRewardManager::CanHaveDailyReward() const {
    return StoredIndex() <= Count(_dailyRewards) - 1;
}

Ref<Vaski_DailyReward> Vaski_DailyRewardManager::GetNextReward() const {
    return CanHaveDailyReward() ? _dailyRewards[StoredIndex()] : Ref<Vaski_DailyReward>{};
}

// What counts is the date, not 24 hours: a claim at 23:50 allows the next at 00:10, while one at
// 00:10 rules out the rest of that day. A clock set back before the last claim yields no gift.
bool Vaski_DailyRewardManager::IsRewardDue() const {
    if (!Prefs::Has(LAST_TIME_REWARD_WAS_GIVEN)) return true;
    const DateTime last = DateTime::Parse(Prefs::GetText(LAST_TIME_REWARD_WAS_GIVEN)).value_or(DateTime());
    return (_timePlayerConnected - last).Ticks() > 0 && _timePlayerConnected.Date() > last.Date();
}

void Vaski_DailyRewardManager::OnFirstFrame() {
    // Must be set before IsRewardDue, which compares it. It is not read again, so a midnight that
    // passes within the scene offers nothing until the next first frame.
    _timePlayerConnected = Calendar::Now();
    if (IsRewardDue()) {
        _currentDailyIndexReward = StoredIndex();
        if (_currentDailyIndexReward <= Count(_dailyRewards) - 1) {
            _currentDailyReward = _dailyRewards[_currentDailyIndexReward];
            if (_currentDailyReward) {
                _currentDailyReward->Select();
                return;
            }
        }
    }
    DisableDailyRewardPannel();
}

void Vaski_DailyRewardManager::ClaimReward() {
    if (m_Claimed || !_currentDailyReward) return;
    m_Claimed = true;
    _currentDailyReward->GetReward();
    VibrationManager::VibrateSuccess();
    Prefs::SetText(LAST_TIME_REWARD_WAS_GIVEN, ToText(Calendar::Now()));
    // Must be stored before the displayer is told, since Display finds the next gift through this
    // index: after a claim at index 0 it shows the gift at index 1.
    Prefs::SetInt(CURRENT_DAILY_REWARD_INDEX, _currentDailyIndexReward + 1);
    if (_titleScreenRewardDisplayer) _titleScreenRewardDisplayer->OnRewardIsClaimed();
}

void Vaski_DailyRewardManager::SetLastConnectionTime() {
    // A day back is always an earlier date, so the next first frame finds a gift due if the
    // calendar has one left; the index is untouched.
    Prefs::SetText(LAST_TIME_REWARD_WAS_GIVEN, ToText(Calendar::Now() - TimeSpan::FromDays(1)));
}

void Vaski_PopupSecretItem::Action() {
    if (Dalvo_ShopManager::Instance && _associatedItem)
        Dalvo_ShopManager::Instance->EquipSpecificItem(*_associatedItem);
    ClosePanel();
}

// The title screen's glimpse.

void Vaski_DisplayDailyRewardInTitleScreen::OnFirstFrame() {
    if (Vaski_DailyRewardManager::Instance) Display();
}

// Runs again after a claim, so the money branch hides the hat's model and the hat branch hides the
// diamonds.
void Vaski_DisplayDailyRewardInTitleScreen::Display() {
    const auto& manager = Vaski_DailyRewardManager::Instance;
    if (!manager || !manager->CanHaveDailyReward()) {
        Owner().SetActive(false);
        return;
    }
    _nextRewardToCome = manager->GetNextReward();
    if (const auto money = _nextRewardToCome.As<Vaski_DailyReward_Money>()) {
        Show(_currentDisplayedMesh, false);
        if (_diamondIcone) _diamondIcone->Owner().SetActive(true);
        if (_diamondAmountText) {
            _diamondAmountText->Owner().SetActive(true);
            _diamondAmountText->Text = "X" + ToText(money->DiamondAmount());
        }
    } else if (const auto hat = _nextRewardToCome.As<Vaski_DailyReward_Skin>()) {
        _currentDisplayedMesh = hat->AssociatedItemTitleScreen();
        Show(_currentDisplayedMesh, true);
        if (_diamondAmountText) _diamondAmountText->Owner().SetActive(false);
        if (_diamondIcone) _diamondIcone->Owner().SetActive(false);
    } else {
        Owner().SetActive(false);
    }
}

void Vaski_DisplayDailyRewardInTitleScreen::OnFrame() {
    if (!_timeLeftText) return;
    const DateTime now = Calendar::Now();
    // The start of the next day less the present time: at 21:30, two and a half hours.
    _timeLeftText->Text = ToClockText(now.Date() + TimeSpan::FromDays(1) - now);
}

}
