#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// Holds to swing and lets go to fly. To lose, it stays on the cable until it meets whatever lies ahead.
class SwingPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<Jovra_PlayerControlHinge> player = FindInScene<Jovra_PlayerControlHinge>();
        (void)player;
        while (true) {
            m_Hand.Down();
            co_await WaitFrames(30);
            m_Hand.Up();
            co_await WaitFrames(30);
        }
    }
};

const PlayerFor<SwingPlayer> kPlayer{"cable-swing"};

}
}
