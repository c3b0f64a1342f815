#include "playtest/auto_player.h"

namespace recess::driving {
namespace {

constexpr float kThumb = 140;
constexpr float kTurnPerSecond = 0.6f;

/// Chooses the older steering and drives round in wide circles, the thumb slowly circling the joystick's middle.
/// Whenever it lifts the thumb near a client, it stops there. The prototype has no end.
class PickupPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Vector2 centre = Hand::ScreenCentre() - Vector2(0, 300);
        float angle = 0;
        while (true) {
            m_Hand.Down(centre);
            co_await NextFrame();
            for (int frame = 0; frame < 360; ++frame) {
                angle += kTurnPerSecond / 60;
                m_Hand.MoveTo(centre + Vector2(std::sin(angle), std::cos(angle)) * kThumb);
                co_await NextFrame();
            }
            m_Hand.Up();
            if (FindButton("pick-up")) co_await m_Hand.Press("pick-up");
            co_await UnscaledSeconds(0.5f);
        }
    }
};

const PlayerFor<PickupPlayer> kPlayer{"taxi-pickup"};

}
}
