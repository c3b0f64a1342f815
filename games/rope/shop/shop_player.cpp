/*
 * Dresses the doubles of the player's character in the equipped hat, the equipped colour and the
 * current dance, and lets a colour picker repaint them together with the player. The list of
 * doubles belongs to the game manager, so one double can put a hat on another by its place in that
 * list. Dressing is tried when a double is enabled and again on its first frame, since the manager
 * or its player may be absent the first time. The picker keeps its choice in the preferences and
 * reads it back on its own first frame.
 */
#include "games/rope/shop/shop_player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "games/rope/game_manager.h"
#include "games/rope/player.h"
#include "games/rope/shop/shop_manager.h"

namespace recess::rope {
namespace {

constexpr std::string_view kGroundedFlag = "Grounded";

}

const std::vector<Ref<ShopPlayer>>& ShopPlayers() {
    // The function returns a reference, so the empty list has to be static to outlive the call.
    static const std::vector<Ref<ShopPlayer>> none;
    return GameManager_Rinza::Instance ? GameManager_Rinza::Instance->shopPlayers : none;
}

void ColorEveryCharacter(Color color) {
    if (GameManager_Rinza::Instance) {
        if (const auto player = GameManager_Rinza::Instance->Player()) player->SetColor(color);
    }
    for (const auto& character : ShopPlayers()) {
        if (character) character->SetColor(color);
    }
}

void ShopPlayer::OnFirstFrame() {
    // A double made with the scene is enabled before the manager has found the player, whose dance it shows off.
    const auto& manager = GameManager_Rinza::Instance;
    // An empty `currentAnim` means that no dance has been set yet; one that `OnEnabled` has
    // already set is left running.
    if (currentAnim.empty() && manager && manager->Player()) SetAnim(manager->Player()->CurrentDanceName);
    if (_shopPlayerType != ShopPlayerType::StartScreen || !Dalvo_ShopManager::HasUnlockedAtLeastOneItem()) return;
    const auto& shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    const auto& characters = ShopPlayers();
    // Place 1 is the title screen's double, so the list must hold at least two before it is read.
    if (const auto hat = shop->CurrentlyEquipped().As<Dalvo_CI_Car>(); hat && characters.size() > 1 && characters[1]) {
        characters[1]->EnableHat(hat->StartScreenGO);
    }
    if (const auto color = shop->GetEquippedColor()) SetColor(color->Color);
}

void ShopPlayer::OnEnabled() {
    const auto& manager = GameManager_Rinza::Instance;
    if (!manager || !manager->Player()) return;
    SetAnim(manager->Player()->CurrentDanceName);
    if (Dalvo_ShopManager::HasUnlockedAtLeastOneItem()) WearEquippedItems();
}

void ShopPlayer::WearEquippedItems() {
    const auto& shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    const auto& characters = ShopPlayers();
    // The hat goes to place 0 or 1 according to this double's type, even if this double sits
    // elsewhere in the list. The colour below goes to this double itself.
    const std::size_t wearer = _shopPlayerType == ShopPlayerType::Shop ? 0 : 1;
    if (const auto hat = shop->CurrentlyEquipped().As<Dalvo_CI_Car>(); hat && wearer < characters.size()) {
        if (characters[wearer]) characters[wearer]->EnableHat(wearer == 0 ? hat->CarGO : hat->StartScreenGO);
    }
    if (const auto color = shop->GetEquippedColor()) SetColor(color->Color);
}

void ShopPlayer::EnableHat(const Ref<Object>& hatToEnable) {
    // The "no hat" tile has no object, and a hat that has since been destroyed counts as none.
    if (!hatToEnable) {
        DisableHat();
        currentHat = {};
        return;
    }
    // The check comes before `DisableHat`, so that a hat which is not in `_hats` leaves the
    // present one on.
    if (std::ranges::find(_hats, hatToEnable) == _hats.end()) {
        Log::Error("There is no hat matching " + hatToEnable->Name() + " ----- " + Name());
        return;
    }
    DisableHat();
    currentHat = hatToEnable;
    currentHat->SetActive(true);
}

// Hides the hat but keeps `currentHat`; it is `EnableHat` that clears or replaces it.
void ShopPlayer::DisableHat() {
    if (currentHat) currentHat->SetActive(false);
}

void ShopPlayer::SetAnim(const std::string& animTrigger) {
    if (!_animator) return;
    // The old flag is cleared before the new one is set. In the other order, asking for the dance
    // that is already running would leave its flag off.
    if (!currentAnim.empty()) _animator->SetFlag(currentAnim, false);
    currentAnim = animTrigger;
    _animator->SetFlag(std::string(kGroundedFlag), true);
    _animator->SetFlag(animTrigger, true);
}

void ShopPlayer::SetColor(Color color) {
    if (_renderer) _renderer->SetTint(color);
}

void ShopPlayer::UpdateShopPlayerName(const std::string& theName) {
    if (_shopPlayerName) _shopPlayerName->Text = theName;
}

// The colour picker.

void Rinza_ColorHandler::OnFirstFrame() {
    if (!Prefs::Has(kPlayerColorKey)) return;
    const std::string name = Prefs::GetText(kPlayerColorKey);
    // The place of the name is also the place of the colour: "Blue" is at 2, and
    // `_availableColors[2]` is blue. The two arrays must keep the same order.
    const auto known = std::ranges::find(kColorNames, name);
    // An unknown name leaves the colour that the character has.
    if (known != kColorNames.end()) Apply(_availableColors[known - kColorNames.begin()]);
}

void Rinza_ColorHandler::NextColor() {
    // A negative stored number counts as 0. The sum is not wrapped here: after 6 comes 7, which
    // `Choose` turns into 7 % 7 = 0, "Red".
    const int index = SaturatingAdd(std::max(Prefs::GetInt(kColorIndexKey), 0), 1);
    Choose(index);
}

void Rinza_ColorHandler::PreviousColor() {
    int index = std::max(Prefs::GetInt(kColorIndexKey), 0) - 1;
    // Stepping back from 0 gives -1, which becomes 6, "Black".
    if (index < 0) index = kColorCount - 1;
    Choose(index);
}

void Rinza_ColorHandler::Choose(int index) {
    // The number is stored as it came, and only the remainder picks the colour. It must not be
    // negative, because `%` would then give a negative place in the arrays.
    Prefs::SetInt(kColorIndexKey, index);
    const int choice = index % kColorCount;
    Prefs::SetText(kPlayerColorKey, kColorNames[choice]);
    Apply(_availableColors[choice]);
}

void Rinza_ColorHandler::Apply(Color color) {
    ColorEveryCharacter(color);
}

}
