/*
 * Tests line drawing and the ring cannon through real presses, and the ring's layout on a small
 * scene built in code. A press starts a line or a shot, hits wear the blocks down, and a ring that
 * has lost its last block is filled again. Calling Hit or Fire directly replaces aiming, so the
 * counts do not depend on where a shot lands.
 */
#include "games/slicing_timing/ring_lines/ring_lines.h"
#include "engine/core/scene.h"
#include "engine/math/scalar.h"
#include "kit/stage.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

TEST_F(PlayTest, ALineKeepsPointsAUnitApartAndAPressAloneMakesNoEdge) {
    Launch("line-drawer");
    Press("play");
    Tap();
    Frames(2);
    const auto single = FindAllInScene<LineManager>();
    ASSERT_FALSE(single.empty());
    EXPECT_EQ(single.back()->points.size(), 1u);
    // A lone point has no neighbour to join, so the collider stays empty until a second one
    // arrives.
    EXPECT_TRUE(single.back()->col2D->Points().empty());

    Drag(Hand::ScreenCentre(), Hand::ScreenCentre() + Vector2(400, 0), 1);
    const LineManager& line = *FindAllInScene<LineManager>().back();
    ASSERT_GE(line.points.size(), 3u);
    // The distance must exceed 1 strictly, since a finger resting or creeping along adds no
    // points.
    for (std::size_t i = 1; i < line.points.size(); ++i) EXPECT_GT(Distance(line.points[i], line.points[i - 1]), 1);
    EXPECT_EQ(line.col2D->Points().size(), line.points.size());
}

TEST_F(PlayTest, TheCannonFiresOnTheFirstPressAfterPlayNotOnPlay) {
    Launch("ring-cannon");
    Press("play");
    Play(0.5f);
    EXPECT_TRUE(FindAllInScene<Zerpo_Projectile>().empty());
    Tap();
    Frames(2);
    EXPECT_EQ(FindAllInScene<Zerpo_Projectile>().size(), 1u);
}

TEST_F(PlayTest, ShotsFlyStraightTakeTheRingApartAndAreClearedAway) {
    Launch("ring-cannon");
    Press("play");
    m_Hand.Down();
    std::size_t most = 0;
    // Eight seconds of holding at 60 frames a second, long enough for firing and clearing to reach
    // a balance.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames();
        most = std::max(most, FindAllInScene<Zerpo_Projectile>().size());
    }
    m_Hand.Up();
    // Four shots a second, each cleared within three seconds.
    EXPECT_GE(most, 8u);
    // Four shots a second that live three seconds make about 12 at once; the bounds leave room for
    // timing on either side.
    EXPECT_LE(most, 14u);

    const auto shots = FindAllInScene<Zerpo_Projectile>();
    // Some projectiles in the scene may not have been fired yet, and those have no flight to
    // protect.
    const auto flying = std::ranges::find_if(shots, [](const auto& shot) { return shot->fired; });
    ASSERT_NE(flying, shots.end());
    Zerpo_Projectile& shot = **flying;
    const Vector3 speed = shot.MoveSpeed;
    // A second Fire on a flying shot must change neither its stored speed nor its body's velocity.
    shot.Fire({5, 0, 0});
    Frames();
    EXPECT_EQ(shot.MoveSpeed, speed);
    EXPECT_EQ(shot.r->Velocity(), speed);

    // Four seconds with the hand up outlasts the life of the last shot.
    Frames(4 * 60);
    EXPECT_TRUE(FindAllInScene<Zerpo_Projectile>().empty());
}

TEST_F(PlayTest, ABlockDropsOutOnItsLastHitAndAFallenRingMakesWayForANewOne) {
    Launch("ring-cannon");
    Press("play");
    const Ref<Zerpo_Pattern> ring = FindAllInScene<Zerpo_Pattern>().front();
    const auto blocks = ring->Owner().FindAllInChildren<Zerpo_Obstacle>();
    ASSERT_EQ(blocks.size(), 12u);
    Zerpo_Obstacle& first = *blocks.front();
    first.Hit();
    first.Hit();
    // A block starts with 3 health, so two hits leave it in the ring and without a body of its
    // own.
    EXPECT_FALSE(first.Owner().Find<Body>());
    EXPECT_TRUE(first.Owner().FindInParents<Zerpo_Pattern>());
    first.Hit();
    EXPECT_TRUE(first.Owner().Find<Body>());
    EXPECT_FALSE(first.Owner().FindInParents<Zerpo_Pattern>());
    first.Hit();
    // Hits on a fallen block still count down, from 0 to -1, but must not drop it a second time.
    EXPECT_EQ(first.HealthPoint, -1);
    Frames(2);
    EXPECT_EQ(ring->Owner().FindAllInChildren<Zerpo_Obstacle>().size(), 11u);

    // Block 0 has already fallen, so the loop starts at 1 and takes down the other 11.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        for (int hit = 0; hit < 3; ++hit) blocks[i]->Hit();
    Frames(3);
    EXPECT_EQ(ring->Owner().FindAllInChildren<Zerpo_Obstacle>().size(), 12u);
    // Fallen blocks are cleared away soon, so they neither shield the ring nor pile up.
    Frames(90);
    // This counts the whole scene, fallen blocks included, so 12 means that only the new ring is
    // left.
    EXPECT_EQ(FindAllInScene<Zerpo_Obstacle>().size(), 12u);
}

TEST_F(PlayTest, TheRingStandsAtItsRadiusRoundTheOriginAtItsAngles) {
    // Eight blocks 45 degrees apart close the ring; 30 degrees apart they cover 210 degrees.
    for (const float angleBetween : {45.f, 30.f}) {
        Ref<Zerpo_Pattern> pattern;
        Launch([&] {
            Object& model = NewTemplate("Block");
            auto& obstacle = model.Add<Zerpo_Obstacle>();
            obstacle.Offset = model.AddChild("Offset");
            // The ring object is put away from the origin on purpose: the blocks must still lie 5
            // from the origin, as the checks below measure in world space.
            pattern = NewObject("Ring").SetPosition({4, 0, 4}).Add<Zerpo_Pattern>();
            pattern->ObstacleModel = obstacle;
            pattern->n = 8;
            pattern->Radius = 5;
            pattern->AngleBetween = angleBetween;
        });
        pattern->SpawnObstacles();
        const auto ring = pattern->Owner().FindAllInChildren<Zerpo_Obstacle>();
        ASSERT_EQ(ring.size(), 8u);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            // Angles run from the z axis towards x. Block 2 at 45 degrees apart stands at 90, so
            // at x 5 and z 0; at 30 apart it stands at 60, near x 4.33 and z 2.5.
            const float degrees = angleBetween * static_cast<float>(i);
            const Vector3 at = ring[i]->Offset->Position();
            EXPECT_NEAR(Length(at), 5, 1e-3f);
            EXPECT_NEAR(at.x, 5 * std::sin(Radians(degrees)), 1e-3f) << degrees;
            EXPECT_NEAR(at.z, 5 * std::cos(Radians(degrees)), 1e-3f) << degrees;
        }
    }
}

}
}
