#include "games/golf_slider/slider/slider_rider.h"
#include "games/golf_slider/slider/slider_track.h"
#include "playtest/auto_player.h"

namespace recess::golf {
namespace {

/// Holds the finger down and leans against each bend so that the rider stays upright, and lets go in every jump
/// zone for a perfect jump. To lose, it leans hard into the first bend.
class SliderPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<PlayerSliderBehavior> rider = PlayerSliderBehavior::Instance;
        const Ref<ControlManager_Mopek> zone = FindInScene<ControlManager_Mopek>();
        while (!rider->isDead) {
            co_await Until([&] { return rider->isDead || !rider->inAir; });
            if (rider->isDead) break;
            // A press, and a first step that starts the drag from which the lean is measured.
            const Vector2 begin = Hand::ScreenCentre() + Vector2(12, 0);
            m_Hand.Down(Hand::ScreenCentre());
            co_await NextFrame();
            m_Hand.MoveTo(begin);
            co_await NextFrame();
            while (!rider->isDead && !rider->inAir) {
                if (rider->canJump && !WantsToLose()) {
                    co_await Seconds(m_Random.Float(0.02f, 0.08f));
                    break;
                }
                const float lean = Lean(*rider);
                m_Hand.MoveTo(begin - Vector2(lean * zone->MaxPixelAmplitude.x, 0));
                co_await NextFrame();
            }
            m_Hand.Up();
            co_await NextFrame();
        }
    }

    /// Balance settles at the lean target plus the bend, so the target that keeps it upright is the bend negated.
    float Lean(const PlayerSliderBehavior& rider) const {
        auto& track = *CurveManager_Mopek::Instance;
        const float p = rider.movePoint;
        const float bend = std::clamp(
            (track.CalcPositionByDistance(p + 3).x - track.CalcPositionByDistance(p - 2).x) * 10, -31.f, 31.f);
        if (WantsToLose()) return bend > 0.5f ? 30.f : bend < -0.5f ? -30.f : 0.f;
        return std::clamp(-bend - 0.5f * rider.balanceValue, -30.f, 30.f);
    }
};

const PlayerFor<SliderPlayer> kPlayer{"rail-slider"};

}
}
