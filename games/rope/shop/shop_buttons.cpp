/*
 * Holds the small components behind the shop's buttons, tabs and counters. They keep little state
 * of their own: a click is checked here and then passed to the Dalvo_ShopManager instance, while
 * prices, badges and the progress text are read back from the shop and coin managers by polling,
 * per frame or on an unlock event. The managers are looked up at the time of use and mostly tested
 * for null, so a component can exist in a scene that lacks them.
 */
#include "games/rope/shop/shop_buttons.h"

#include <fmt/format.h>

#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/settings/sound_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/shop/shop_manager.h"

namespace recess::rope {
namespace {

constexpr float kFirstPoll = 0.1f;
constexpr float kPollInterval = 0.5f;

/// The pointing fingers are optional.
void ShowFinger(const Ref<Object>& finger, bool shown) {
    if (finger) finger->SetActive(shown);
}

}

void ShowShopButton::OnFirstFrame() {
    if (_hatImage && !_allSprites.empty()) _hatImage->Picture = _allSprites[currentSpriteIndex];
}

void ShowShopButton::OnFrame() {
    timer += Time::Delta();
    // The timer runs on past the delay while there is nothing to show, so a picture that arrives
    // later changes on the next frame.
    if (timer < _delayBeforeSpriteChange || _allSprites.empty() || !_hatImage) return;
    timer = 0;
    currentSpriteIndex = (currentSpriteIndex + 1) % Count(_allSprites);
    _hatImage->Picture = _allSprites[currentSpriteIndex];
    Object& picture = _hatImage->Owner();
    // Slides the picture by _moveMult against its right direction and back. The start is read from
    // where the picture is now, so the swing must end before the next change, or the picture would
    // drift.
    TweenLocalPosition(picture, picture.LocalPosition() - picture.Right() * _moveMult, _moveTime).PingPong(1);
}

void ShowShopButton::ShowShop() {
    Analytics().Design("SHOP_OPENED");
    // Read before the key is written two lines down; the other way round, a first visit would
    // count as a return and the finger would never show.
    const bool returning = Prefs::Has(GameManager_Rinza::kWentToShopKey);
    Analytics().Design(returning ? "SHOP_OPENED_RETURNING" : "SHOP_OPENED_FIRST_TIME");
    Prefs::SetInt(GameManager_Rinza::kWentToShopKey, 1);
    if (const auto& hud = UIHandler_Rinza::Instance) {
        ShowFinger(hud->_fingerInShop, !returning);
        ShowFinger(hud->_fingerStartScreen, false);
    }
    UIController::Instance->ShowPanelInstantly(UIPanelName::SHOP);
    if (Dalvo_ShopManager::Instance) Dalvo_ShopManager::Instance->OnShopOpened();
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->DisableRoadChest();
}

void Dalvo_ShowShopButton::Action() {
    UIController::Instance->ShowPanelInstantly(UIPanelName::SHOP);
}

void OngletButton::OnCreated() {
    _ongletImage = Owner().Find<Image>();
}

void OngletButton::Action() {
    // The tab does not alter itself here. It hands itself to the manager, and OnSelect and
    // OnDeselect apply the colour and show or hide the row.
    if (Dalvo_ShopManager::Instance) Dalvo_ShopManager::Instance->OnOngletSelected(*this);
    if (SoundManager::Instance) SoundManager::Instance->PlaySwitchTabSound();
}

void OngletButton::OnSelect() {
    if (_ongletImage) _ongletImage->Tint = _selectedColor;
    if (_associatedRow) _associatedRow->SetActive(true);
}

void OngletButton::OnDeselect() {
    if (_ongletImage) _ongletImage->Tint = _unselectedColor;
    if (_associatedRow) _associatedRow->SetActive(false);
}

void Dalvo_TryUnlockShopButton::OnFirstFrame() {
    m_Button = Owner().Find<Button>();
    CallEvery("updateButtonState", kFirstPoll, kPollInterval, &Dalvo_TryUnlockShopButton::updateButtonState);
}

void Dalvo_TryUnlockShopButton::Action() {
    if (Dalvo_ShopManager::Instance) Dalvo_ShopManager::Instance->TryUnlockRandom();
    if (UIHandler_Rinza::Instance) ShowFinger(UIHandler_Rinza::Instance->_fingerInShop, false);
}

// Runs 0.1 seconds after the start and then every half second, so a change in price or diamonds
// may take that long to show. Without a coin manager the button cannot be pressed.
void Dalvo_TryUnlockShopButton::updateButtonState() {
    const auto& shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    const int price = shop->CurrentUnlockPrice();
    if (m_PriceDisplayer) m_PriceDisplayer->Text = ToText(price);
    const bool affordable = Dalvo_CoinManager::Instance && Dalvo_CoinManager::Instance->CanAfford(price);
    if (m_Button) m_Button->Interactable = affordable && shop->CanInteract;
}

void UnlockSpecificButton::Action() {
    const auto& shop = Dalvo_ShopManager::Instance;
    // These tests come before the dereference of CurrentlySelected, which is empty until a tile is
    // selected and is cleared when the shop's panel closes.
    if (!shop || !shop->CurrentlySelected || !Dalvo_CoinManager::Instance) return;
    // A draw in progress has already chosen its item among the locked ones.
    if (!shop->CanInteract) return;
    Dalvo_CustomItem& selected = *shop->CurrentlySelected;
    if (selected.IsUnlocked() || !Dalvo_CoinManager::Instance->CanAfford(selected.Price)) return;
    shop->UnlockSpecificItem(selected, true);
}

void Dalvo_RB_FreeCoins::OnFirstFrame() {
    RewardedButton::OnFirstFrame();
    // Replaces the "+100" given when the button was built, so the caption follows
    // CoinRewardAmount.
    if (RewardAmountDisplayer) RewardAmountDisplayer->Text = "+" + ToText(CoinRewardAmount);
}

void Dalvo_RB_FreeCoins::CollectReward() {
    RewardedButton::CollectReward();
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->AddCoin(CoinRewardAmount);
    // Only the offer with the title's name hides its parent, the slot it fills; offers with other
    // names stay up to be used again.
    if (Name() == kTitleOfferName) {
        if (const auto parent = Owner().Parent()) parent->SetActive(false);
    }
    // Comes after AddCoin, so the manager already finds the reward in the balance.
    if (Dalvo_ShopManager::Instance) Dalvo_ShopManager::Instance->OnShopItemSelected();
}

void Notif::OnFrame() {
    if (_notifNumber && Dalvo_CoinManager::Instance) {
        _notifNumber->Text = ToText(Dalvo_CoinManager::Instance->HowManySkinsCanIPurchase());
    }
}

void Dalvo_ShopProgressDisplayer::OnCreated() {
    m_Text = Owner().Find<Label>();
}

void Dalvo_ShopProgressDisplayer::OnFirstFrame() {
    UpdateCounter();
    // The event is static and the handler captures `this`, so OnDestroyed has to remove it;
    // otherwise a later unlock would call into a destroyed component.
    Dalvo_ShopManager::OnItemUnlocked.Add(this, [this](Dalvo_CustomItem&) { UpdateCounter(); });
}

void Dalvo_ShopProgressDisplayer::OnDestroyed() {
    Dalvo_ShopManager::OnItemUnlocked.Remove(this);
}

void Dalvo_ShopProgressDisplayer::UpdateCounter() {
    const auto& shop = Dalvo_ShopManager::Instance;
    if (!shop || !m_Text) return;
    // Pads to two digits: 3 of 27 reads "03/27".
    m_Text->Text = fmt::format("{:02}/{:02}", shop->UnlockedItems(), Count(shop->AvailableItems));
}

void Dalvo_ShopCarDisplayer::DisplayCar(Object& carModelGO, bool carIsUnlocked) {
    DestroyChildren(Owner());
    Object& copy = Copy(carModelGO, Owner());
    // The source model may be inactive, and the copy is to be seen either way. Its position and
    // scale are reset for the new parent.
    copy.SetActive(true);
    copy.SetLocalPosition({});
    copy.SetLocalScale(1);
    if (carIsUnlocked) return;
    // A locked model is painted plain white, inactive parts included, so that a part switched on
    // later does not show its colours.
    for (const auto& mesh : copy.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        mesh->SetMaterial(MakeMaterial(kWhite));
    }
}

void HandleShopWorldGO::OnEnabled() {
    if (Dalvo_ShopManager::Instance) Dalvo_ShopManager::Instance->EnableShopWorld();
}

void HandleShopWorldGO::OnDisabled() {
    const auto& shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    shop->DisableShopWorld();
    // Forgets the selection with the panel, so UnlockSpecificButton does nothing until a tile is
    // selected again.
    shop->CurrentlySelected = {};
}

}
