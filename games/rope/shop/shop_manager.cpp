/*
 * Keeps the shop's state: which items are equipped, which is selected, and what an unlock costs.
 * Equipped choices live in the preferences, hats and colours by object name and dances by their
 * animator flag. A random unlock saves its winner first, then a tween flickers through the locked
 * tiles and ends by revealing it; `CanInteract` is false meanwhile. Selecting a tile leads back
 * here to `OnShopItemSelected`, which sets the purchase buttons and refreshes the tiles.
 */
#include "games/rope/shop/shop_manager.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "framework/settings/vibration_manager.h"
#include "framework/util/extensions.h"
#include "games/rope/shop/shop_buttons.h"

namespace recess::rope {
namespace {

// Both the fallback when no dance is stored and the value stored for the default. It has to equal
// the `animTrigger` of a listed dance for that tile to be found.
constexpr std::string_view kDefaultDance = "Dance";
// Counts what goes through `GrantItem`, bought or given; random draws do not add to it.
constexpr std::string_view kSpecificUnlocksKey = "TotalNumberOfSkinUnlocked";
constexpr std::string_view kSoldOut = "No more items to unlock ! Aborting.";

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The label for analytics: the name of the item's first child, or its own if it has no children.
std::string FirstChildName(const Dalvo_CustomItem& item) {
    return item.Owner().ChildCount() > 0 ? item.Owner().Child(0).Name() : item.Name();
}

// Skips empty entries. If two items share a name, the first in the list wins.
template <class Item>
Ref<Item> FirstNamed(const std::vector<Ref<Item>>& items, const std::string& name) {
    const auto found = std::ranges::find_if(items, [&](const Ref<Item>& item) { return item && item->Name() == name; });
    return found == items.end() ? Ref<Item>{} : *found;
}

}

void Dalvo_ShopManager::OnCreated() {
    Instance = this;
    UnlockSeller::Instance = this;
    std::vector<std::string> ids;
    for (const auto& item : AvailableItems) {
        if (!item) continue;
        // Unlocks are stored by name, so two items with the same name would be unlocked together.
        // A duplicate is only reported and stays in the list.
        if (std::ranges::find(ids, item->Name()) != ids.end()) {
            Log::Error("ERROR : DUPLICATE IDS IN THE CUSTOM ITEM LIST !!!!");
            Log::Error("CHECK THIS ID : " + item->Name());
        }
        ids.push_back(item->Name());
    }
}

// What is equipped.

bool Dalvo_ShopManager::HasUnlockedAtLeastOneItem() {
    return Prefs::GetInt(kHasUnlockedKey) == 1;
}

std::string Dalvo_ShopManager::CurrentEquippedId() const {
    // A stored choice wins. The first item's name stands in only when nothing was ever stored.
    if (Prefs::Has(Key_CustomCarID) || AvailableItems.empty() || !AvailableItems.front()) {
        return Prefs::GetText(Key_CustomCarID);
    }
    return AvailableItems.front()->Name();
}

// Empty only if no item matches and the list has no usable first entry, hence the check in
// `ApplyCurrentItem`.
Ref<Dalvo_CustomItem> Dalvo_ShopManager::CurrentlyEquipped() const {
    if (AvailableItems.empty()) return {};
    const auto equipped = FirstNamed(AvailableItems, CurrentEquippedId());
    return equipped ? equipped : AvailableItems.front();
}

std::string Dalvo_ShopManager::GetCurrentlyEquippedDance() const {
    return Prefs::GetText(Key_CustomDanceID, kDefaultDance);
}

// Has no fallback to the first item, unlike `CurrentlyEquipped`: empty when no listed hat has the
// stored name.
Ref<Dalvo_CI_Car> Dalvo_ShopManager::GetEquippedCar() const {
    return FirstNamed(AllHats, Prefs::GetText(Key_CustomCarID));
}

Ref<Dalvo_CI_Anims> Dalvo_ShopManager::GetEquippedDance() const {
    const std::string dance = GetCurrentlyEquippedDance();
    const auto found =
        std::ranges::find_if(AllAnims, [&](const auto& item) { return item && item->animTrigger == dance; });
    return found == AllAnims.end() ? Ref<Dalvo_CI_Anims>{} : *found;
}

Ref<Dalvo_CI_ColorItem> Dalvo_ShopManager::GetEquippedColor() const {
    return FirstNamed(AllColors, Prefs::GetText(Key_CustomColorID));
}

void Dalvo_ShopManager::SetEquippedCar(const Dalvo_CI_Car& car, bool noCar) {
    Prefs::SetText(Key_CustomCarID, noCar ? std::string() : car.Name());
}

void Dalvo_ShopManager::SetEquippedDance(const Dalvo_CI_Anims& dance, bool isDefault) {
    Prefs::SetText(Key_CustomDanceID, isDefault ? std::string(kDefaultDance) : dance.animTrigger);
}

void Dalvo_ShopManager::SetEquippedColor(const Dalvo_CI_ColorItem& color) {
    Prefs::SetText(Key_CustomColorID, color.Name());
}

void Dalvo_ShopManager::ApplyCurrentItem() {
    const auto equipped = CurrentlyEquipped();
    if (!equipped) return;
    equipped->Select();
    equipped->TryEquip();
}

// Unlocking.

int Dalvo_ShopManager::UnlockedItems() const {
    return static_cast<int>(
        std::ranges::count_if(AvailableItems, [](const auto& item) { return item && item->IsUnlocked(); }));
}

int Dalvo_ShopManager::CurrentUnlockPrice() const {
    if (UnlockPrice.empty()) return 1;
    // With prices 100, 200 and 300, one unlocked item gives index 0 and 100, two give 200, and
    // five are held at the last, 300. With none unlocked the index is held at 0.
    const int index = std::clamp(UnlockedItems() - 1, 0, Count(UnlockPrice) - 1);
    // Others divide by the price.
    return std::max(UnlockPrice[index], 1);
}

bool Dalvo_ShopManager::ReportSoldOut() const {
    if (UnlockedItems() < Count(AvailableItems)) return false;
    Log::Error(std::string(kSoldOut));
    return true;
}

void Dalvo_ShopManager::TryUnlockRandom() {
    // These checks come before the payment, so that a tap during a draw or in a sold-out shop
    // costs nothing.
    if (!CanInteract || ReportSoldOut()) return;
    if (!Dalvo_CoinManager::Instance || !Dalvo_CoinManager::Instance->RemoveCoin(CurrentUnlockPrice())) return;
    UnlockRandomItem();
}

// Takes no coins itself; `TryUnlockRandom` has already done so when it calls this.
void Dalvo_ShopManager::UnlockRandomItem() {
    if (ReportSoldOut()) return;
    CanInteract = false;
    unlockableItems.clear();
    for (const auto& item : AvailableItems) {
        if (item && !item->IsUnlocked()) unlockableItems.push_back(item);
    }
    IListExtensions::Shuffle(unlockableItems);
    // With a single candidate there is nothing to flicker through. Any value left in `lastT` still
    // leads to it, as the index is taken modulo 1.
    if (unlockableItems.size() == 1) {
        RevealDrawnItem();
        // Without this, the characters would forget the item at the next load.
        Prefs::SetInt(kHasUnlockedKey, 1);
        return;
    }
    // The draw is paid for now, so the winner is saved now: the flicker is only a show.
    unlockableItems.front()->UnlockInSecret();
    Prefs::SetInt(kHasUnlockedKey, 1);
    // At most two rounds of the candidates. With 10 moves set and 3 items locked, it makes 6
    // moves, and the steps 6, 5, 4, 3, 2, 1, 0 show the tiles 0, 2, 1, 0, 2, 1, 0.
    const int randomMoves = std::min(RandomMovesBeforeUnlocking, 2 * Count(unlockableItems));
    // No step is -1, so the first one is sure to be highlighted.
    lastT = -1;
    CancelTweens(Owner());
    // Counts down to 0 because the winner is at the front of the list. Another end value could
    // reveal a different item from the one saved above.
    TweenValue(Owner(), static_cast<float>(randomMoves), 0, RandomAnimationDuration)
        .Ease(RandomAnimationEase)
        .OnUpdate(this, &Dalvo_ShopManager::Highlight)
        .OnComplete(this, &Dalvo_ShopManager::FinishDraw);
}

void Dalvo_ShopManager::Highlight(float movesLeft) {
    const int step = static_cast<int>(movesLeft);
    // The tween reports fractions, so several updates share a whole step. Only a new step moves
    // the highlight, and with it the click sound and the vibration. Values must not run below
    // zero, as a negative step would index outside the list.
    if (step == lastT) return;
    lastT = step;
    DeselectAll();
    if (const auto& item = unlockableItems[step % Count(unlockableItems)]) item->Select();
}

void Dalvo_ShopManager::RevealDrawnItem() {
    const Ref<Dalvo_CustomItem> item = unlockableItems[std::max(lastT, 0) % Count(unlockableItems)];
    // Set before the check for an empty entry, so that the shop cannot stay blocked.
    CanInteract = true;
    if (!item) return;
    // The order matters: `TryEquip` would only preview an item that is still locked, and listeners
    // that count unlocked items must find this one among them.
    item->Unlock();
    item->Select();
    item->TryEquip();
    OnItemUnlocked.Raise(*item);
}

void Dalvo_ShopManager::FinishDraw() {
    RevealDrawnItem();
    // Revealing changes neither the list nor `lastT`, so the same index finds the same item again.
    const Ref<Dalvo_CustomItem> item = unlockableItems[std::max(lastT, 0) % Count(unlockableItems)];
    if (!item) return;
    if (item.As<Dalvo_CI_Car>()) {
        Analytics().Design("Item:" + FirstChildName(*item) + " :UNLOCKED ");
    } else if (item.As<Dalvo_CI_Anims>()) {
        Analytics().Design("DANCE:" + item->Name() + " :UNLOCKED ");
    }
}

void Dalvo_ShopManager::UnlockSpecificItem(Dalvo_CustomItem& itemToUnlock, bool equipIt) {
    // Payment comes first, since selecting the item refreshes the lock images against the balance.
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->RemoveCoin(itemToUnlock.Price);
    GrantItem(itemToUnlock, equipIt);
}

// Shared by purchases and gifts. It does not raise `OnItemUnlocked`.
void Dalvo_ShopManager::GrantItem(Dalvo_CustomItem& item, bool equipIt) {
    item.Unlock();
    item.Select();
    if (equipIt) item.TryEquip();
    Prefs::SetInt(kHasUnlockedKey, 1);
    // Stays at the largest value instead of overflowing.
    const int total = SaturatingAdd(Prefs::GetInt(kSpecificUnlocksKey), 1);
    Prefs::SetInt(kSpecificUnlocksKey, total);
    Analytics().Design(FirstChildName(item) + " :UNLOCKED ");
    Analytics().Design("Total Unlocked Skin", total);
    VibrationManager::VibrateSuccess();
}

Ref<Dalvo_CI_Car> Dalvo_ShopManager::GetRandomHat() const {
    std::vector<Ref<Dalvo_CI_Car>> modelled;
    for (const auto& hat : AllHats) {
        // The "no hat" tile has no model, so it is never picked.
        if (hat && hat->CarGO) modelled.push_back(hat);
    }
    return modelled.empty() ? Ref<Dalvo_CI_Car>{} : Random().Pick(modelled);
}

// The screen.

void Dalvo_ShopManager::OnShopOpened() {
    InitializeOnglet();
    // Forgets the selection of the last visit, so the purchase buttons start from the plain offer
    // of diamonds.
    CurrentlySelected = {};
    Show(_selectedGetCoinButton, false);
    Show(_basicGetCoinButton, true);
    Show(_unlockItemButton, false);
}

void Dalvo_ShopManager::InitializeOnglet() {
    for (const auto& tab : _ongletButtons) {
        if (tab) tab->OnDeselect();
    }
    _currentOpenedOnglet = _ongletButtons.empty() ? Ref<OngletButton>{} : _ongletButtons.front();
    if (_currentOpenedOnglet) _currentOpenedOnglet->OnSelect();
}

void Dalvo_ShopManager::OnOngletSelected(OngletButton& selectedOnglet) {
    // The old tab closes before the new one opens, so a tap on the tab that is already open leaves
    // it open.
    if (_currentOpenedOnglet) _currentOpenedOnglet->OnDeselect();
    selectedOnglet.OnSelect();
    _currentOpenedOnglet = selectedOnglet;
    Analytics().Design("SHOP_ONGLET_OPENED " + selectedOnglet.Name());
}

void Dalvo_ShopManager::SelectItem(Dalvo_CustomItem& item) {
    // Deselecting comes first, because it would also clear the new item's tint.
    DeselectAll();
    item.Select();
}

void Dalvo_ShopManager::OnShopItemSelected() {
    // With nothing selected the purchase buttons stay as they are, but the tiles are still
    // refreshed.
    if (CurrentlySelected) {
        const int price = CurrentlySelected->Price;
        // The items that a draw flickers through are not for sale meanwhile.
        if (CurrentlySelected->IsUnlocked() || !CanInteract) {
            ShowPurchaseButtons(false, false);
        } else if (!Dalvo_CoinManager::Instance || !Dalvo_CoinManager::Instance->CanAfford(price)) {
            ShowPurchaseButtons(false, true);
        } else {
            ShowPurchaseButtons(true, false);
            if (_priceText) _priceText->Text = ToText(price);
        }
    }
    VibrationManager::VibrateLight();
    // Refreshes the three lists by kind, not `AvailableItems`. An item missing from its own list
    // would keep an outdated look.
    for (const auto& hat : AllHats) {
        if (hat) hat->UpdateLockState();
    }
    for (const auto& dance : AllAnims) {
        if (dance) dance->UpdateLockState();
    }
    for (const auto& color : AllColors) {
        if (color) color->UpdateLockState();
    }
}

// The two offers of diamonds replace each other: exactly one is asked for, whatever `buy` says.
void Dalvo_ShopManager::ShowPurchaseButtons(bool buy, bool tooDear) {
    Show(_selectedGetCoinButton, tooDear);
    Show(_unlockItemButton, buy);
    Show(_basicGetCoinButton, !tooDear);
}

void Dalvo_ShopManager::DeselectAll() {
    for (const auto& item : AvailableItems) {
        if (item) item->Deselect();
    }
}

void Dalvo_ShopManager::DeselectHallHats() {
    for (const auto& hat : AllHats) {
        // Relies on `CurrentlySelected` being set already, which is why hats call this after the
        // base `Select`.
        if (hat && hat.Get() != CurrentlySelected.Get()) hat->Deselect();
    }
}

void Dalvo_ShopManager::DeselectAllAnims() {
    for (const auto& dance : AllAnims) {
        if (dance && dance.Get() != CurrentlySelected.Get()) dance->Deselect();
    }
}

// Spares no tile, not even the selected one, so colours call it before they select themselves.
void Dalvo_ShopManager::DeselectAllColors() {
    for (const auto& color : AllColors) {
        if (color) color->Deselect();
    }
}

void Dalvo_ShopManager::GetCustomItemInChildren() {
    // Replaces the whole list, but not the lists by kind. Whatever is found first becomes the
    // fallback for the equipped item.
    AvailableItems = Owner().FindAllInChildren<Dalvo_CustomItem>(Search::IncludeInactive);
}

}
