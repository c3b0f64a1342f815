/*
 * Checks tracks that grow out of curve pieces, and the repeaters that set copies or particles
 * along a curve or in a grid. A track is asked for a distance and generates pieces until it covers
 * it; the tests compare the place, the number of pieces and the logged errors. Repeaters are
 * configured field by field, and a call with something missing logs an error instead of cloning.
 * Objects along a curve need a measure component on it, since spacing goes by distance.
 */
#include "engine/particles/particle_system.h"
#include "framework/curves/curve_manager.h"
#include "framework/curves/repeaters.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class Curves : public FrameworkTest {
protected:
    static Spline& Straight(Vector3 end) { return Make<Spline>().AddPoint(Vector3(0)).AddPoint(end); }

    CurveManager& BeginTrack(std::initializer_list<Vector3> pieces) {
        LaunchEmpty();
        auto& track = Make<CurveManager>();
        for (const Vector3& end : pieces) {
            // The templates are inactive and stand at x = 50, so a piece that kept its template's
            // place would show up in the expected positions.
            track.AvailableCurves.emplace_back(Straight(end))->Owner().SetPosition({50, 0, 0}).SetActive(false);
        }
        return track;
    }

    static std::vector<Vector3> Places(const std::vector<Ref<Object>>& objects) {
        std::vector<Vector3> places;
        for (const auto& object : objects) places.push_back(object->Position());
        return places;
    }
};

TEST_F(Curves, ATrackKeepsOnePieceAheadOfEveryQuery) {
    CurveManager& track = BeginTrack({kForward * 10.f});
    EXPECT_THAT(track.CalcPositionByDistance(0), IsNear({0, 0, 0}));
    // The first piece covers distance 0 and the second is the one kept ahead.
    EXPECT_EQ(track.GeneratedCurves.size(), 2u);
    EXPECT_THAT(track.CalcTangentByDistance(track.GeneratedCurveDistances[0]), IsNear(kForward));
    EXPECT_EQ(track.CalcTangentByDistance(15), Vector3(0));
    EXPECT_THAT(Errors(), IsEmpty());

    EXPECT_THAT(track.CalcPositionByDistance(25), IsNear({0, 0, 25}, 0.01f));
    // Distance 25 lies in the third piece of 10, and the fourth is again one ahead. The error
    // names the 20 covered before growing, but the query is still answered.
    EXPECT_EQ(track.GeneratedCurves.size(), 4u);
    EXPECT_THAT(Errors(), ElementsAre("d : 25 is out of current curve distance : 20"));

    track.ClearGenerated();
    // The cleared pieces are counted after a frame has run; the next query then builds the track
    // again from its start.
    Frames();
    EXPECT_EQ(track.Owner().ChildCount(), 0);
    EXPECT_THAT(track.CalcPositionByDistance(3), IsNear({0, 0, 3}, 0.01f));
}

TEST_F(Curves, ATrackIsTheSameWhateverTheSeedOfTheRun) {
    const Vector3 first = BeginTrack({kForward, kRight, kUp}).CalcPositionByDistance(30);
    // The seed has to change before BeginTrack(), which launches the run. With three directions to
    // choose from, a choice that followed the seed would lead elsewhere after 30 units.
    m_Options.Seed = 99;
    EXPECT_EQ(BeginTrack({kForward, kRight, kUp}).CalcPositionByDistance(30), first);
}

TEST_F(Curves, ATrackGivesUpOnADistanceThatItCannotReach) {
    const auto givesUp = [](CurveManager& track, float distance) {
        // Even a hopeless query must return finite numbers, as callers place objects with them.
        EXPECT_TRUE(IsFinite(track.CalcPositionByDistance(distance)));
        EXPECT_THAT(Errors(), Contains(testing::StartsWith("The track cannot reach distance")));
        return track.GeneratedCurves.size();
    };
    // No pieces, a piece without length, infinity and NaN are refused before anything is
    // generated. The finite 1e30 is different: some pieces are made before the track gives up.
    EXPECT_EQ(givesUp(BeginTrack({}), 1), 0u);
    EXPECT_EQ(givesUp(BeginTrack({Vector3(0)}), 1), 0u);
    EXPECT_EQ(givesUp(BeginTrack({kForward}), kInfinity), 0u);
    EXPECT_EQ(givesUp(BeginTrack({kForward}), std::nanf("")), 0u);
    EXPECT_GT(givesUp(BeginTrack({kForward}), 1e30f), 0u);
}

TEST_F(Curves, AutomaticPointsStepForwardToEitherSide) {
    CurveManager& track = BeginTrack({});
    track.AutoGeneratePoint();
    EXPECT_THAT(Errors(), ElementsAre("No curve to add point to : "));
    track.Generated = Straight(kForward);
    track.MaxAmplitude = {2, 0, 4};
    std::set<float> sides;
    for (int i = 0; i < 20; ++i) {
        const Vector3 last = track.Generated->LastPointPosition();
        track.AutoGeneratePoint();
        const Vector3 step = track.Generated->LastPointPosition() - last;
        // The outgoing handle is half the step, so z is 4 / 2 = 2 and x takes the sign of the side
        // chosen.
        EXPECT_THAT(track.Generated->Points.back().HandleOut, IsNear({step.x / 2, 0, 2}));
        sides.insert(step.x);
    }
    // The set keeps each distinct step once and in order, so 20 points must have used both sides
    // and no other width.
    EXPECT_THAT(sides, ElementsAre(-2, 2));
}

TEST_F(Curves, ARepeaterNamesWhatItLacksAndThenLinesItsCopiesUp) {
    LaunchEmpty();
    auto& repeater = Make<GameObjectRepeaterCurve>();
    repeater.CloneParent = NewObject("Posts");
    repeater.lookAtCurve = true;
    repeater.DistanceBetweenClones = 0;
    // Everything is missing at first, yet each call logs one error, so the four messages show the
    // order of the checks: target, curve, spacing, measure.
    repeater.CloneTarget();
    repeater.Target = NewObject("Post").SetActive(false);
    repeater.CloneTarget();
    repeater.CurveToFollow = Straight(kRight * 10.f);
    repeater.CloneTarget();
    repeater.DistanceBetweenClones = 3;
    repeater.CloneTarget();
    EXPECT_THAT(Errors(), ElementsAre("Must Specify Target", "Must Specify Curve", "Distance between must be positive",
                                      "You must add Math Component to the Curve"));

    repeater.CurveToFollow->Owner().Add<SplineMeasure>();
    repeater.CloneTarget();
    repeater.RemoveRope();
    // A frame runs between removing the first copies and Init(), which fills the list again.
    Frames();
    repeater.Init();
    // On a curve of 10 the first copy stands one spacing from the start, and a fourth at 12 would
    // be past the end.
    EXPECT_THAT(Places(repeater.listObj),
                ElementsAre(IsNear({3, 0, 0}, 0.02f), IsNear({6, 0, 0}, 0.02f), IsNear({9, 0, 0}, 0.02f)));
    EXPECT_THAT(repeater.listObj[0]->Forward(), IsNear(kRight));
    repeater.CleanTarget();
    repeater.RemoveRope();
    EXPECT_EQ(repeater.CloneParent->ChildCount(), 0);
}

TEST_F(Curves, ParticlesPuffAlongACurveUnlessTheirSpacingIsZero) {
    LaunchEmpty();
    auto& particles = Make<ParticleSystem>();
    auto& puffer = particles.Owner().Add<CurveFollowParticleSystem>();
    puffer.CurveToFollow = Straight(kRight * 2.5f);
    puffer.CurveToFollow->Owner().Add<SplineMeasure>();
    puffer.ParticlePerStep = 2;
    Play(0.25f);
    puffer.DistanceBetweenSteps = 0;
    Play(0.1f);
    // Twelve particles are six puffs of two. This is an ASSERT because back() below needs at least
    // one particle.
    ASSERT_EQ(particles.ParticleCount(), 12);
    EXPECT_THAT(particles.Particles().back().Position, IsNear({2, 0, 0}, 0.02f));
    EXPECT_THAT(Errors(), ElementsAre("Distance between must be positive"));
}

TEST_F(Curves, AGridRoundsItsCountsUp) {
    LaunchEmpty();
    auto& grid = Make<GameObjectRepeater>();
    grid.Target = NewObject("Brick");
    // A count under 1 is refused, not rounded up, and that call leaves no children behind.
    grid.CloneCount = {2, 0.5f, 1};
    grid.CloneTarget();
    EXPECT_THAT(Errors(), ElementsAre("Clone count must be at least 1 in X,Y,Z"));
    grid.CloneCount.y = 1.5f;
    grid.DistanceBetweenClones = {3, 5, 7};
    grid.CloneTarget();
    // The y count of 1.5 becomes 2, giving 2 * 2 * 1 = 4 copies. The y index runs fastest, and the
    // z spacing of 7 has no effect with one layer.
    EXPECT_THAT(Places(grid.Owner().Children()),
                ElementsAre(Vector3(0), Vector3(0, 5, 0), Vector3(3, 0, 0), Vector3(3, 5, 0)));
}

}
}
