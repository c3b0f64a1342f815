/*
 * Plays the cable swing scene through the PlayTest harness, partly as a player would, with a held
 * or released hand, presses and autoplay, and partly by writing positions, velocities and calls
 * straight into the live objects. A stored level and a seed take effect at launch, so tests set
 * them first and then call Launch. Afterwards they let game time run with Play, Frames or
 * PlayUntil and read the result from the rider, the spawner, the shown panels or the stored level.
 */
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/ui/slider.h"
#include "framework/flow/game_manager.h"
#include "games/slicing_timing/cable_swing/breakable.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "games/slicing_timing/cable_swing/spawn_manager.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::ElementsAre;

class CableSwing : public PlayTest {
protected:
    Jovra_PlayerControlHinge& Player() { return *Jovra_PlayerControlHinge::Instance; }

    // Leaves the run under way with the hand up, so a test can begin its own hold from a known
    // state. The single frame after the release lets the game notice it before the test goes on.
    void StartAt(int level) {
        Store("LM_CurrentLevel", level);
        Launch("cable-swing");
        // The first touch starts the level; its cable is let go at once.
        m_Hand.Down();
        Play(0.3f);
        m_Hand.Up();
        Frames(1);
    }

    // Compared as a whole list before and after, so one further event of any name shows as a
    // difference.
    std::vector<std::string> Failures() { return EventNames("attribution"); }
};

TEST_F(CableSwing, WinsFiveLevelsInARowWithHumanTiming) {
    Launch("cable-swing");
    for (int level = 1; level <= 5; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 120, 0.08f), Outcome::Won) << "level " << level;
        Play(1);
        Press("next");
    }
    // Each win raises the stored level by one, so five wins from level 1 leave 6.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 6);
}

TEST_F(CableSwing, EnemyBlocksAppearFromTheThirdLevel) {
    for (const auto& [level, enemies] : {std::pair{1, false}, {2, false}, {3, true}}) {
        Store("LM_CurrentLevel", level);
        Launch("cable-swing");
        Frames(2);
        int active = 0;
        // Each match adds 0 or 1. Enemy blocks that exist but are switched off do not count, so
        // only what the player can meet decides.
        for (const Ref<Jovra_Breakable>& block : FindAllInScene<Jovra_Breakable>())
            active += block->IsEnemy && block->Owner().IsActive();
        EXPECT_EQ(active > 0, enemies) << "level " << level;
    }
}

// From the third level on, enemy blocks stand in the tunnel, but never so near the start that a rider who has not yet
// touched meets them in the first two seconds.
TEST_F(CableSwing, TheFirstEnemiesLeaveTimeToFindTheSwing) {
    // The layout depends on the seed, so eight of them are tried; one lucky layout would prove
    // little.
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        m_Options.Seed = seed;
        Store("LM_CurrentLevel", 3);
        Launch("cable-swing");
        Press("play");
        Play(2);
        EXPECT_EQ(GameManager::Instance->CurrentGameState, GameState::IN_GAME) << "seed " << seed;
    }
}

TEST_F(CableSwing, TheFirstOutcomeDecides) {
    StartAt(3);
    ASSERT_EQ(Autoplay(Goal::Lose), Outcome::Lost);
    const auto lost = Failures();
    Player().Die();
    // After dying again the rider is also set down at the end section, so a late win would show as
    // another panel or as a raised stored level.
    Player().Owner().SetPosition(Jovra_SpawnManager::Instance()->EndSection->Position() + Vector3(0, 6, 1));
    Play(0.5f);
    EXPECT_EQ(Failures(), lost) << "a second crash reports nothing";
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 3);

    StartAt(1);
    ASSERT_EQ(Autoplay(Goal::Win), Outcome::Won);
    Player().Die();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS"));
}

TEST_F(CableSwing, TheGroundAlwaysBouncesTheRiderUpAndForward) {
    // Each pair is the forward speed before the bounce and after it: 12 is fast enough and is
    // kept, 4 is raised to 10.
    for (const auto& [forward, expected] : {std::pair{12.f, 12.f}, {4.f, 10.f}}) {
        StartAt(1);
        Body& body = *Player().r;
        body.Owner().SetPosition({0, 1.2f, 3});
        body.SetVelocity({0, -3, forward});
        // The rider starts out falling at 3, so an upward speed above 5 can only come from the
        // bounce. Gravity may already have taken a little of the 15 when it is read, hence the
        // wide margin there and the narrow one for the forward speed.
        ASSERT_TRUE(PlayUntil([&] { return body.Velocity().y > 5; }, 1));
        EXPECT_NEAR(body.Velocity().y, 15, 1) << forward;
        EXPECT_NEAR(body.Velocity().z, expected, 0.01f) << forward;
    }
}

TEST_F(CableSwing, QuickTapsNeverLeaveTheRiderRollingOnTheGround) {
    // Tapped this quickly, a cable once let go on the ground while the rider rolled on, and the rider rolled
    // against fallen blocks and lay there, with nothing left to lift it.
    Launch("cable-swing");
    Press("play");
    Play(0.5f);
    // With this seed the stall came near 160 into the track.
    float highest = 0;
    // Sixty rounds of 0.6 seconds give about 36 seconds of play, and the farthest point reached is
    // what counts, so a run that ends early still passes if it got beyond 200.
    for (int tap = 0; tap < 60 && !Player().HasEnded(); ++tap) {
        m_Hand.Down();
        Frames(1);
        Play(0.3f);
        m_Hand.Up();
        Frames(1);
        Play(0.3f);
        highest = std::max(highest, Player().Owner().Position().z);
    }
    EXPECT_GT(highest, 200);
}

TEST_F(CableSwing, ASwingPullsTheRiderForwardAndAReleaseLetsItFly) {
    StartAt(1);
    m_Hand.Down();
    Play(0.25f);
    EXPECT_TRUE(Player().CableActive);
    // Measured only once the cable holds, so the distance gained is the pull of the swing and not
    // the approach to it.
    const float start = Player().Owner().Position().z;
    Play(0.5f);
    EXPECT_GT(Player().Owner().Position().z, start + 3);
    m_Hand.Up();
    Frames(2);
    EXPECT_FALSE(Player().CableActive);
    EXPECT_FALSE(Player().CableLine->Owner().IsActive());
}

TEST_F(CableSwing, ANormalBlockScoresOnceAndBursts) {
    StartAt(1);
    Jovra_Breakable* hit = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            if (!m_Hand.IsDown()) m_Hand.Down();
            // The hand stays down while waiting, so the rider swings on until it touches a block
            // and that block is primed.
            for (const Ref<Jovra_Breakable>& block : FindAllInScene<Jovra_Breakable>()) {
                if (block->Primed) hit = block.Get();
            }
            return hit != nullptr;
        },
        20));
    Play(0.4f);
    EXPECT_TRUE(hit->Destroyed);
    EXPECT_FALSE(hit->m_SelfCollider->IsEnabled());
    const int score = GameManager::Instance->CurrentScore();
    // The score is read after the burst, so priming the same block again must leave it unchanged.
    hit->Prime();
    EXPECT_EQ(GameManager::Instance->CurrentScore(), score);
}

TEST_F(CableSwing, TheSliderRunsToTenPastTheTrackAndTheEndSectionFollowsTheLastGap) {
    StartAt(1);
    const Jovra_SpawnManager& spawner = *Jovra_SpawnManager::Instance();
    // The last gap may carry obstacleLength beyond LevelLength, which is why the end section is
    // placed from obstacleLength while the slider keeps a fixed maximum.
    EXPECT_GE(spawner.obstacleLength, spawner.LevelLength);
    EXPECT_FLOAT_EQ(spawner.EndSection->Position().z, spawner.obstacleLength + 10);
    const Ref<Slider> slider = FindInScene<Jovra_LevelProgressDisplayer>()->Owner().Find<Slider>();
    EXPECT_FLOAT_EQ(slider->Max(), 510);
}

}
}
