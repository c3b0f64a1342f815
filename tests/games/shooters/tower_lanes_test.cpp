/*
 * Aims and fires in the tower game, and checks the aim line, the wait between volleys, the towers'
 * floors and the spacing of new rows. The fixture plays 1.2 seconds after each launch before a
 * test begins. Pull leaves the finger down, so a test can look at the aim before its release fires
 * the volley.
 */
#include "games/shooters/lanes/tower_lanes.h"
#include "engine/core/scene.h"
#include "tests/support/play_test.h"

namespace recess::lanes {
namespace {

class TowerLanes : public PlayTest {
protected:
    void SetUp() override {
        Launch("tower-lanes");
        Play(1.2f);
    }

    static GameManager_Wendo& Game() { return *FindInScene<GameManager_Wendo>(); }
    static ControllerManager_Wendo& Zone() { return *FindInScene<ControllerManager_Wendo>(); }

    /// Presses, drags by `offset` and holds there.
    void Pull(Vector2 offset) {
        // The press gets a frame of its own before the slide, so the drag starts from a point the
        // game has seen.
        const Vector2 from{540, 1200};
        m_Hand.Down(from);
        Frames(1);
        Perform(m_Hand.Slide(from + offset, 0.2f));
    }
};

TEST_F(TowerLanes, TheAimLineLooksThroughTheEndLine) {
    Pull({-60, -200});
    ASSERT_TRUE(Game().visualisationLine->IsEnabled());
    EXPECT_GT(Game().visualisationLine->Points[1].z, -11) << "it ends beyond the end line";
    m_Hand.Up();
    Frames(2);
    EXPECT_FALSE(Zone().canShootAndAim);
    EXPECT_FALSE(Game().visualisationLine->IsEnabled());
}

TEST_F(TowerLanes, AnUpwardDragNeitherAimsNorDrawsButStillFires) {
    // Taken before the drag and compared exactly, so even a slight turn of the shooter would fail.
    const Vector3 aim = Game().Shooter->Forward();
    Pull({-100, 300});
    EXPECT_EQ(Game().Shooter->Forward(), aim);
    EXPECT_FALSE(Game().visualisationLine->IsEnabled());
    m_Hand.Up();
    Play(0.3f);
    EXPECT_EQ(FindAllInScene<BehaviourBall_Wendo>().size(), 1u);
}

TEST_F(TowerLanes, TheNextVolleyWaitsForTheBallToComeBackAcrossTheEndLine) {
    Pull({0, -200});
    m_Hand.Up();
    Play(0.6f);
    const auto balls = FindAllInScene<BehaviourBall_Wendo>();
    ASSERT_EQ(balls.size(), 1u) << "one ball a volley";
    EXPECT_TRUE(balls.front()->inGame);
    EXPECT_FALSE(Zone().canShootAndAim);
    ASSERT_TRUE(PlayUntil([] { return Zone().canShootAndAim; }, 30));
    // The wait ends when shooting is allowed again, and at that moment no ball may be left in the
    // scene.
    EXPECT_TRUE(FindAllInScene<BehaviourBall_Wendo>().empty());
}

TEST_F(TowerLanes, ATowerSinksAFloorAHitAndGoesWithItsLast) {
    BehaviourTower_Wendo& tower = *FindInScene<BehaviourTower_Wendo>();
    const Ref<Object> object = tower.Owner();
    const float start = object->Position().y;
    const int floors = tower.currentNbEtage;
    // Each hit must lower the tower by more than half a unit per floor lost. After the last hit
    // the object is gone, so its height is not read; only the reference is tested.
    for (int floor = 0; floor < floors; ++floor) {
        EXPECT_TRUE(object);
        tower.TouchTower();
        Play(0.15f);
        if (floor + 1 < floors) {
            EXPECT_LT(object->Position().y, start - 0.5f * static_cast<float>(floor + 1));
        }
    }
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(TowerLanes, ANewRowRisesWhereTheFieldMadeRoomNeverOnAnother) {
    // Steps 2400 frames one at a time, and lets the automatic player act for half a second before
    // every thirtieth.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        if (frame % 30 == 0) Autoplay(Goal::Play, 0.5f);
        Frames(1);
        const auto towers = FindAllInScene<BehaviourTower_Wendo>();
        for (std::size_t a = 0; a < towers.size(); ++a) {
            for (std::size_t b = a + 1; b < towers.size(); ++b) {
                const Vector3 gap = towers[a]->Owner().Position() - towers[b]->Owner().Position();
                // Height is left out of the distance, since a tower that is still rising or
                // sinking could otherwise hide an overlap on the ground.
                ASSERT_GT(Length(Vector3(gap.x, 0, gap.z)), 0.5f) << "two towers on one spot at frame " << frame;
            }
        }
    }
}

}
}
