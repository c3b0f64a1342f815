/*
 * Sells levels of one upgrade and keeps the level in the preferences under the upgrade's name.
 * TryUpgrade compares the balance with the price, then either buys through ValidateUpgrade or
 * plays the refusal. Both paths call StopFeedback first, because they animate the same button and
 * a quick second press can land in the middle of the last effect.
 */
#include "services/cash/upgrade.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_manager.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"
#include "services/ads/monetization_manager.h"
#include "services/cash/upgrade_manager.h"

namespace recess {
namespace {

constexpr Color kRefusedColor{1, 0, 0};
constexpr float kShakeDistance = 5;
constexpr float kShakeSeconds = 0.05f;
constexpr int kShakeTrips = 3;
constexpr float kReturnSeconds = 0.01f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.1f;

}

void Upgrade::OnCreated() {
    // The level indexes PriceMap, so a negative stored value is raised to 0.
    m_CurrentLevel = std::max(Prefs::GetInt(Key_UpgradeName()), 0);
    // Cleared here and filled in the first frame step, so that names left from an earlier scene do
    // not count as duplicates.
    UpgradeNamesUniquenessCheck->clear();
}

void Upgrade::OnFirstFrame() {
    if (!UpgradeNamesUniquenessCheck->insert(UpgradeName).second) {
        Log::Error("Two upgrades have the same name : " + UpgradeName);
    }
    // The resting position, from which shakes start and to which a purchase returns the button.
    localXNormal = ButtonGO->LocalPosition().x;
    UpdateButtonState();
}

int Upgrade::CurrentUpgradeCost() const {
    if (m_CurrentLevel < Count(PriceMap)) return PriceMap[m_CurrentLevel];
    // With prices 10, 20, 50 and a bump of 25, level 2 costs 50, level 3 costs 75 and level 4
    // costs 100. With an empty table level 0 already costs one bump. The 64-bit sum cannot
    // overflow before Saturate brings it back into range.
    const std::int64_t levelsBeyond = std::int64_t{m_CurrentLevel} - Count(PriceMap) + 1;
    return Saturate((PriceMap.empty() ? 0 : PriceMap.back()) + levelsBeyond * MaxPriceBumpPerLevel);
}

void Upgrade::UpdateButtonState() {
    if (UpgradeNameDisplayer) UpgradeNameDisplayer->Text = UpgradeName;
    if (UpradeCostDisplayer) UpradeCostDisplayer->Text = ToText(CurrentUpgradeCost()) + " $";
    if (CurrentLevelDisplayer) CurrentLevelDisplayer->Text = ToText(CurrentPercentage()) + "<size=50>%</size>";
}

void Upgrade::TryUpgrade() {
    if (UpgradeManager::Instance->CurrentCash() < CurrentUpgradeCost()) {
        VibrationManager::VibrateWarning();
        FailedUpgradeAnimation();
    } else {
        ValidateUpgrade();
        VibrationManager::VibrateSuccess();
    }
}

void Upgrade::FailedUpgradeAnimation() {
    StopFeedback();
    // StopFeedback has just restored the colour, so the one saved here is the true one and not the
    // red of an earlier refusal.
    if (UpradeCostDisplayer) defaultUpgradeCostColor = std::exchange(UpradeCostDisplayer->Tint, kRefusedColor);
    if (const auto sound = SoundManager::Instance) sound->Play(sound->FailedUpgrade);

    // A shake that began in the middle of another would end off to the side.
    const Vector3 position = ButtonGO->LocalPosition();
    ButtonGO->SetLocalPosition({localXNormal, position.y, position.z});
    TweenLocalPosition(ButtonGO, Axis::X, localXNormal + kShakeDistance, kShakeSeconds)
        .PingPong(kShakeTrips)
        .OnComplete(this, &Upgrade::RestoreCostColor);
    if (MonetizationManager::IsVideoReady()) UIController::Instance->ShowPanel(UIPanelName::OFFER_CASH, false);
}

void Upgrade::ValidateUpgrade() {
    // Charged before the level rises, since the price follows from the level. The balance is not
    // checked here; that is up to the caller.
    UpgradeManager::Instance->RemoveCash(CurrentUpgradeCost());
    StopFeedback();
    // StopFeedback leaves the position alone, so a shake that was cut short is brought back here.
    TweenLocalPosition(ButtonGO, Axis::X, localXNormal, kReturnSeconds);
    TweenScale(ButtonGO, Vector3(kPulseScale), kPulseSeconds).Ease(Ease::InOutSine).PingPong(1);
    if (BuyParticles) BuyParticles->Play();

    m_CurrentLevel = SaturatingAdd(m_CurrentLevel, 1);
    Prefs::SetInt(Key_UpgradeName(), m_CurrentLevel);
    UpdateButtonState();
    UpgradeManager::Instance->LevelUpAnimation();
    // Raised last, so listeners find the new level stored and on display.
    CallOnUpgrade.Raise();
}

void Upgrade::StopFeedback() {
    CancelTweens(ButtonGO);
    ButtonGO->SetLocalScale(1);
    RestoreCostColor();
}

void Upgrade::RestoreCostColor() {
    // The colour is only ever saved when the price label exists, so a set value also means there
    // is a label to restore.
    if (defaultUpgradeCostColor) UpradeCostDisplayer->Tint = *defaultUpgradeCostColor;
    defaultUpgradeCostColor.reset();
}

}
