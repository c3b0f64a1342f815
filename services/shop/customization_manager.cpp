/*
 * Sets up the whole shop and keeps the state that its groups share: the selected item, the
 * preview, the skin counter and the open tab. On creation it generates the items, counts the owned
 * ones, equips again what was stored and only then updates the notification. Later an equip
 * request travels from an item to its group and from there to Select and ChangePreview here.
 * Selection spans all groups, so choosing from one group releases the item of another.
 */
#include "services/shop/customization_manager.h"

#include "engine/math/format.h"
#include "engine/render/drawable.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/cash/upgrade_manager.h"
#include "services/rewards/prize_random.h"

namespace recess {
namespace {

constexpr float kPreviewScale = 0.01f;
constexpr float kPreviewTurnSeconds = 5;
constexpr int kPreviewEffectOrder = 4;
constexpr int kCellEffectOrder = 2;
constexpr int kFirstAnnouncedPosition = 2;

// Without an upgrade manager no price is reached, not even 0.
bool CashReaches(const CustomItem& item) {
    return UpgradeManager::Instance && UpgradeManager::Instance->CurrentCash() >= item.PriceOrLevel;
}

void SetEffectLook(const Ref<Object>& effect, Vector3 scale, int sortingOrder) {
    if (!effect) return;
    effect->SetLocalScale(scale);
    if (const auto renderer = effect->Find<Drawable>()) renderer->SortingOrder = sortingOrder;
}

}

void CustomizationManager::OnCreated() {
    // Must precede the groups' Init, which reads the cell template through this instance.
    Instance = this;
    m_CurrentlySelectedSkin = nullptr;
    for (const Group& tab : AvailableGroups) {
        // One button per tab, in tab order, because ShowTab uses the same index for both lists.
        listB.emplace_back(Copy(*templateButton, parentButton).Get<Image>());
        for (const auto& group : tab.list) {
            group->Init();
            maxSkin += Count(group->AvailableItems);
        }
    }
    const auto items = Items();
    // Counted only after every group has been generated, so that the total in the counter's text
    // is already complete.
    for (const auto& item : items) {
        if (item->Owned()) SetSkinCounter();
    }
    // If several groups have a stored item, each Select replaces the one before, so the last such
    // group wins.
    for (const auto& group : AllGroups()) group->EquipLastItem();
    // With nothing restored the first item is tried. It is equipped only if owned, for instance
    // with a price of 0; otherwise it is just previewed.
    if (!m_CurrentlySelectedSkin && !items.empty()) items.front()->TryEquipItem();
    updateShopItems();
}

void CustomizationManager::Select(CustomItem& item) {
    const std::string id = item.ParentGroup ? item.ParentGroup->UniqueGroupID : "";
    if (m_CurrentlySelectedSkin) {
        m_CurrentlySelectedSkin->DeEquiped();
        // Moving from group "Balls" to "Trails" stores -1 under "Balls", so the old item is not
        // equipped again at the next start. Within one group the key already holds the new index
        // and must be left alone.
        if (currentIDBall != id) Prefs::SetInt(currentIDBall, -1);
    }
    m_CurrentlySelectedSkin = item;
    currentIDBall = id;
}

// Touches neither the markers nor the stored index. The next Select then finds no former item to
// release.
void CustomizationManager::Deselect() {
    m_CurrentlySelectedSkin = nullptr;
    currentIDBall.clear();
}

void CustomizationManager::ChangePreview(const CustomItem& item) {
    if (!parentPrevious) return;
    DestroyChildren(*parentPrevious);
    const auto effect = item.PreviewEffect();
    const Vector3 scaleInCell = effect ? effect->LocalScale() : Vector3(1);
    // The effect lies below the object that is about to be copied, so the original is changed
    // first and the copy inherits full size and the higher order.
    SetEffectLook(effect, Vector3(1), kPreviewEffectOrder);
    if (const auto copy = item.ShowTumbling(*parentPrevious, kPreviewTurnSeconds)) copy->SetLocalScale(kPreviewScale);
    // Returns the cell's own effect to its former scale; without this it would stay at preview
    // size.
    SetEffectLook(effect, scaleInCell, kCellEffectOrder);
}

void CustomizationManager::SetDescription(std::string text) {
    if (description) description->Text = std::move(text);
}

// Each call adds one, so call it once per newly owned item. With two counted out of twelve, the
// next call shows "3/12".
void CustomizationManager::SetSkinCounter() {
    ++currentSkin;
    for (const auto& counter : counterSkin) counter->Text = ToText(currentSkin) + "/" + ToText(maxSkin);
}

void CustomizationManager::updateShopItems() {
    if (!NEW_NotificationGO) return;
    // Lights up for an unowned item whose price is reached. Level and video items are left out
    // because their number is not a price in cash.
    NEW_NotificationGO->SetActive(std::ranges::any_of(Items(), [](const auto& item) {
        const UnlockType type = item->UnlockCondition;
        return CashReaches(*item) && type != UnlockType::REACH_LEVEL && type != UnlockType::WATCH_REWARDED &&
               !item->Owned();
    }));
}

void CustomizationManager::SetMenuBall() {
    for (const auto& ball : ListBallToUpdate) {
        if (ball) ball->ApplyCustomization();
    }
}

// Call it before the level index moves past `levelPass`: from then on asking for ownership grants
// the item, and it is no longer found.
Ref<CustomItem> CustomizationManager::NewSkinWithLevel(int levelPass) const {
    for (const auto& group : AllGroups()) {
        // The first two positions of every group are never announced.
        for (int index = kFirstAnnouncedPosition; index < Count(group->AvailableItems); ++index) {
            const auto& item = group->AvailableItems[index];
            if (item->PriceOrLevel == levelPass && item->UnlockCondition == UnlockType::REACH_LEVEL && !item->Owned()) {
                return item;
            }
        }
    }
    return {};
}

void CustomizationManager::CheckStarSkins() {
    for (const auto& item : Items(UnlockType::UNLOCK_STARS)) {
        // The list is chosen by the group's type, while the condition is a field of each item, so
        // it is checked again here.
        if (CashReaches(*item) && item->UnlockCondition == UnlockType::UNLOCK_STARS && !item->Owned()) item->Unlock();
    }
}

Ref<CustomItem> CustomizationManager::GetRewardSkin() const {
    auto locked = Items(UnlockType::WATCH_REWARDED);
    // Owned items are removed before drawing, so a skin that the player has cannot come up.
    std::erase_if(locked, [](const auto& item) { return item->Owned(); });
    return PrizeRandom().Pick(locked);
}

// The check also registers: the first call with an id returns true, and a second with the same id
// returns false.
bool CustomizationManager::CheckIdValid(const std::string& s) {
    if (std::ranges::find(customGroupIds, s) != customGroupIds.end()) {
        Log::Error("ID Already in use");
        return false;
    }
    customGroupIds.push_back(s);
    return true;
}

std::vector<Ref<CustomizationGroup>> CustomizationManager::AllGroups() const {
    std::vector<Ref<CustomizationGroup>> groups;
    for (const Group& tab : AvailableGroups) groups.insert(groups.end(), tab.list.begin(), tab.list.end());
    return groups;
}

// Without a type, the items of all groups come in tab order, then group order; the first of them
// is the fallback at creation.
std::vector<Ref<CustomItem>> CustomizationManager::Items(std::optional<UnlockType> groupType) const {
    std::vector<Ref<CustomItem>> items;
    for (const auto& group : AllGroups()) {
        if (groupType && group->typeGroup != *groupType) continue;
        items.insert(items.end(), group->AvailableItems.begin(), group->AvailableItems.end());
    }
    return items;
}

void CustomizationManager::StepTab(int step) {
    ShowTab(false);
    // Stepping on from the last of three tabs gives the remainder of 3 by 3, which is tab 0. The
    // old tab is hidden before the index changes, as ShowTab acts on the current one.
    indexShop = Remainder(indexShop + step, Count(AvailableGroups));
    ShowTab(true);
}

void CustomizationManager::ShowTab(bool shown) {
    if (indexShop < 0 || indexShop >= Count(AvailableGroups)) return;
    const Group& tab = AvailableGroups[indexShop];
    listB[indexShop]->Tint = shown ? kCurrentTabColor : kOtherTabColor;
    if (tab.PanelShop) tab.PanelShop->SetActive(shown);
    // A tab being hidden stops here, so title and description are written only by the one that
    // opens.
    if (!shown) return;
    if (TitleCat) TitleCat->Text = tab.TitleCategorie;
    SetDescription(tab.Description);
}

void CustomizationBuyEquipButton::OnCreated() {
    m_SelfButton = Owner().Find<Button>();
    Instance = this;
    // The loading object is optional and starts hidden.
    if (LoadingReward) LoadingReward->SetActive(false);
}

}
