/*
 * Runs one shop cell: whether its item is owned, what a tap does, and which marker shows.
 * Ownership lives in the preferences under the item's key, while the equipped state belongs to the
 * group, so the cell asks for both instead of caching them. A tap either equips an owned item or
 * tries to unlock a locked one, and a successful unlock goes on to equip it. Markers are changed
 * step by step after the first frame, so every path that shows one must also hide the one it
 * replaces.
 */
#include "services/shop/custom_item.h"

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/sound_manager.h"
#include "framework/settings/vibration_manager.h"
#include "services/ads/monetization_manager.h"
#include "services/ads/rewarded_button.h"
#include "services/cash/upgrade_manager.h"
#include "services/shop/customization_manager.h"

namespace recess {
namespace {

constexpr Vector3 kTumbleAxis{1, 5, 3};

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Takes a pointer to member, so the clip is looked up only once a sound manager is known to exist.
void Play(AudioClip SoundManager::*clip) {
    if (const auto sounds = SoundManager::Instance) sounds->Play((*sounds).*clip);
}

}

// An item "Red" in group "Balls" has the key "Balls_Red". Renaming either one abandons the stored
// ownership, and asking before the group is set reads the key "_Red".
std::string CustomItem::UniqueID() const {
    return (ParentGroup ? ParentGroup->UniqueGroupID : "") + "_" + Name();
}

// Asking can write: a grant is stored at once, so it holds even if the level index later drops. A
// price of 0 grants any item but a video one. A star item with a price of 50 is not granted here
// however many stars there are; it has to pass through Unlock.
bool CustomItem::Owned() const {
    const std::string key = UniqueID();
    if (Prefs::GetInt(key) == 1) return true;
    const bool granted =
        PriceOrLevel <= 0 ? !IsVideoItem() : UnlockCondition == UnlockType::REACH_LEVEL && IsLevelPassed();
    if (granted) Prefs::SetInt(key, 1);
    return granted;
}

bool CustomItem::Equipped() const {
    if (ParentGroup) return ParentGroup->IsEquipped(*this);
    Log::Error("Parent Group is null. Equipped is false but check config.");
    return false;
}

void CustomItem::ApplyCustomItem() {
    Log::Error("This should be overriden to equip the item");
}

// All markers are cleared first so that exactly one state is shown. Only the equipped item asks
// for the preview, which keeps the other cells from replacing it as they run their own first
// frames.
void CustomItem::ShowState() {
    for (const auto& marker : {isEquiped, canEquipe, isLock}) Show(marker, false);
    Show(rewardButton, IsVideoItem());
    if (!Owned()) return ShowLock();
    if (!Equipped()) return ShowMarker(canEquipe, colorCanEquip);
    ShowMarker(isEquiped, colorEquiped);
    Preview();
}

void CustomItem::Action() {
    // Read once before acting, since TryUnlock can make the item owned. A tap that unlocks is
    // therefore still reported as "SHOP_Preview_".
    const bool owned = Owned();
    if (owned) {
        TryEquipItem();
        Play(&SoundManager::ClickSound);
    } else {
        TryUnlock();
    }
    VibrationManager::VibrateLight();
    Analytics().Design((owned ? "SHOP_Equip_" : "SHOP_Preview_") + Name());
    updateHiddenMaterial();
}

void CustomItem::TryUnlock() {
    switch (UnlockCondition) {
        case UnlockType::UNLOCK_STARS:
            // The threshold is inclusive: a price of 50 is met by exactly 50.
            if (const auto cash = UpgradeManager::Instance; cash && cash->CurrentCash() >= PriceOrLevel) {
                return Earn("Stars");
            }
            return Refuse("Get " + ToText(PriceOrLevel) + " stars");
        case UnlockType::REACH_LEVEL:
            return IsLevelPassed() ? Earn("Level") : Refuse("Reach Level " + ToText(PriceOrLevel));
        case UnlockType::WATCH_REWARDED: return AskForVideo();
        case UnlockType::UNDEFINED: return Preview();
    }
}

void CustomItem::Unlock() {
    // Has to be asked before the key is written, or the item would always count as owned and the
    // skin counter would never advance.
    const bool isNew = !Owned();
    Prefs::SetInt(UniqueID(), 1);
    VibrationManager::VibrateSuccess();
    updateHiddenMaterial();
    ShowMarker(canEquipe, colorCanEquip);
    Show(isLock, false);
    if (isNew && CustomizationManager::Instance) CustomizationManager::Instance->SetSkinCounter();
}

void CustomItem::TryEquipItem() {
    if (!ParentGroup) return;
    ParentGroup->EquipItem(*this);
    // The group may have refused, so the marker follows the state it reports. Selecting the item
    // that was already selected takes its marker away first, and this puts it back.
    if (Equipped()) {
        ShowMarker(isEquiped, colorEquiped);
        Show(canEquipe, false);
    }
    // Runs after a refusal too, so the tapped item is previewed either way.
    Preview();
}

void CustomItem::Select() {
    if (CustomizationManager::Instance) CustomizationManager::Instance->Select(*this);
}

void CustomItem::DeEquiped() {
    ShowMarker(canEquipe, colorCanEquip);
    Show(isEquiped, false);
}

Ref<Object> CustomItem::ShowTumbling(Object& parent, float secondsPerTurn) const {
    if (!parentObj) return {};
    Object& copy = Copy(*parentObj, parent);
    // The copy brings the anchor it had in its cell; without centring it, position zero would not
    // be the middle of the new parent.
    if (const auto rect = copy.Find<UIRect>()) rect->SetAnchor(Anchor::kCenter);
    copy.SetLocalPosition(Vector3(0));
    TweenAround(copy, Unit(kTumbleAxis), 360, secondsPerTurn).Repeat();
    return copy;
}

// Readiness can change at any moment, so it is polled each frame, but only while a video item is
// still locked.
void CustomItem::OnFrame() {
    if (!IsVideoItem() || Owned()) return;
    const bool ready = MonetizationManager::IsVideoReady();
    Show(rewardOn, ready);
    Show(rewardOff, !ready);
}

// Strictly below: an item for level 5 is passed at index 6, not at 5. Without a level manager
// nothing counts as passed.
bool CustomItem::IsLevelPassed() const {
    return LevelManager::Instance && PriceOrLevel < LevelManager::Instance->CurrentLevelIndex;
}

// Leaves the other markers alone, so the caller hides them. The cell's outline is tinted even when
// the marker is empty.
void CustomItem::ShowMarker(const Ref<Object>& marker, Color color) {
    Show(marker, true);
    if (const auto image = marker ? marker->Find<Image>() : nullptr) image->Tint = color;
    if (const auto outline = Owner().Find<Outline>()) outline->Tint = color;
}

void CustomItem::ShowLock() {
    ShowMarker(isLock, colorLock);
    if (IsVideoItem()) Show(lockTextInfoReward, true);
    if (!lockTextReason) return;
    switch (UnlockCondition) {
        case UnlockType::UNLOCK_STARS: lockTextReason->Text = ToText(PriceOrLevel); break;
        case UnlockType::REACH_LEVEL: lockTextReason->Text = "LEVEL " + ToText(PriceOrLevel); break;
        // Hides the whole label object, since `lockTextInfoReward` has taken its place.
        case UnlockType::WATCH_REWARDED: lockTextReason->Owner().SetActive(false); break;
        case UnlockType::UNDEFINED: break;
    }
}

void CustomItem::Preview() {
    if (CustomizationManager::Instance) CustomizationManager::Instance->ChangePreview(*this);
}

// Unlocking must come before equipping, because the group refuses an item that is not yet owned.
void CustomItem::Earn(const std::string& kind) {
    Play(&SoundManager::BuyUpgrade);
    Unlock();
    TryEquipItem();
    ReportUnlock(kind, PriceOrLevel);
}

void CustomItem::Refuse(const std::string& hint) {
    if (CustomizationManager::Instance) CustomizationManager::Instance->SetDescription(hint);
    Preview();
}

// Nothing is unlocked here. The item's rewarded button is passed along as the receiver of the
// reward.
void CustomItem::AskForVideo() {
    Preview();
    if (MonetizationManager::Instance && rewardButton) {
        MonetizationManager::Instance->ShowRewarded("Shop_UnlockBall", rewardButton->Find<RewardedButton>());
    }
    ReportUnlock("Rewarded", 1);
}

// With the kind "Stars" this sends the event "SHOP_UnlockStars" and a sink entry under
// "Ball_Stars".
void CustomItem::ReportUnlock(const std::string& kind, int amount) const {
    Analytics().Design("SHOP_Unlock" + kind);
    Analytics().Resource(ResourceFlow::Sink, kind, amount, "Ball_" + kind, Name());
}

void CI_SwitchGameObject::ApplyCustomItem() {
    if (ParentGroup) {
        // The loop also hides this item's own target, so showing it has to come last. Items of
        // other classes in the group are skipped.
        for (const auto& item : ParentGroup->AvailableItems) {
            if (const auto other = item.As<CI_SwitchGameObject>()) Show(other->TargetGameObject, false);
        }
    }
    Show(TargetGameObject, true);
}

}
