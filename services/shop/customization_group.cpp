/*
 * Generates a group's items from their descriptions and remembers which one is equipped. The
 * equipped item is stored as a position in the list, so reordering or inserting descriptions makes
 * a stored value point at another item. Equipping goes through the group, which checks and stores,
 * and then through the shop manager, which moves the selection and refreshes the preview.
 */
#include "services/shop/customization_group.h"

#include "engine/storage/prefs.h"
#include "services/shop/customization_manager.h"

namespace recess {

// Needs the manager's instance and cell template to be in place. It appends to the list, so a
// second call would add every item again.
void CustomizationGroup::Init() {
    if (UniqueGroupID.empty()) return Log::Error("!!!!!! GROUP ID MUST BE UNIQUE AND NOT EMPTY !!!!!");
    for (const ShopItem& description : AvailableItemsTemplates) {
        auto& item = Copy(*CustomizationManager::Instance->templateCase, Owner()).Get<CustomItem>();
        item.Owner().SetName(description.IDname);
        item.PriceOrLevel = description.priceOrLevel;
        // The group is not set yet at this point, so a `TakeLook` override must not ask about
        // ownership; `Init`, called last, can.
        item.TakeLook(description);
        item.ParentGroup = this;
        item.UnlockCondition = typeGroup;
        item.Init();
        AvailableItems.emplace_back(item);
    }
}

void CustomizationGroup::EquipItem(CustomItem& item) {
    const auto shop = CustomizationManager::Instance;
    if (const int index = IndexOf(item); index >= 0 && item.Owned()) {
        // Stored before Select, which resets the key of the former group only if that is a
        // different group, so this value survives.
        SetEquippedItemIndex(index);
        item.ApplyCustomItem();
        item.Select();
        if (shop) shop->ChangePreview(item);
    }
    // Also runs after a refusal.
    if (shop) shop->updateShopItems();
}

void CustomizationGroup::EquipLastItem() {
    if (const auto item = ItemAt(EquippedItemIndex())) EquipItem(*item);
}

bool CustomizationGroup::IsEquipped(const CustomItem& item) const {
    const int index = IndexOf(item);
    return index >= 0 && item.Owned() && EquippedItemIndex() == index;
}

int CustomizationGroup::EquippedItemIndex() const {
    // With nothing stored the result is -1, which ItemAt turns into an empty reference, so
    // EquipLastItem then does nothing.
    return Prefs::GetInt(UniqueGroupID, -1);
}

void CustomizationGroup::SetEquippedItemIndex(int index) const {
    Prefs::SetInt(UniqueGroupID, index);
}

void CustomizationGroup::SelectItem(int index) const {
    if (const auto item = ItemAt(index)) item->Select();
}

void CustomizationGroup::Deselect() const {
    if (CustomizationManager::Instance) CustomizationManager::Instance->Deselect();
}

int CustomizationGroup::IndexOf(const CustomItem& item) const {
    // Compares by identity: a copy with the same name is not a member.
    const auto found = std::find(AvailableItems.begin(), AvailableItems.end(), &item);
    return found == AvailableItems.end() ? -1 : static_cast<int>(found - AvailableItems.begin());
}

Ref<CustomItem> CustomizationGroup::ItemAt(int index) const {
    return index >= 0 && index < Count(AvailableItems) ? AvailableItems[index] : nullptr;
}

}
