#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/rope/shop/shop_item.h"
#include "games/shared/diamond_wallet.h"

namespace recess::rope {

class OngletButton;

/// Sells the hats, dances and colours, one by one or at random, and remembers which are equipped.
class Dalvo_ShopManager : public Component, public UnlockSeller {
public:
    static constexpr std::string_view Key_CustomCarID = "Dalvo_CustomCarID";
    static constexpr std::string_view Key_CustomDanceID = "Dalvo_CustomDanceID";
    static constexpr std::string_view Key_CustomColorID = "Dalvo_CustomColorID";
    static constexpr std::string_view kHasUnlockedKey = "HasUnlockedAtLeastOneItem";
    static inline Ref<Dalvo_ShopManager> Instance;
    /// Raised by random unlocks only.
    static inline Event<Dalvo_CustomItem&> OnItemUnlocked;

    /// Every item. The first is a hat, and is worn when no other is.
    std::vector<Ref<Dalvo_CustomItem>> AvailableItems;
    std::vector<Ref<Dalvo_CI_Car>> AllHats;
    std::vector<Ref<Dalvo_CI_Anims>> AllAnims;
    std::vector<Ref<Dalvo_CI_ColorItem>> AllColors;
    /// The price of a random unlock with one item unlocked, with two, and so on. Not empty.
    std::vector<int> UnlockPrice;

    /// The tabs. The first is open when the shop opens.
    std::vector<Ref<OngletButton>> _ongletButtons;
    /// The offer of free diamonds, the same for an item that is too dear, and the buy button with its price.
    Ref<Object> _basicGetCoinButton, _selectedGetCoinButton, _unlockItemButton;
    Ref<Label> _priceText;
    Ref<Object> SHOP_WORLD_GO;

    int RandomMovesBeforeUnlocking = 10;
    float RandomAnimationDuration = 3;
    Ease RandomAnimationEase = Ease::Linear;

    Ref<Dalvo_CustomItem> CurrentlySelected;
    /// False while a random unlock flickers through the tiles.
    bool CanInteract = true;

    // What is equipped.

    /// The characters put their hat on at a load only when this holds.
    static bool HasUnlockedAtLeastOneItem();
    std::string CurrentEquippedId() const;
    /// Never empty: the first item stands in for an unknown one.
    Ref<Dalvo_CustomItem> CurrentlyEquipped() const;
    std::string GetCurrentlyEquippedDance() const;
    Ref<Dalvo_CI_Car> GetEquippedCar() const;
    Ref<Dalvo_CI_Anims> GetEquippedDance() const;
    Ref<Dalvo_CI_ColorItem> GetEquippedColor() const;
    void SetEquippedCar(const Dalvo_CI_Car& car, bool noCar);
    void SetEquippedDance(const Dalvo_CI_Anims& dance, bool isDefault);
    void SetEquippedColor(const Dalvo_CI_ColorItem& color);
    void EquipSpecificItem(Dalvo_CustomItem& itemToEquip) { itemToEquip.TryEquip(); }
    void ApplyCurrentItem();

    // Unlocking.

    int UnlockedItems() const;
    int CurrentUnlockPrice() const override;
    /// Pays for a random unlock, if the balance allows.
    void TryUnlockRandom();
    void UnlockRandomItem();
    /// Takes the price if the balance covers it, and unlocks the item either way.
    void UnlockSpecificItem(Dalvo_CustomItem& itemToUnlock, bool equipIt);
    /// The same as a gift.
    void GrantItem(Dalvo_CustomItem& item, bool equipIt);
    Ref<Dalvo_CustomItem> GetRandomItem() const { return Random().Pick(AvailableItems); }
    /// Any hat that has a model, owned or not.
    Ref<Dalvo_CI_Car> GetRandomHat() const;

    // The screen.

    void OnShopOpened();
    void EnableShopWorld() { SHOP_WORLD_GO->SetActive(true); }
    void DisableShopWorld() { SHOP_WORLD_GO->SetActive(false); }
    const Ref<OngletButton>& CurrentOpenedOnglet() const { return _currentOpenedOnglet; }
    void InitializeOnglet();
    void OnOngletSelected(OngletButton& selectedOnglet);
    void SelectItem(Dalvo_CustomItem& item);
    /// Brings the buttons and every tile up to date.
    void OnShopItemSelected();
    void DeselectAll();
    // These two spare the selected item.
    void DeselectHallHats();
    void DeselectAllAnims();
    void DeselectAllColors();

    /// For developers: lists the items found below the manager.
    void GetCustomItemInChildren();

private:
    void OnCreated() override;

    bool ReportSoldOut() const;
    void Highlight(float movesLeft);
    void RevealDrawnItem();
    void FinishDraw();
    void ShowPurchaseButtons(bool buy, bool tooDear);

    Ref<OngletButton> _currentOpenedOnglet;
    /// The locked items of the running draw, the winner first.
    std::vector<Ref<Dalvo_CustomItem>> unlockableItems;
    int lastT = -1;
};

}
