/*
 * Checks an idle game in which stored levels open road lanes and set how often they send cars.
 * Levels go into the store before the launch, since the lanes read them as the scene starts, and
 * cars are counted as children of their lane.
 */
#include "engine/text/text_3d.h"
#include "games/driving/idle_lanes/road_lane.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

using testing::Contains;

class IdleLanes : public PlayTest {
protected:
    static Imrek_RoadLane& Lane(int number) {
        return FindByName("Lane" + std::to_string(number))->Get<Imrek_RoadLane>();
    }
    static int CarsOn(int number) { return Count(Lane(number).Owner().FindAllInChildren<Imrek_Car>()); }
};

TEST_F(IdleLanes, StoredLevelsOpenLanesAndSetHowOftenTheySendCars) {
    Store("uniqueIDLane3", 3);
    Store("uniqueIDLane4", 1'000'000);
    Launch("idle-lanes");
    EXPECT_EQ(Prefs::GetInt("uniqueIDLane1"), 1) << "the default lane stores its first level";
    EXPECT_EQ(CarsOn(1), 1) << "the first car leaves at once";
    EXPECT_EQ(CarsOn(3), 1);
    EXPECT_EQ(CarsOn(2), 0);
    EXPECT_TRUE(Lane(2).LockedGO->IsActiveSelf());
    EXPECT_FALSE(Lane(2).UnlockedGO->IsActiveSelf());
    // Choosing a car's look must not advance this generator, so its state is compared across a
    // second of spawning.
    const std::uint64_t rules = Random().State();
    Play(1.01f);
    EXPECT_EQ(Random().State(), rules) << "cars are picked for their looks alone";
    EXPECT_EQ(CarsOn(1), 2);
    EXPECT_EQ(CarsOn(3), 4);
    EXPECT_EQ(CarsOn(2), 0);
    // One car at launch plus ten in the second played makes 11; level 3 gives 1 + 3 = 4 in the
    // same way.
    EXPECT_EQ(CarsOn(4), 11) << "a huge stored level sends ten cars a second";
}

TEST_F(IdleLanes, ACarCashesInOnceAndLeavesAtTheEndOfTheRoad) {
    Launch("idle-lanes");
    ASSERT_TRUE(PlayUntil([] { return Lane(1).CashIns() == 1; }, 8));
    EXPECT_THAT(VisibleTexts(), Contains("$1"));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("CASH IN"));
    Play(0.6f);
    // A minute sends sixty cars, of which only those on the road are left.
    Play(60);
    EXPECT_LE(CarsOn(1), 13);
    EXPECT_GE(Lane(1).CashIns(), 55);
}

}
}
