/*
 * Lays curves through points and reads them back by distance, by ratio of the length and by
 * nearest place. Spline holds the points, and SplineMeasure on the same object answers in world
 * space, so the object's pose takes part in the results. Further tests draw a curve with a line
 * renderer, follow a moving object, and make sure that curves without length give usable answers.
 */
#include "engine/spline/spline.h"

#include "engine/render/line_renderer.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

class Splines : public EngineTest {
protected:
    void SetUp() override {
        Start();
        m_Curve = NewObject("Curve").Add<Spline>();
        m_Measure = m_Curve->Owner().Add<SplineMeasure>();
    }

    Ref<Spline> m_Curve;
    Ref<SplineMeasure> m_Measure;
};

TEST_F(Splines, GoesByDistanceAndClampsAtItsEnds) {
    // Two straight legs of 4 and 6. Ratio 0.7 is distance 7, which lies 3 along the second leg.
    m_Curve->AddPoint({0, 0, 0}).AddPoint({4, 0, 0}).AddPoint({4, 0, 6});
    EXPECT_EQ(m_Measure->Length(), 10) << "games step along a curve while the distance is below its length";
    EXPECT_THAT(m_Measure->PositionAt(1), IsNear({1, 0, 0}));
    EXPECT_THAT(m_Measure->PositionAtRatio(0.7f), IsNear({4, 0, 3}));
    EXPECT_THAT(m_Measure->PositionAt(-5), IsNear({0, 0, 0}));
    EXPECT_THAT(m_Measure->PositionAt(99), IsNear({4, 0, 6}));
    EXPECT_THAT(m_Measure->TangentAt(0), IsNear(kRight));
    EXPECT_THAT(m_Measure->TangentAt(10), IsNear(kForward));
    // The nearest place is (4, 0, 2), past the whole first leg and 2 into the second: 4 + 2 = 6.
    EXPECT_NEAR(m_Measure->ClosestDistance({9, 1, 2}), 6, 1e-3);
}

TEST_F(Splines, ALineLaidAtRatiosOfItsPointCountStopsShortOfTheEnd) {
    m_Curve->Owner().SetPosition({0, 1, 0});
    m_Curve->AddPoint({0, 0, 0}).AddPoint({0, 0, 4}).AddPoint({0, 0, 8}).AddPoint({4, 0, 8});
    ASSERT_EQ(m_Curve->PointCount(), 4);
    EXPECT_THAT(m_Curve->PointPosition(2), IsNear({0, 1, 8}));
    EXPECT_THAT(m_Curve->PointPosition(9), IsNear({4, 1, 8})) << "clamped";

    auto& line = m_Curve->Owner().Add<LineRenderer>();
    line.SetPointCount(m_Curve->PointCount());
    for (int i = 0; i < line.PointCount(); ++i) {
        // Dividing by the count and not by one less means that the last ratio is 3 / 4. Of a
        // length of 12 that is 9, so the line ends 1 into the last leg, at (1, 1, 8).
        line.SetPoint(i, m_Measure->PositionAtRatio(static_cast<float>(i) / static_cast<float>(line.PointCount())));
    }
    EXPECT_THAT(line.Points.back(), IsNear({1, 1, 8}, 0.01f));
    EXPECT_THAT(line.Points[2], IsNear({0, 1, 6}, 0.01f));
}

TEST_F(Splines, SmoothClosedPointsMakeARoundLoop) {
    std::vector<Vector3> points;
    // Twelve points, 30 degrees apart, on a circle of radius 5.
    for (float degrees = 0; degrees < 360; degrees += 30) points.emplace_back(Rotated({5, 0}, degrees), 0);
    m_Curve->Closed = true;
    m_Curve->SetSmoothPoints(points);
    // Straight sides between the points would come to about 31.06 and the circle to 31.42, so the
    // tolerance tells a smooth loop from a polygon.
    EXPECT_NEAR(m_Measure->Length(), 10 * kPi, 0.05f);
    // Ratio 0.875 is 315 degrees, midway between the points at 300 and 330, where a curve that is
    // not round would show it most.
    EXPECT_THAT(m_Measure->PositionAtRatio(0.875f), IsNear(Vector3(Rotated({5, 0}, 315), 0), 0.01f));
    EXPECT_THAT(m_Measure->TangentAtRatio(0.25f), IsNear(kLeft, 0.01f));
}

TEST_F(Splines, WorldPointsAndHandlesAllowForTheObjectsPose) {
    m_Curve->Owner().SetPosition({1, 2, 3}).SetEuler({0, 90, 0}).SetLocalScale(2);
    // The world point is 10 away from the object, which is 5 in its own space at scale 2. Both the
    // point and its handle must come back in world space unchanged.
    m_Curve->AddPoint({0, 0, 0}).AddWorldPoint({1, 2, 13}, kRight);
    EXPECT_THAT(m_Curve->LastPointPosition(), IsNear({1, 2, 13}));
    EXPECT_THAT(m_Measure->TangentAtRatio(1), IsNear(kRight));
}

TEST_F(Splines, MeasureAndLineFollowAnObjectAndACopyFollowsItsOwn) {
    Object& owner = m_Curve->Owner();
    Object& ball = owner.AddChild("Ball");
    m_Curve->AddPoint({0, 0, 0}).AddFollowingPoint(ball);
    const auto& line = owner.Add<LineRenderer>();
    owner.Add<SplineLine>();
    const SplineMeasure& copy = Copy(*m_Measure);

    for (const float drop : {4.f, 2.f}) {
        ball.SetPosition({0, -drop, 0});
        // Read before a frame has passed: the measure notices the moved ball at once, while the
        // line is checked only after Frames().
        EXPECT_FLOAT_EQ(m_Measure->Length(), drop);
        Frames();
        EXPECT_THAT(line.Points.back(), IsNear({0, -drop, 0}));
    }
    // Copied while the ball was still at the start of the curve; moving the original's ball must
    // not stretch the copy.
    EXPECT_EQ(copy.Length(), 0);
}

TEST_F(Splines, ACurveWithoutLengthStaysAtItsPlace) {
    m_Curve->Owner().SetPosition({1, 2, 3});
    // The point is added at the end of the round, so the checks see none, one and two points in
    // the same place. A direction worked out by dividing by the length would not be a number here.
    for (int points = 0; points < 3; ++points) {
        EXPECT_THAT(m_Measure->PositionAtRatio(0.5f), IsNear({1, 2, 3}));
        EXPECT_THAT(m_Measure->TangentAt(1), IsNear({0, 0, 0}));
        EXPECT_EQ(m_Measure->ClosestDistance({9, 9, 9}), 0);
        m_Curve->AddPoint({0, 0, 0});
    }
}

}
}
