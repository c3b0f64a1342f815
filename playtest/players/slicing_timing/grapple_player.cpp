#include "engine/core/scene.h"
#include "games/slicing_timing/grapple/grapple_control.h"
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// Holds while it falls and lets go when it rises past the middle of the tunnel, so it swings from rope to rope.
class GrapplePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<GrappleControl> control = FindInScene<GrappleControl>();
        while (true) {
            co_await WaitFrames(1);
            const float height = control->Owner().Position().y;
            const float rising = control->r->Velocity().y;
            if (!m_Hand.IsDown() && rising < 0 && height < 7) {
                co_await m_Hand.Hesitate();
                m_Hand.Down();
                co_await WaitFrames(10);
            } else if (m_Hand.IsDown() && rising > 0 && height > 6) {
                co_await m_Hand.Hesitate();
                m_Hand.Up();
                co_await WaitFrames(10);
            }
        }
    }
};

const PlayerFor<GrapplePlayer> kPlayer{"grapple-swing", "knife-swing"};

}
}
