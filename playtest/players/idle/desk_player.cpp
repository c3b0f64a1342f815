#include "games/idle/upgrade_desk/customer_queue.h"
#include "playtest/auto_player.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"

namespace recess::idle {
namespace {

/// Whatever stands between the player and the desk, or pays more than a cup does.
constexpr std::array kFirstThings{"consent-accept", "collect", "close", "play", "earnings"};
constexpr float kSecondsBetweenMoves = 0.2f;

/// Serves, buys whatever it can afford, and collects the offline earnings. The desk is never won or lost.
class DeskPlayer final : public AutoPlayer {
    Sequence Play() override {
        const Ref<CustomerQueue> queue = FindInScene<CustomerQueue>();
        while (true) {
            if (const auto button = ButtonToPress()) {
                co_await m_Hand.Tap(*button);
            } else if (queue->IsCustomerWaiting()) {
                co_await m_Hand.Tap();
            }
            co_await UnscaledSeconds(kSecondsBetweenMoves);
        }
    }

    static std::optional<Vector2> ButtonToPress() {
        for (const char* name : kFirstThings) {
            if (const auto button = FindButton(name)) return button;
        }
        for (const auto& upgrade : FindAllInScene<Upgrade>()) {
            if (upgrade->CurrentUpgradeCost() > UpgradeManager::Instance->CurrentCash()) continue;
            return FindButton(upgrade->ButtonGO->Name());
        }
        return std::nullopt;
    }
};

const PlayerFor<DeskPlayer> kPlayer{"upgrade-desk"};

}
}
