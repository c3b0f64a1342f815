#pragma once

#include "services/shop/custom_item.h"

namespace recess {

/// Items that share an unlock type and one stored key for the equipped one.
class CustomizationGroup final : public Component {
public:
    /// Given to every generated item.
    UnlockType typeGroup = UnlockType::UNDEFINED;
    /// The key of the equipped index, and the prefix of the items' keys.
    std::string UniqueGroupID;
    /// The look of locked items that hide their own.
    MaterialPtr HiddenItemMaterial;
    /// An item's position here is its stored equipped index.
    std::vector<Ref<CustomItem>> AvailableItems;
    std::vector<ShopItem> AvailableItemsTemplates;

    /// Generates an item from each description, as a copy of the shop's cell.
    void Init();

    /// Refuses an item that is not owned or not of this group.
    void EquipItem(CustomItem& item);
    void EquipLastItem();
    bool IsEquipped(const CustomItem& item) const;
    /// -1 for none.
    int EquippedItemIndex() const;
    void SetEquippedItemIndex(int index) const;

    void SelectItem(int index) const;
    void Deselect() const;

    /// -1 for an item of another group.
    int IndexOf(const CustomItem& item) const;

private:
    Ref<CustomItem> ItemAt(int index) const;
};

}
