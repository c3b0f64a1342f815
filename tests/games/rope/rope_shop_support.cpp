#include "tests/games/rope/rope_shop_support.h"

#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/standard_panels.h"
#include "services/setup.h"

namespace recess::rope {

void ShopYard::Open(int diamonds, bool giftDue) {
    ForgetProgress();
    Configure(R"({"ads": {"mode": "house", "clip_seconds": 0.4}})");
    if (diamonds > 0) Store("Coins", diamonds);
    if (!giftDue) Store("LastTimePlayerConnected", ToText(Calendar::Now()));
    Launch([] {
        AddServices();
        kit::AddSounds();
        auto& manager = NewObject("GameManager").Add<GameManager>();
        kit::Stage(kit::Mood::Day, {0, 2, -6}, {0, 1, 0});
        auto& ui = kit::Interface();
        const auto panels = kit::StandardPanels(ui, manager, "ROPE", "Tap to jump.");
        BuildShopAndRewards({ui, panels.Title.Panel, panels.Gameplay, panels.Success.Panel}, {}, {});
    });
}

void ShopYard::SetDiamonds(int diamonds) {
    Dalvo_CoinManager::Instance->AddCoinNoAnim(diamonds - Dalvo_CoinManager::Instance->actuelCoinNumber);
}

Dalvo_CustomItem& ShopYard::Item(std::string_view name) {
    for (const auto& item : Shop().AvailableItems) {
        if (item->Name() == name) return *item;
    }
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
