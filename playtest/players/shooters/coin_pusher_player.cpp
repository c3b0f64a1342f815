#include "engine/render/camera.h"
#include "games/shooters/coin_pusher/coin_player.h"
#include "games/shooters/coin_pusher/machine_upgrades.h"
#include "playtest/auto_player.h"

namespace recess::coin_pusher {
namespace {

/// Where the drops land best: just in front of the pusher's reach, across the tray.
constexpr float kDropHeight = 9;
constexpr float kDropZ = 26;
constexpr float kDropHalfWidth = 8;
constexpr float kTapSeconds = 0.3f;

/// Buys the next machine as soon as its button lights up; until then drops a coin across the tray every so often,
/// whenever the balance pays for one. Diamond levels are won the same way, by pushing the diamonds off.
class CoinPusherPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerIdleController> player = PlayerIdleController::Instance;
        const Ref<UpgradeManager_Kastu> upgrades = UpgradeManager_Kastu::Instance;
        while (true) {
            if (upgrades->UpgradeMachineButton->Responds()) {
                co_await m_Hand.Press("machine");
                co_await WaitFrames(10);
                continue;
            }
            if (player->HasEnoughtGold(player->coinValue)) {
                const Vector3 spot{m_Random.Float(-kDropHalfWidth, kDropHalfWidth), kDropHeight, kDropZ};
                const Vector3 screen = Camera::Main()->WorldToScreen(spot);
                co_await m_Hand.Tap({screen.x, screen.y});
            }
            co_await Seconds(kTapSeconds);
        }
    }
};

const PlayerFor<CoinPusherPlayer> kPlayer{"coin-pusher"};

}
}
