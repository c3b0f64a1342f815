#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "games/golf_slider/islands/hop_ball.h"
#include "games/golf_slider/islands/island_ball.h"
#include "playtest/auto_player.h"

namespace recess::golf {
namespace {

constexpr Key kJump = Key::Space;
constexpr Key kFire = Key::Enter;

/// Holds JUMP until the gauge stands inside the perfect window, or taps the star now and then. On the last island it
/// putts a little past the flag, since the putt stops short of the force it is given.
class IslandGolfPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerGolfBall_V3> ball = PlayerGolfBall_V3::Instance;
        while (!ball->isDead) {
            co_await Until([&] { return ball->isDead || Ready(*ball); });
            co_await Seconds(m_Random.Float(0.1f, 0.3f));
            if (ball->isDead || !Ready(*ball)) continue;
            if (!ball->lastIsland && m_Random.Chance(0.3f)) {
                co_await m_Hand.TapKey(kFire);
                continue;
            }
            const float aim = ball->lastIsland ? ball->requiredForce + 4 : ball->requiredForce;
            const float window = ball->lastIsland ? 2.5f : ball->perfectCompensation / 2 - 0.2f;
            m_Hand.SetKey(kJump, true);
            co_await Until([&] { return !ball->releasePower; });
            co_await Until([&] { return std::abs(ball->force - aim) < window || ball->onMovement; });
            m_Hand.SetKey(kJump, false);
            co_await Seconds(0.3f);
        }
    }

    static bool Ready(const PlayerGolfBall_V3& ball) {
        return !ball.onMovement && ball.onGround && ball.releasePower && ball.CheckBallStop() &&
               ball.timerBallStop > 0.7f;
    }
};

/// Lets go as soon as the gauge passes the force the hop needs; on the last island it works out the small hop that
/// lands in the hole.
class IslandHopPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerGolfBall_V2> ball = PlayerGolfBall_V2::Instance;
        while (!ball->isDead) {
            co_await Until([&] { return ball->isDead || Ready(*ball); });
            co_await Seconds(m_Random.Float(0.1f, 0.3f));
            if (ball->isDead || !Ready(*ball)) continue;
            const bool last = ball->currentIsle + 1 >= static_cast<int>(ball->allIsland.size());
            const float aim = last ? HoleForce(*ball) : ball->requiredForce;
            m_Hand.SetKey(kJump, true);
            co_await Until([&] { return !ball->releasePower; });
            co_await Until([&] { return ball->force >= aim; });
            m_Hand.SetKey(kJump, false);
            co_await Seconds(0.5f);
        }
    }

    /// The shot leaves at 1 forward and 0.5 up times the force, so it carries force squared over gravity.
    static float HoleForce(const PlayerGolfBall_V2& ball) {
        const Vector3 gap = ball.finishFlag->Position() - ball.Owner().Position();
        return std::sqrt(Length(Vector2(gap.x, gap.z)) * Length(Physics::Gravity()));
    }

    static bool Ready(const PlayerGolfBall_V2& ball) {
        return ball.onGround && ball.releasePower && ball.CheckBallStop() &&
               (ball.speedParticles == nullptr || !ball.speedParticles->EmissionEnabled);
    }
};

const PlayerFor<IslandGolfPlayer> kIslandPlayer{"golf-islands"};
const PlayerFor<IslandHopPlayer> kHopPlayer{"golf-island-hop"};

}
}
