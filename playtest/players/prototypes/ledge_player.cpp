#include "framework/launch/control_zone_2d.h"
#include "framework/launch/slingshot_player_2d.h"
#include "games/prototypes/common/star_token.h"
#include "playtest/auto_player.h"

namespace recess::prototypes {
namespace {

/// Lobs the ball onto the ledge of each star in turn. To lose, it hops into the water.
class LedgePlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<Body2D> ball = SlingshotPlayer2D::Instance->Owner().Find<Body2D>();
        while (const Ref<StarToken> star = FindInScene<StarToken>()) {
            co_await Seconds(0.3f);
            co_await Until([&] { return Length(ball->Velocity()) < 0.01f; });
            const Vector3 target = WantsToLose() ? kRight * 2.f : star->Owner().Position();
            co_await Fling(Lob(Vector2(target - ball->Owner().Position())));
            co_await Seconds(1);
        }
    }

    /// The velocity of a flight that peaks a little above its target.
    static Vector2 Lob(Vector2 offset) {
        constexpr float kClearance = 0.9f;
        const float gravity = -Physics2D::Gravity().y;
        const float peak = std::max(offset.y, 0.f) + kClearance;
        const float rising = std::sqrt(2 * peak / gravity), falling = std::sqrt(2 * (peak - offset.y) / gravity);
        return {offset.x / (rising + falling), gravity * rising};
    }

    Sequence Fling(Vector2 velocity) {
        const Vector2 drag = velocity / Time::PhysicsStep() / SlingshotPlayer2D::Instance->JumpForce;
        // The pull is measured from where the drag is first noticed, not from the press.
        const Vector2 start = Hand::ScreenCentre();
        co_await m_Hand.Hesitate();
        m_Hand.Down(start + Vector2(0, 20));
        co_await WaitFrames(1);
        m_Hand.MoveTo(start);
        co_await WaitFrames(1);
        co_await m_Hand.Slide(start - drag * FindInScene<ControlZone2D>()->MaxPixelAmplitude, 0.3f);
        m_Hand.Up();
    }
};

const PlayerFor<LedgePlayer> kPlayer{"slingshot-2d"};

}
}
