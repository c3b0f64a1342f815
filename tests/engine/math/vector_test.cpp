/*
 * Checks the vector and rotation helpers and the random generator against results worked out by
 * hand. Rotations are compared by what they do to a direction or by the angles read back, since a
 * quaternion and its negative are the same rotation. The draws use fixed seeds, so their
 * statistical checks give the same result on every run.
 */
#include "tests/support/engine_test.h"

namespace recess {
namespace {

TEST(Rotations, AreLeftHandedAndApplyRollThenPitchThenYaw) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(kDown));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. In the
    // opposite order the result would be left.
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3f);
}

TEST(Rotations, ReadBackStablyWhenAddedToFrameAfterFrame) {
    Quaternion rope = FromEuler(0, -75, 0);
    // Reads the angles and builds the rotation anew on each pass, so a small error or a flip to
    // another set of angles would build up. The roll is 3600 * 7.01 = 25236 degrees, which is 70
    // turns and 36.
    for (int frame = 0; frame < 3600; ++frame) rope = FromEuler(ToEuler(rope) + Vector3(0, 0, 7.01f));
    EXPECT_THAT(ToEuler(rope), IsNear({0, 285, 36}, 0.1f));
    // Looking straight down, yaw and roll turn about the same axis; the reading keeps the yaw and
    // leaves the roll at 0.
    EXPECT_THAT(ToEuler(FromEuler(90, 30, 0)), IsNear({90, 30, 0}));
}

TEST(Rotations, AreDefinedForDegenerateDirections) {
    EXPECT_EQ(Unit(Vector3(0)), Vector3(0));
    // Up and down are parallel to the default up direction, and opposite directions have no single
    // axis between them, so both helpers need a fallback here.
    for (Vector3 direction : {kUp, kDown, kBack, kLeft, Unit(Vector3(1, 2, 3))}) {
        EXPECT_THAT(Facing(direction) * kForward, IsNear(direction));
        EXPECT_THAT(RotationBetween(direction, -direction) * direction, IsNear(-direction));
    }
    EXPECT_THAT(Facing(kRight, kDown) * kUp, IsNear(kDown));
}

TEST(Rotations, TurnTowardsByAtMostTheStepTheShortWayAndArrive) {
    const Quaternion ahead = FromEuler(0, 350, 0), right = FromEuler(0, 10, 0);
    // From 350 to 10 is 20 degrees across zero, so a step of 5 reaches 355 and not 345.
    EXPECT_THAT(ToEuler(RotateTowards(ahead, right, 5)), IsNear({0, 355, 0}));
    EXPECT_NEAR(Angle(RotateTowards(ahead, right, 20), right), 0, 1e-3f);
    // The negated quaternion is the same rotation, but blending towards it without a sign check
    // would go the long way.
    EXPECT_THAT(ToEuler(RotateTowards(ahead, -right, 5)), IsNear({0, 355, 0}));

    const Quaternion quarter = FromEuler(0, 90, 0);
    for (float t : {0.f, 0.25f, 0.5f, 1.f})
        EXPECT_NEAR(Angle(kNoRotation, Slerp(kNoRotation, quarter, t)), 90 * t, 1e-3f);
    EXPECT_THAT(ToEuler(Lerp(kNoRotation, -quarter, 0.5f)), IsNear({0, 45, 0}));
    EXPECT_NEAR(glm::length(Lerp(kNoRotation, quarter, 0.3f)), 1, 1e-6f);
    // Factors outside 0 to 1 are clamped: 2 gives the end and -1 the start.
    EXPECT_NEAR(Angle(Lerp(kNoRotation, quarter, 2), quarter), 0, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(kNoRotation, quarter, -1), kNoRotation), 0, 1e-3f);

    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kDown), -90, 1e-3f);
    EXPECT_EQ(SignedAngle(Vector3(0), kRight, kUp), 0);
}

TEST(Moves, GoTowardsATargetByAtMostTheStepAndLandOnIt) {
    // The target is 5 away, so a step of 2 covers two fifths of (3, 4).
    EXPECT_THAT(MoveTowards(Vector3(0), {3, 4, 0}, 2), IsNear({1.2f, 1.6f, 0}));
    EXPECT_EQ(MoveTowards(Vector3(0), {3, 4, 0}, 5), Vector3(3, 4, 0));
    // Already at the target, the distance is zero and must not be divided by.
    EXPECT_EQ(MoveTowards(Vector3(1), Vector3(1), 0), Vector3(1));
    EXPECT_EQ(MoveTowards(1, 3, 5), 3);
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e30, INT32_MAX}, {NAN, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
    // The % operator would give -1; this result takes the sign of the divisor.
    EXPECT_EQ(Remainder(-1, 4), 3);
}

TEST(Draws, ExcludeTheTopSpreadOverSmallSeedsAndReplayFromACopy) {
    std::map<int, int> firstDraws;
    // Takes one draw from each of 900 neighbouring seeds, which would cluster if the seed were not
    // mixed well. Three values share them, about 300 each.
    for (int seed = 0; seed < 900; ++seed) ++firstDraws[Generator(seed).Int(-1, 2)];
    EXPECT_EQ(firstDraws.size(), 3);
    for (int value : {-1, 0, 1}) EXPECT_NEAR(firstDraws[value], 300, 60);

    Generator generator(5);
    EXPECT_EQ(generator.Int(5, 5), 5);
    // The copy has its own state, so both draw the same next number without disturbing each other.
    Generator saved = generator;
    EXPECT_EQ(generator.Float(), saved.Float());
}

}
}

namespace recess {
namespace {

TEST(Draws, SpreadPointsEvenlyInAndOnTheUnitSphereAndCircle) {
    constexpr int kDraws = 4000;
    Generator generator(11);
    int innerBall = 0, innerDisc = 0;
    Vector3 onBall(0), onRim(0);
    for (int i = 0; i < kDraws; ++i) {
        const Vector3 surface = generator.OnUnitSphere(), inside = generator.InUnitSphere();
        const Vector2 rim = generator.OnUnitCircle(), disc = generator.InUnitCircle();
        // Stops at the first bad point instead of reporting thousands.
        ASSERT_NEAR(Length(surface), 1, 1e-5f);
        ASSERT_NEAR(Length(rim), 1, 1e-5f);
        ASSERT_LE(Length(inside), 1 + 1e-5f);
        ASSERT_LE(Length(disc), 1 + 1e-5f);
        onBall += surface;
        onRim += Vector3(rim, 0);
        innerBall += Length(inside) < 0.5f;
        innerDisc += Length(disc) < 0.5f;
    }
    // Evenly spread, the inner half radius holds an eighth of the ball and a quarter of the disc.
    EXPECT_NEAR(float(innerBall) / kDraws, 1 / 8.f, 0.02f);
    EXPECT_NEAR(float(innerDisc) / kDraws, 1 / 4.f, 0.02f);
    // Points spread evenly cancel out, so a mean away from the origin would reveal a favoured
    // side.
    EXPECT_THAT(onBall / float(kDraws), IsNear(Vector3(0), 0.05f));
    EXPECT_THAT(onRim / float(kDraws), IsNear(Vector3(0), 0.05f));
}

TEST(Draws, ForLooksComeFromAStreamThatLeavesTheRulesAlone) {
    // Must be a copy: a reference would follow the stream and compare it with itself.
    const Generator before = Random();
    for (int i = 0; i < 10; ++i) EffectsRandom().OnUnitSphere();
    EXPECT_EQ(Random().State(), before.State());
    Random().InUnitSphere();
    EXPECT_NE(Random().State(), before.State());
}

}
}
