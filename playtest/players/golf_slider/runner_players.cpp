#include "engine/input/screen.h"
#include "games/golf_slider/runners/runners.h"
#include "games/golf_slider/runners/scene/runner_scenes.h"
#include "playtest/auto_player.h"

namespace recess::golf {
namespace {

/// Looks at the next row and holds the half of the screen that leads to a free lane; to lose, it keeps to the lane
/// of the next block.
class LaneDashPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        const Ref<DashPlayer> runner = FindInScene<DashPlayer>();
        while (true) {
            const float lane = WantsToLose() ? BlockedLane(*runner) : FreeLane(*runner);
            if (m_Hand.IsDown()) m_Hand.Up();
            if (lane != 0) m_Hand.Down({Screen::Width() / 2 + (lane > 0 ? 300.f : -300.f), 900});
            co_await Seconds(m_Random.Float(0.1f, 0.2f));
        }
    }

    /// The blocks of the row ahead, by lane.
    static std::vector<float> Blocked(const DashPlayer& runner) {
        const float z = runner.Owner().Position().z;
        Ref<DashObstacle> nearest;
        for (const auto& row : FindAllInScene<DashObstacle>()) {
            const float ahead = row->Owner().Position().z - z;
            if (ahead < -1 || ahead > kRowSpacing) continue;
            if (!nearest || row->Owner().Position().z < nearest->Owner().Position().z) nearest = row;
        }
        std::vector<float> lanes;
        if (!nearest) return lanes;
        if (nearest->L->IsActiveSelf()) lanes.push_back(-kLane);
        if (nearest->C->IsActiveSelf()) lanes.push_back(0);
        if (nearest->R->IsActiveSelf()) lanes.push_back(kLane);
        return lanes;
    }

    static float FreeLane(const DashPlayer& runner) {
        const auto blocked = Blocked(runner);
        const float now = runner.lastTargetX;
        if (std::ranges::find(blocked, now) == blocked.end()) return now;
        for (const float lane : {0.f, -kLane, kLane}) {
            if (std::ranges::find(blocked, lane) == blocked.end()) return lane;
        }
        return now;
    }

    static float BlockedLane(const DashPlayer& runner) {
        const auto blocked = Blocked(runner);
        return blocked.empty() ? runner.lastTargetX : blocked.front();
    }
};

/// Steers the cockpit round in slow circles with long drags.
class FlyRunnerPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            const float angle = m_Random.Float(0, 2 * kPi);
            const Vector2 from = Hand::ScreenCentre();
            co_await m_Hand.Drag(from, from + Vector2(std::cos(angle), std::sin(angle)) * 400.f, 0.6f);
            co_await Seconds(m_Random.Float(0.3f, 1));
        }
    }
};

/// Only watches: the ball bounces by itself.
class BounceBallPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) co_await Seconds(1);
    }
};

/// Holds for a short, a middling or a long time and lets go.
class ChargeJumpPlayer : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        while (true) {
            co_await Seconds(m_Random.Float(1, 1.6f));
            co_await m_Hand.Hold(Hand::ScreenCentre(), m_Random.Pick(std::array{0.05f, 0.5f, 0.9f, 2.5f}));
        }
    }
};

const PlayerFor<LaneDashPlayer> kDash{"lane-dash"};
const PlayerFor<FlyRunnerPlayer> kFly{"fly-runner"};
const PlayerFor<BounceBallPlayer> kBounce{"bounce-ball"};
const PlayerFor<ChargeJumpPlayer> kJump{"charge-jump"};

}
}
