/*
 * Two players that go by random timing alone: neither looks at the scene or asks whether it is
 * meant to lose, and neither loop ends by itself.
 */
#include "playtest/auto_player.h"

namespace recess::slicing_timing {
namespace {

/// Holds fire in bursts.
class RingPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            co_await m_Hand.Hold(Hand::ScreenCentre(), m_Random.Float(0.5f, 2));
            co_await WaitFrames(m_Random.Int(10, 40));
        }
    }
};

/// Draws a slanting stroke now and then, below where the balls drop.
class LinePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            const Vector2 from{m_Random.Float(150, 500), m_Random.Float(500, 1300)};
            // The end lies 300 to 500 further along x, so it falls between 450 and 1000 and the
            // stroke cannot shrink to a point.
            const Vector2 to = from + Vector2(m_Random.Float(300, 500), m_Random.Float(-250, 100));
            co_await m_Hand.Drag(from, to, m_Random.Float(0.4f, 0.9f));
            co_await WaitFrames(m_Random.Int(60, 150));
        }
    }
};

const PlayerFor<RingPlayer> kRingPlayer{"ring-cannon"};
const PlayerFor<LinePlayer> kLinePlayer{"line-drawer"};

}
}
