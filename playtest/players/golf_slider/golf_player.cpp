#include "engine/physics/body.h"
#include "games/golf_slider/golf/golf_ball.h"
#include "playtest/auto_player.h"

namespace recess::golf {
namespace {

/// Holds the screen until the gauge stands just under its reference maximum and lets go: a perfect shot. A player
/// that misses the window shoots again from where the ball comes to rest.
class GolfPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerGolfBall_V4> ball = PlayerGolfBall_V4::Instance;
        while (!ball->isDead) {
            co_await Until([&] { return ball->isDead || Ready(*ball); });
            if (ball->isDead) break;
            co_await Seconds(m_Random.Float(0.1f, 0.4f));
            if (!Ready(*ball)) continue;
            m_Hand.Down(Hand::ScreenCentre());
            co_await Until([&] { return !ball->releasePower; });
            const float aim = m_Random.Float(0.93f, 0.97f);
            co_await Until([&] { return ball->releasePower || ball->force >= aim * ball->maxForceValue; });
            m_Hand.Up();
            co_await Seconds(0.5f);
        }
    }

    static bool Ready(PlayerGolfBall_V4& ball) {
        return ball.releasePower && !ball.onMovement && ball.onGround && ball.timerBallStop > 1.1f;
    }
};

const PlayerFor<GolfPlayer> kPlayer{"golf"};

}
}
