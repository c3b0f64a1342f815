/*
 * Drives the shop's tiles. A tap equips an unlocked item or previews a locked one, then selects
 * it. Selecting goes through the shop manager, which calls back `UpdateLockState` on the listed
 * hats, dances and colours, so one tap redraws them together. Unlocks are stored under the tile's
 * object name and the equipped choice is read back through the manager. The hat, dance and colour
 * kinds add what changes on the characters.
 */
#include "games/rope/shop/shop_item.h"

#include "engine/math/format.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_manager.h"
#include "games/rope/game_manager.h"
#include "games/rope/player.h"
#include "games/rope/shop/shop_manager.h"
#include "games/rope/shop/shop_player.h"

namespace recess::rope {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const Ref<Object>& object) {
    return object && object->IsActiveSelf();
}

// Without a wallet the balance counts as 0, so a locked item with a price shows its lock image.
int Balance() {
    return Dalvo_CoinManager::Instance ? Dalvo_CoinManager::Instance->actuelCoinNumber : 0;
}

Dalvo_ShopManager* Shop() {
    return Dalvo_ShopManager::Instance ? Dalvo_ShopManager::Instance.Get() : nullptr;
}

Ref<Player_Rinza> ThePlayer() {
    return GameManager_Rinza::Instance ? GameManager_Rinza::Instance->Player() : Ref<Player_Rinza>{};
}

/// The shop stage's character, the one that previews.
Ref<ShopPlayer> StageCharacter() {
    // The stage's character is the first in the list. `WearEverywhere` counts on the same order.
    const auto& characters = ShopPlayers();
    return characters.empty() ? Ref<ShopPlayer>{} : characters.front();
}

}

// A free item needs no stored unlock. For the others `m_Secret` hides a stored unlock while a draw
// is still running; the flag is not saved, so after a restart the item simply counts as unlocked.
bool Dalvo_CustomItem::IsUnlocked() const {
    return Price == 0 || (!m_Secret && Prefs::GetInt(Key_Unlocked()) == 1);
}

void Dalvo_CustomItem::Init() {
    UpdatePrice();
    UpdateLockState();
}

void Dalvo_CustomItem::UpdatePrice() {
    if (_priceText) _priceText->Text = ToText(Price);
}

void Dalvo_CustomItem::ShowPreview() {
    Log::Error("Must override this to show preview of custom item;");
}

void Dalvo_CustomItem::ApplyCustomItem() {
    ShowInUse(true);
}

void Dalvo_CustomItem::Action() {
    // Equipping comes first because `Select` refreshes the tiles, and they ask the manager which
    // item is equipped. The other way round they would be drawn from the previous choice.
    TryEquip();
    Select();
}

void Dalvo_CustomItem::TryEquip() {
    if (IsUnlocked()) {
        ApplyCustomItem();
    } else {
        ShowPreview();
    }
}

void Dalvo_CustomItem::Select() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    if (_itemInUseText && IsUnlocked()) ShowInUse(true);
    if (auto* shop = Shop()) {
        // Must be set before the call below, which reads it to choose the purchase buttons.
        shop->CurrentlySelected = this;
        shop->OnShopItemSelected();
    }
    if (ButtonBackground) ButtonBackground->Tint = SelectedColor;
}

void Dalvo_CustomItem::Deselect() {
    if (ButtonBackground) ButtonBackground->Tint = DeselectedColor;
    const auto* shop = Shop();
    // The "in use" mark goes only when the selection is an unlocked item. While a locked one is
    // merely previewed, the equipped tile keeps its mark.
    if (IsShown(_itemInUseText) && shop && shop->CurrentlySelected && shop->CurrentlySelected->IsUnlocked()) {
        ShowInUse(false);
    }
}

void Dalvo_CustomItem::UnselectSelf() {
    Log::Error("YOU SHOULD OVERRIDE UNSELECT SELF");
}

// Takes no payment; that is up to the caller. Clearing `m_Secret` ends the hiding begun by
// `UnlockInSecret`, and storing again does no harm to an item already saved.
void Dalvo_CustomItem::Unlock() {
    if (SoundManager::Instance) SoundManager::Instance->PlayBuySound();
    m_Secret = false;
    ShowLock(false);
    Show(_lockImage, false);
    StoreUnlock();
}

void Dalvo_CustomItem::UnlockInSecret() {
    // An item already unlocked must not get the secret flag, or it would look locked again.
    if (IsUnlocked()) return;
    StoreUnlock();
    m_Secret = true;
}

void Dalvo_CustomItem::StoreUnlock() const {
    Prefs::SetInt(Key_Unlocked(), 1);
}

void Dalvo_CustomItem::UpdateLockState() {
    if (!IsUnlocked()) {
        ShowLock(true);
        Show(_useText, false);
        Show(_itemInUseText, false);
        // With a price of 300, a balance of 250 shows the lock image and a balance of 300 hides
        // it.
        Show(_lockImage, Balance() < Price);
        return;
    }
    ShowLock(false);
    Show(_useText, true);
    Show(_lockImage, false);
    // While the kind cannot tell what is equipped, the "in use" mark is left as it stands.
    if (!HasEquippedTest()) return;
    if (IsEquipped()) {
        ShowInUse(true);
        if (ButtonBackground) ButtonBackground->Tint = SelectedColor;
    } else {
        Show(_itemInUseText, false);
    }
}

void Dalvo_CustomItem::ShowLock(bool locked) {
    if (_priceText) _priceText->Owner().SetActive(locked);
    Show(_lockedVeil, locked);
    Show(_diamondIcon, locked);
}

void Dalvo_CustomItem::ShowInUse(bool inUse) {
    Show(_itemInUseText, inUse);
    Show(_useText, !inUse);
}

// Hats.

void Dalvo_CI_Car::OnCreated() {
    // The base method is not called here, so a hat's `Init` waits for the first frame.
    if (Owner().ChildCount() == 0) return;
    if (const auto mesh = Owner().FindInChildren<MeshRenderer>(Search::IncludeInactive)) {
        defaultMat = mesh->SharedMaterial();
    }
}

void Dalvo_CI_Car::ShowPreview() {
    if (const auto character = StageCharacter()) character->EnableHat(CarGO);
}

void Dalvo_CI_Car::ApplyCustomItem() {
    Dalvo_CustomItem::ApplyCustomItem();
    if (auto* shop = Shop()) shop->SetEquippedCar(*this, false);
    WearEverywhere();
    if (const auto player = ThePlayer()) player->EnableAlreadyEquipedHat();
}

void Dalvo_CI_Car::WearEverywhere() const {
    const auto& characters = ShopPlayers();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The first character gets the shop's model of the hat, the others the title screen's.
        if (characters[i]) characters[i]->EnableHat(i == 0 ? CarGO : StartScreenGO);
    }
}

void Dalvo_CI_Car::Select() {
    Dalvo_CustomItem::Select();
    if (auto* shop = Shop()) shop->DeselectHallHats();
}

void Dalvo_CI_Car::NoHatAction() {
    if (auto* shop = Shop()) {
        for (const auto& hat : shop->AllHats) {
            if (hat && hat.Get() != this) hat->Deselect();
        }
        // This tile is stored like any hat, under its own name. It has to happen before `Select`
        // below, whose refresh marks the stored hat as in use.
        shop->SetEquippedCar(*this, false);
    }
    for (const auto& character : ShopPlayers()) {
        if (character) character->DisableHat();
    }
    if (const auto player = ThePlayer()) player->DisableHat();
    Select();
}

void Dalvo_CI_Car::UnlockItemDefinitively() {
    Log::Error("Item is now unlocked forever");
}

bool Dalvo_CI_Car::IsEquipped() const {
    const auto* shop = Shop();
    return shop && shop->GetEquippedCar().Get() == this;
}

bool Dalvo_CI_Car::HasEquippedTest() const {
    const auto* shop = Shop();
    return shop && shop->CurrentlyEquipped();
}

// Dances.

void Dalvo_CI_Anims::ShowPreview() {
    if (const auto character = StageCharacter()) character->SetAnim(animTrigger);
}

// The base method is not called, so the "in use" mark comes from the refresh that `Select`
// triggers.
void Dalvo_CI_Anims::ApplyCustomItem() {
    if (auto* shop = Shop()) shop->SetEquippedDance(*this, false);
    if (const auto character = StageCharacter()) character->SetAnim(animTrigger);
    if (const auto player = ThePlayer()) player->CurrentDanceName = animTrigger;
}

void Dalvo_CI_Anims::Select() {
    Dalvo_CustomItem::Select();
    if (auto* shop = Shop()) shop->DeselectAllAnims();
}

void Dalvo_CI_Anims::Unlock() {
    Dalvo_CustomItem::Unlock();
    // The base method hides the price and the lock but does not bring up the "use" text; this
    // does.
    UpdateLockState();
}

bool Dalvo_CI_Anims::IsEquipped() const {
    const auto* shop = Shop();
    return shop && shop->GetEquippedDance().Get() == this;
}

// False when no listed dance matches the stored one, which leaves the marks alone.
bool Dalvo_CI_Anims::HasEquippedTest() const {
    const auto* shop = Shop();
    return shop && shop->GetEquippedDance();
}

// Colours.

void Dalvo_CI_ColorItem::ShowPreview() {
    if (const auto character = StageCharacter()) character->SetColor(Color);
}

void Dalvo_CI_ColorItem::ApplyCustomItem() {
    Dalvo_CustomItem::ApplyCustomItem();
    if (auto* shop = Shop()) shop->SetEquippedColor(*this);
    ColorEveryCharacter(Color);
}

void Dalvo_CI_ColorItem::Select() {
    // Runs before the base `Select`, because it deselects this tile too. Afterwards it would wipe
    // the tint just given.
    if (auto* shop = Shop()) shop->DeselectAllColors();
    Dalvo_CustomItem::Select();
}

bool Dalvo_CI_ColorItem::IsEquipped() const {
    const auto* shop = Shop();
    return shop && shop->GetEquippedColor().Get() == this;
}

}
