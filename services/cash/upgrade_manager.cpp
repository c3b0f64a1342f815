/*
 * Keeps the cash balance in the preferences store and pays for time spent away. Gains and payments
 * meet in ChangeCash, which writes the new balance and then tells the listeners. When the game
 * regains focus, ShowOfflineReward writes the amount due and reopens collection;
 * CollectOfflineReward then pays it once through AddCash before telling OfflineReward. The game
 * count is held in a field instead and written when the manager is destroyed.
 */
#include "services/cash/upgrade_manager.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/sound_manager.h"
#include "services/cash/upgrade.h"
#include "services/offline/offline_reward.h"

namespace recess {
namespace {

// In seconds. After 599 the reward is not yet due; after 600 it is, given the other conditions in
// IsOfflineRewardDue.
constexpr int kShortestAbsence = 600;
constexpr int kRewardInterval = 3600;
/// The developer control's "hour" is a tenth of one.
constexpr float kDebugHourSeconds = 360;
constexpr float kBannerPopSeconds = 0.25f;
constexpr float kBannerSeconds = 1;

// Without an OfflineReward the absence counts as 0, so no reward comes due.
int SecondsAway() {
    return OfflineReward::Instance ? OfflineReward::Instance->SecondsSinceLastCollection() : 0;
}

}

void UpgradeManager::OnCreated() {
    Instance = this;
    // Read now, so that a manager that ends before its first frame stores the count unchanged.
    currentGameNumber = Prefs::GetInt(Key_CurrentGameNumber);
    if (LevelUpTextGO) LevelUpTextGO->SetActive(false);
    if (LevelUpParticles) LevelUpParticles->Stop();
}

void UpgradeManager::OnFirstFrame() {
    OnCashUpdate.Raise(CurrentCash(), CurrentCash());
    currentGameNumber = SaturatingAdd(Prefs::GetInt(Key_CurrentGameNumber), 1);
}

void UpgradeManager::OnFocus(bool focused) {
    if (focused) ShowOfflineReward();
}

void UpgradeManager::OnDestroyed() {
    Prefs::SetInt(Key_CurrentGameNumber, currentGameNumber);
}

int UpgradeManager::CurrentCash() const {
    // A balance is never below nothing, whatever the store holds.
    return std::max(Prefs::GetInt(Key_CurrentCash), 0);
}

void UpgradeManager::SetCurrentCash(int cash) {
    Prefs::SetInt(Key_CurrentCash, cash);
}

void UpgradeManager::AddCash(int n, bool /*instant*/) {
    // Widened before the multiplication: 1,500,000,000 doubled is 3,000,000,000, too large for an
    // int, and ChangeCash then cuts the new balance to the int range.
    if (n > 0) ChangeCash(std::int64_t{n} * kGainFactor);
}

int UpgradeManager::Credited(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{n} * kGainFactor, std::numeric_limits<int>::max()));
}

void UpgradeManager::RemoveCash(int n) {
    // Paying exactly the whole balance is allowed and leaves 0. The caller gets no answer on a
    // refusal, so it has to compare with CurrentCash first if that matters.
    if (CurrentCash() < n) {
        Log::Error("ERror : not enough cash to remove ");
        return;
    }
    ChangeCash(-std::int64_t{n});
}

void UpgradeManager::ChangeCash(std::int64_t difference) {
    const int oldcash = CurrentCash();
    const int neocash = Saturate(oldcash + difference);
    SetCurrentCash(neocash);
    // Raised after the write, so a listener that asks for CurrentCash gets the new balance.
    OnCashUpdate.Raise(oldcash, neocash);
}

int UpgradeManager::CurrentXPLevel() const {
    return Prefs::GetInt(Key_CurrentXPLevel);
}

void UpgradeManager::LevelUpAnimation() {
    if (LevelUpParticles) LevelUpParticles->Play();
    if (LevelUpTextGO) {
        LevelUpTextGO->SetLocalScale(0).SetActive(true);
        TweenScale(LevelUpTextGO, Vector3(1), kBannerPopSeconds).Ease(Ease::OutBack);
    }
    if (const auto sound = SoundManager::Instance) sound->Play(sound->BuyUpgrade);
    // The banner takes 0.25 seconds to grow, so it stands at full size for about 0.75 before part
    // two shrinks it.
    CallAfter("levelupanimPart2", kBannerSeconds, &UpgradeManager::levelupanimPart2);
    Analytics().Progression(ProgressionStatus::Complete, {"XP_Level_" + Format(CurrentXPLevel(), "00")});
}

void UpgradeManager::levelupanimPart2() {
    if (LevelUpTextGO) TweenScale(LevelUpTextGO, Vector3(0), kBannerPopSeconds).Ease(Ease::OutBack);
    if (LevelUpParticles) LevelUpParticles->Stop();
}

float UpgradeManager::CashPerSecond() const {
    const int level = OfflineRewardUpgrade ? OfflineRewardUpgrade->CurrentLevel() : 0;
    return LevelCashPerSecondMultiplier * static_cast<float>(level) * BaseCashPerSecond;
}

int UpgradeManager::SecondsUntilReward() const {
    return std::max(0, kRewardInterval - SecondsAway());
}

int UpgradeManager::CurrentReward() const {
    const float rate = CashPerSecond();
    // At a rate of 0.5 and a maxSeconds of 7200, 700 seconds away give 350; 10,000 seconds would
    // give 5000 but are cut to 3600.
    return Clamp(TruncateToInt(static_cast<float>(SecondsAway()) * rate), 1, TruncateToInt(rate * maxSeconds));
}

bool UpgradeManager::IsOfflineRewardDue() const {
    return LevelManager::Instance && LevelManager::Instance->CurrentLevelIndex >= kFirstOfflineLevel &&
           OfflineRewardUpgrade && OfflineRewardUpgrade->CurrentLevel() >= 1 && SecondsAway() >= kShortestAbsence;
}

void UpgradeManager::ShowOfflineReward() {
    if (!IsOfflineRewardDue()) return;
    collected = false;
    if (OfflineRewardText) OfflineRewardText->Text = "<size=150> $</size>" + ToText(CurrentReward());
}

void UpgradeManager::CollectOfflineReward(bool rewardedValidated) {
    // Sets the flag and tests its old value in one step, so a second tap pays nothing until
    // ShowOfflineReward clears it.
    if (std::exchange(collected, true)) return;
    if (const auto sound = SoundManager::Instance) sound->Play(sound->CollectOfflineCash);
    // A reward of 350 with a video becomes 1400 here, and AddCash doubles that to 2800. It is
    // worked out before CollectReward because it depends on the time since the last collection.
    AddCash(SaturatingMultiply(CurrentReward(), rewardedValidated ? kVideoFactor : 1));
    if (OfflineReward::Instance) OfflineReward::Instance->CollectReward();
    if (CollectParticles) CollectParticles->Play();
}

void UpgradeManager::DEBUG_Add1HoursReward() {
    GrantEarningsOf(kDebugHourSeconds);
}

void UpgradeManager::GrantEarningsOf(float seconds) {
    const int amount = TruncateToInt(CashPerSecond() * seconds);
    AddCash(amount);
    Log::Info("ADDED : " + ToText(amount));
}

}
