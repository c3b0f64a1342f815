#include "games/driving/drift/drift_ball.h"
#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

constexpr float kSteerEvery = 1.5f;
constexpr float kSlide = 120;

/// Leaves the title, holds the up arrow to roll, and slides the finger to the right now and then, so that the ball
/// goes round in wide circles. The ball has no end.
class DriftBallPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        m_Hand.SetKey(Key::Up, true);
        const Vector2 centre = Hand::ScreenCentre();
        while (true) {
            co_await m_Hand.Drag(centre, centre + Vector2(kSlide, 0), 0.2f);
            co_await UnscaledSeconds(kSteerEvery);
        }
    }
};

const PlayerFor<DriftBallPlayer> kPlayer{"drift-ball"};

}
}
