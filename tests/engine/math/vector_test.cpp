#include "tests/support/engine_test.h"

namespace recess {
namespace {

TEST(Rotations, AreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(kDown));
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3f);
}

TEST(Rotations, ReadBackStablyWhenAddedToFrameAfterFrame) {
    Quaternion rope = FromEuler(0, -75, 0);
    for (int frame = 0; frame < 3600; ++frame) rope = FromEuler(ToEuler(rope) + Vector3(0, 0, 7.01f));
    EXPECT_THAT(ToEuler(rope), IsNear({0, 285, 36}, 0.1f));
    EXPECT_THAT(ToEuler(FromEuler(90, 30, 0)), IsNear({90, 30, 0}));
}

TEST(Rotations, AreDefinedForDegenerateDirections) {
    EXPECT_EQ(Unit(Vector3(0)), Vector3(0));
    for (Vector3 direction : {kUp, kDown, kBack, kLeft, Unit(Vector3(1, 2, 3))}) {
        EXPECT_THAT(Facing(direction) * kForward, IsNear(direction));
        EXPECT_THAT(RotationBetween(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_THAT(Facing(kRight, kDown) * kUp, IsNear(kDown));
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
    EXPECT_EQ(Remainder(-1, 4), 3);
}

TEST(Draws, ExcludeTheTopSpreadOverSmallSeedsAndReplayFromACopy) {
    std::map<int, int> firstDraws;
    for (int seed = 0; seed < 900; ++seed) ++firstDraws[Generator(seed).Int(-1, 2)];
    EXPECT_EQ(firstDraws.size(), 3);
    for (int value : {-1, 0, 1}) EXPECT_NEAR(firstDraws[value], 300, 60);

    Generator generator(5);
    EXPECT_EQ(generator.Int(5, 5), 5);
    Generator saved = generator;
    EXPECT_EQ(generator.Float(), saved.Float());
}

}
}
