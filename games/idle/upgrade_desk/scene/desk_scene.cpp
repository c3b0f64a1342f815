/*
 * Builds the scene in dependency order: services and sounds, then the rules, then the park and the
 * interface that attach themselves to those rules. AddRules creates the managers and three
 * upgrades, links them, and returns references to them in a Desk, which is the one thing the later
 * builders share.
 */
#include "games/idle/upgrade_desk/scene/desk_scene.h"

#include "framework/debug/debug_tools.h"
#include "framework/flow/level_manager.h"
#include "games/idle/upgrade_desk/scene/desk.h"
#include "kit/sounds/sound_setup.h"
#include "services/idle/idle_manager.h"
#include "services/offline/offline_manager.h"
#include "services/offline/offline_reward.h"
#include "services/setup.h"

namespace recess::idle {
namespace {

// Comes to 3 a minute, or 360 over the longest absence of 7200 seconds, before any factor is
// applied.
constexpr float kOfflineCashPerSecond = 0.05f;
constexpr float kLongestAbsence = 2 * 3600;

/// On an object of its own, since the park needs its level while its button is still hidden.
Upgrade& AddUpgrade(std::string name, float percentagePerLevel, std::vector<int> prices, int priceStep) {
    // The object has to be named first, because the next line moves the string away.
    auto& upgrade = NewObject(name).Add<Upgrade>();
    upgrade.UpgradeName = std::move(name);
    upgrade.PercentageIncreasePerLevel = percentagePerLevel;
    upgrade.PriceMap = std::move(prices);
    upgrade.MaxPriceBumpPerLevel = priceStep;
    return upgrade;
}

Desk AddRules() {
    Object& managers = NewObject("Managers");
    managers.Add<LevelManager>();
    managers.Add<OfflineReward>();
    managers.Add<OfflineManager>();
    managers.Add<IdleManager>();
    // Braces are evaluated left to right, so the components and upgrades are created in the order
    // of Desk's members.
    const Desk desk{
        managers.Add<DeskManager>(),
        managers.Add<UpgradeManager>(),
        managers.Add<CustomerQueue>(),
        AddUpgrade("Lemonade", 50, {20, 50, 110, 220, 400, 650}, 300),
        AddUpgrade("Customers", 25, {12, 40, 90, 180, 340, 560}, 260),
        AddUpgrade("Offline", 100, {60, 150, 300, 500, 800, 1200}, 500),
    };
    desk.Manager.Upgrades = {desk.Lemonade, desk.Customers, desk.Offline};
    desk.Queue.Recipe = desk.Lemonade;
    desk.Queue.Popularity = desk.Customers;
    desk.Cash.OfflineRewardUpgrade = desk.Offline;
    desk.Cash.BaseCashPerSecond = kOfflineCashPerSecond;
    desk.Cash.maxSeconds = kLongestAbsence;
    return desk;
}

}

void BuildUpgradeDesk() {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    const Desk desk = AddRules();
    BuildPark(desk);
    BuildInterface(desk);
    AddDeveloperOverlay();
}

}
