/*
 * Prepares stored progress for the rope game, launches it, and gives shop cases shortcuts for
 * finding items, setting the balance and opening the shop.
 */
#include "tests/games/rope/rope_shop_support.h"

namespace recess::rope {

// Progress is cleared first and the new values stored before Launch, so the game starts from them.
// A last connection of now means no gift is due.
void ShopYard::Open(int diamonds, bool giftDue, int level) {
    ForgetProgress();
    Configure(R"({"ads": {"mode": "house", "clip_seconds": 0.4}})");
    Store("CurrentLevelQuorvel", level);
    if (diamonds > 0) Store("Coins", diamonds);
    if (!giftDue) Store("LastTimePlayerConnected", ToText(Calendar::Now()));
    Launch("rope");
}

void ShopYard::SetDiamonds(int diamonds) {
    // Adds the difference, which may be negative: going from 299 to 300 adds 1.
    Dalvo_CoinManager::Instance->AddCoinNoAnim(diamonds - Dalvo_CoinManager::Instance->actuelCoinNumber);
}

Dalvo_CustomItem& ShopYard::Item(std::string_view name) {
    for (const auto& item : Shop().AvailableItems) {
        if (item->Name() == name) return *item;
    }
    // ADD_FAILURE does not end the test, and a reference must still be returned, so the first item
    // stands in.
    ADD_FAILURE() << "no item " << name;
    return *Shop().AvailableItems.front();
}

bool ShopYard::IsShown(std::string_view name) {
    const auto object = FindByName(name);
    return object && object->IsActive();
}

void ShopYard::OpenShop() {
    Press("shop");
    Frames();
}

}
