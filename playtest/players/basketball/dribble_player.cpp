#include "engine/physics/body.h"
#include "games/basketball/prototypes/ball_trials.h"
#include "playtest/auto_player.h"

namespace recess::basketball {
namespace {

constexpr float kSlamHeight = 1.6f;
constexpr float kHopHeight = 1.2f;

/// Slams the ball each time it rises past a height, now and then holding the key a little.
class DribblePlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<TapBasketball> ball = FindInScene<TapBasketball>();
        const Body& body = ball->Owner().Get<Body>();
        co_await m_Hand.TapKey(Key::Space);
        while (true) {
            co_await Until([&] { return body.Velocity().y > 0 && ball->Owner().Position().y > kSlamHeight; });
            m_Hand.SetKey(Key::Space, true);
            co_await WaitFrames(m_Random.Int(1, 8));
            m_Hand.SetKey(Key::Space, false);
            co_await WaitFrames(1);
        }
    }
};

/// Hops again each time the ball comes down near the ground.
class HopPlayer : public AutoPlayer {
    Sequence Play() override {
        const Ref<HopControl> ball = FindInScene<HopControl>();
        const Body& body = ball->Owner().Get<Body>();
        while (true) {
            co_await m_Hand.TapKey(Key::Space);
            co_await Until([&] { return body.Velocity().y < 0 && ball->Owner().Position().y < kHopHeight; });
        }
    }
};

const PlayerFor<DribblePlayer> kDribble{"tap-dribble"};
const PlayerFor<HopPlayer> kHop{"hop-ball"};

}
}
