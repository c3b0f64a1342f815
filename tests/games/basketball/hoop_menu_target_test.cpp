/*
 * Runs one target alone in a scene, frame by frame, checking its height and depth at each frame
 * and its swing along x at set times and by the extremes it reaches.
 */
#include "games/basketball/hoop_tower/target.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

class SweepingTarget : public PlayTest {
protected:
    void Open() {
        Launch([] {
            auto& target = NewObject("Target").SetPosition({0, 3, 5}).Add<BehaviourTarget_Brenx>();
            target.move = true;
            target.timeForHalfWay = 1;
            target.distanceTravelX = 1.8f;
            target.intervalBetweenStarSpawn = {3, 6};
        });
    }
    static Vector3 At() { return BehaviourTarget_Brenx::Instance->Owner().Position(); }
};

TEST_F(SweepingTarget, RunsOutToOneSideThenSweepsFromSideToSideForEver) {
    Open();
    // The first leg takes a second, each later one two: out, across, back, across again.
    struct Mark {
        float Seconds, X;
    };
    float elapsed = 0;
    float lowest = 0, highest = 0;
    // With timeForHalfWay at 1 s, the target reaches 1.8 at 1 s, crosses 0 at 2 s and reaches -1.8
    // at 3 s; each full sweep after that takes 2 s.
    for (const Mark mark : {Mark{1, 1.8f}, Mark{2, 0}, Mark{3, -1.8f}, Mark{5, 1.8f}, Mark{7, -1.8f}}) {
        // The small slack keeps rounding in the summed sixtieths from adding a frame.
        while (elapsed < mark.Seconds - 1e-3f) {
            Frames();
            elapsed += 1.f / 60;
            lowest = std::min(lowest, At().x);
            highest = std::max(highest, At().x);
            EXPECT_NEAR(At().y, 3 + std::cos(Time::SinceLoad()), 1e-3f);
            EXPECT_FLOAT_EQ(At().z, 5);
        }
        EXPECT_NEAR(At().x, mark.X, 0.07f) << "after " << mark.Seconds << " s";
    }
    EXPECT_FLOAT_EQ(lowest, -1.8f);
    EXPECT_FLOAT_EQ(highest, 1.8f);
}

}
}
