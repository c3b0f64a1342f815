#include "engine/physics/body.h"
#include "games/golf_slider/planet/planet_ball.h"
#include "playtest/auto_player.h"

namespace recess::golf {
namespace {

constexpr Key kJump = Key::Space;

/// Charges more the farther the flag lies, turns round with the button when it has rolled past, and lets the short
/// shots near the hole do the rest.
class PlanetGolfPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerGolfBall> ball = PlayerGolfBall::Instance;
        while (!ball->isDead) {
            co_await Until([&] { return ball->isDead || Ready(*ball); });
            co_await Seconds(m_Random.Float(0.2f, 0.4f));
            if (ball->isDead || !Ready(*ball)) continue;
            if (Behind(*ball)) {
                co_await m_Hand.Press("fire1");
                co_await Seconds(0.3f);
                continue;
            }
            const float distance = Distance(ball->Owner().Position(), ball->finishFlag->Position());
            const float aim = std::clamp(distance / 6, 1.05f, 8.f) * m_Random.Float(0.9f, 1.1f);
            m_Hand.SetKey(kJump, true);
            co_await Until([&] { return !ball->releasePower; });
            co_await Until([&] { return ball->releasePower || ball->chargedForce >= aim; });
            m_Hand.SetKey(kJump, false);
            co_await Seconds(0.5f);
        }
    }

    /// The flag lies behind the ball's heading.
    static bool Behind(const PlayerGolfBall& ball) {
        return Dot(ball.finishFlag->Position() - ball.Owner().Position(), ball.Owner().Forward()) < 0;
    }

    static bool Ready(const PlayerGolfBall& ball) {
        return ball.onGround && ball.releasePower && ball.CheckBallStop() && !ball.switchView;
    }
};

const PlayerFor<PlanetGolfPlayer> kPlayer{"golf-planet"};

}
}
