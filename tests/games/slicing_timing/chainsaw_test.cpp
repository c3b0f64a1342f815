/*
 * Plays the chainsaw game in its three scenes, where the saw hops on a tap, hops after a charge,
 * or drives on while held. Most tests begin with Start, which passes the title and waits until the
 * saw rests, and then act through the hand or set the saw's island and position directly to reach
 * a late situation quickly. Results are read from the controller, the islands' stumps, the slicer
 * and the spawners, all reached through singletons of the running scene. Time matters throughout:
 * charging changes the time scale, so some waits are measured in scaled and others in unscaled
 * seconds.
 */
#include "games/slicing_timing/chainsaw/chainsaw.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "games/slicing_timing/chainsaw/rising_post.h"
#include "tests/support/play_test.h"

namespace recess::slicing_timing {
namespace {

using testing::Contains;

class Chainsaw : public PlayTest {
protected:
    PlayerChainSawController& Saw() { return *PlayerChainSawController::Instance; }

    /// Past the title, ready to go, with the posts taken away unless they are wanted.
    void Start(std::string_view scene, bool posts = false) {
        Launch(scene);
        Press("play");
        if (!posts) {
            for (const Ref<RisingPost>& post : FindAllInScene<RisingPost>()) DestroyNow(post->Owner());
        }
        // ASSERT returns without a value, so it can stand here only because Start is void; Charge
        // returns the scale and therefore uses EXPECT.
        ASSERT_TRUE(PlayUntil([&] { return !Saw().isMoving; }, 1));
    }

    Object& Island(int id) { return *Saw().allIslands[static_cast<std::size_t>(id)]; }
    // The stump is the island's first child and the part that sinks; the island itself stays and
    // keeps giving its position.
    Object& Stump(int id) { return Island(id).Child(0); }
    float Z() { return Saw().Owner().Position().z; }

    /// Holds for `seconds` of the game's scaled time, and answers the time scale just before the release.
    float Charge(float seconds) {
        m_Hand.Down();
        Frames(1);
        EXPECT_TRUE(Saw().ghost->IsActiveSelf()) << "the ghost shows where the hop would land";
        EXPECT_TRUE(PlayUntil([&] { return Saw().chargingChainsaw >= seconds; }, 5));
        // Read before the hand goes up, because the release sets a time scale of its own.
        const float scale = Time::Scale();
        m_Hand.Up();
        Frames(1);
        return scale;
    }
};

TEST_F(Chainsaw, WinsFiveLevelsInARowInEachModeWithHumanTiming) {
    for (const char* scene : {"chainsaw-tap", "chainsaw-charge", "chainsaw-hold"}) {
        // Each mode must start again from level 1, or the stored level would run on past 6 in the
        // second scene.
        ForgetProgress();
        Launch(scene);
        for (int level = 1; level <= 5; ++level) {
            ASSERT_EQ(Autoplay(Goal::Win, 120, 0.1f), Outcome::Won) << scene << ", level " << level;
            Play(1);
            Tap();
            Frames(2);
        }
        EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 6) << scene;
    }
}

TEST_F(Chainsaw, EachTapHopsOneIslandAtASpeedOfItsDistanceAndSinksTheStumpsLeftBehind) {
    Start("chainsaw-tap");
    // A hop takes 0.05 seconds for each unit of distance, so islands 6 apart would take 0.3
    // seconds.
    const float distance = Island(1).Position().z - Island(0).Position().z;
    const float start = Time::Now();
    Tap();
    EXPECT_TRUE(Saw().isMoving);
    // Sent while the saw is in the air; if it were queued or obeyed, the saw would end on island 2
    // instead of 1.
    Tap();
    ASSERT_TRUE(PlayUntil([&] { return !Saw().isMoving; }, 2));
    EXPECT_NEAR(Time::Now() - start, 0.05f * distance, 0.06f);
    EXPECT_EQ(Saw().currentIslandID, 1) << "a tap during a hop does nothing";
    EXPECT_FLOAT_EQ(Z(), Island(1).Position().z);
    // Time for the stumps to sink. In this mode the island left behind goes as well as the one
    // landed on, unlike after a short charge.
    Play(1.1f);
    EXPECT_FALSE(Stump(0).IsActiveSelf());
    EXPECT_FALSE(Stump(1).IsActiveSelf());
    EXPECT_TRUE(Stump(2).IsActiveSelf());
}

// Past the finish there is no island to read: a tap on the last one, where the finish was taken away, does nothing.
TEST_F(Chainsaw, ATapOnTheLastIslandIsIgnored) {
    Start("chainsaw-tap");
    DestroyNow(FindByTag("Finish"));
    const int last = Saw().LastIsland();
    // The id and the position are set together, so that the controller's idea of where it stands
    // agrees with where the saw is.
    Saw().currentIslandID = last;
    Saw().Owner().SetPosition(Island(last).Position());
    Frames(2);
    Tap();
    Play(0.5f);
    EXPECT_EQ(Saw().currentIslandID, last);
    EXPECT_FALSE(Saw().pressed);
    EXPECT_FALSE(Saw().isMoving);
}

TEST_F(Chainsaw, AChargeHopsOneIslandOrAfterASecondTwoInSlowMotion) {
    // One charge and what should come of it: Held is in scaled seconds, as chargingChainsaw counts
    // them, Island is the id landed on, and Seconds is the length of the hop in unscaled time.
    struct Case {
        float Held;
        int Island;
        float Seconds;
        float ScaleWhileHeld;
    };
    // A charge of 0.6 stays below one second, so time runs normally and the hop reaches island 1.
    // A charge of 1.2 passes it, so time is halved while the hand is still down and the hop
    // reaches island 2.
    for (const Case& c : {Case{0.6f, 1, 1.4f, 1}, Case{1.2f, 2, 1, 0.5f}}) {
        Start("chainsaw-charge");
        EXPECT_FLOAT_EQ(Charge(c.Held), c.ScaleWhileHeld) << c.Held;
        EXPECT_FLOAT_EQ(Time::Scale(), 0.6f);
        EXPECT_FALSE(Saw().ghost->IsActiveSelf());
        // The hop runs at a scale of 0.6, so the scaled clock would show only 0.84 for a hop of
        // 1.4 real seconds.
        const float start = Time::Unscaled();
        // The comparison is exact, so the hop must finish on the island's own position and not
        // merely near it.
        ASSERT_TRUE(PlayUntil([&] { return Z() == Island(c.Island).Position().z; }, 3)) << c.Held;
        EXPECT_NEAR(Time::Unscaled() - start, c.Seconds, 0.05f) << c.Held;
        Frames(1);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Saw().currentIslandID, c.Island);
        Play(1.3f);
        // What is landed on or hopped over sinks; a short charge leaves the island it leaves standing.
        for (int island = 0; island <= c.Island + 1; ++island) {
            // For a landing on island 2, islands 1 and 2 have sunk while 0 and 3 still stand. The
            // check below wants active and sunk to differ, which covers both cases at once.
            const bool sunk = island >= 1 && island <= c.Island;
            EXPECT_NE(Stump(island).IsActiveSelf(), sunk) << "island " << island << ", " << c.Held;
        }
        EXPECT_FALSE(Saw().isMoving);
    }
}

TEST_F(Chainsaw, WhatItMeetsIsCutInTwoCappedHalvesThatFallApartAndGoOnceOutOfSight) {
    Start("chainsaw-tap");
    const Ref<Object> obstacle = Island(1).FindChild("Block")->Child(1);
    ASSERT_TRUE(obstacle->HasTag("Enemy"));
    Tap();
    ASSERT_TRUE(PlayUntil([&] { return Saw().isCutting; }, 1));
    // The two halves are created as bodies beneath the obstacle, whose own renderer and collider
    // are then switched off, so the obstacle object lives on as their parent.
    const auto halves = obstacle->FindAllInChildren<Body>();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_TRUE(halves[0]->Owner().FindChild("Cross Section"));
    EXPECT_FALSE(obstacle->Get<MeshRenderer>().IsEnabled());
    EXPECT_FALSE(obstacle->Get<Collider>().IsEnabled()) << "it is cut once";
    Play(0.2f);
    // The product is negative only when the two sideways speeds have opposite signs.
    EXPECT_LT(halves[0]->Velocity().x * halves[1]->Velocity().x, 0) << "to opposite sides";
    EXPECT_EQ(MeshSlicer_Zerpo::Instance->cutTotal, 1);
    ASSERT_TRUE(PlayUntil([&] { return !Saw().isCutting; }, 1)) << "the sparks stop after half a second";
    // The saw is still on its way to island 1. Each round waits for the landing and then taps, so
    // the last hop leads to island 3, well past the halves.
    for (int hop = 0; hop < 2; ++hop) {
        ASSERT_TRUE(PlayUntil([&] { return !Saw().isMoving; }, 2));
        Tap();
    }
    Play(2);
    // A Ref tests false once its object is gone, so both must be false here.
    EXPECT_FALSE(halves[0] || halves[1]) << "the halves went once the chainsaw had left them behind";
}

TEST_F(Chainsaw, TheSlicerCutsEveryObstacleInItsBoxButNothingElse) {
    Start("chainsaw-tap");
    MeshSlicer_Zerpo& slicer = *MeshSlicer_Zerpo::Instance;
    const Object& zone = slicer.SliceZone->Owner();
    Object& original = *MovingEnemySpawner::Instance->templateObstacles.front();
    // The copies share one mesh and all lie inside the slicing box, so the tag alone decides which
    // of them are cut.
    const auto place = [&](Vector3 offset, std::string tag) {
        Object& copy = Copy(original, zone.Position() + offset, original.Rotation()).SetActive(true);
        copy.SetTag(std::move(tag));
        return Ref<Object>(copy);
    };
    const Ref<Object> first = place({0, 0, -0.3f}, "Enemy");
    const Ref<Object> second = place({0, 0, 0.6f}, "GameOver");
    const Ref<Object> other = place({0, 0, 0.2f}, "Untagged");
    Frames(1);
    slicer.TryCut(false);
    EXPECT_EQ(first->FindAllInChildren<Body>().size(), 2u);
    EXPECT_EQ(second->FindAllInChildren<Body>().size(), 2u);
    EXPECT_TRUE(other->FindAllInChildren<Body>().empty());
    EXPECT_TRUE(other->Get<MeshRenderer>().IsEnabled());
    // A second cut at the same place must add nothing: the first obstacle keeps two bodies and the
    // total stays at 2.
    slicer.TryCut(false);
    EXPECT_EQ(first->FindAllInChildren<Body>().size(), 2u) << "what was cut is not found again";
    EXPECT_EQ(slicer.cutTotal, 2);
}

TEST_F(Chainsaw, HeldItDrivesOnAndCrossingEnemiesComeFromAlternateSides) {
    Start("chainsaw-hold");
    MovingEnemySpawner& spawner = *MovingEnemySpawner::Instance;
    ASSERT_EQ(spawner.spawnerEnemy.size(), 3u);
    const auto sides = [&] {
        std::vector<float> x;
        for (const Ref<Object>& enemy : spawner.enemyContainer->Children()) x.push_back(enemy->Position().x);
        return x;
    };
    const auto spawned = sides();
    ASSERT_EQ(spawned.size() % 3, 0u);
    // Enemies come in threes, one for each spawner, and the middle one starts on the right. Six of
    // them would stand left, right, left, left, right, left.
    for (std::size_t i = 0; i < spawned.size(); ++i) EXPECT_EQ(spawned[i] < 0, i % 3 != 1) << i;

    m_Hand.Down();
    Play(1);
    // One second of holding covers moveSpeed units, and the same figure after the release shows
    // that the saw did not roll on.
    EXPECT_NEAR(Z(), Saw().moveSpeed, 0.1f);
    m_Hand.Up();
    Play(0.5f);
    EXPECT_NEAR(Z(), Saw().moveSpeed, 0.1f) << "let go, it stands";
}

TEST_F(Chainsaw, DeathStopsTheEnemiesAndAPressPlaysAgain) {
    Start("chainsaw-hold");
    // Placed to the right of the resting saw, slightly ahead, and under enemyContainer like the
    // spawner's own enemies; it then comes to the saw by itself.
    Object& roller =
        Copy(*MovingEnemySpawner::Instance->templateRightEnemy, Saw().Owner().Position() + Vector3(3, 1, 1),
             kNoRotation, MovingEnemySpawner::Instance->enemyContainer)
            .SetActive(true);
    ASSERT_TRUE(PlayUntil([&] { return Saw().isDead; }, 2));
    EXPECT_FALSE(Saw().chainsawModel->IsActive());
    const Vector3 stopped = roller.Position();
    Play(1);
    // Exact equality, since a stopped enemy must not creep at all.
    EXPECT_EQ(roller.Position(), stopped);
    EXPECT_THAT(VisibleTexts(), Contains("Tap to try again"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 1), 1);
    Tap();
    Frames(2);
    EXPECT_FALSE(Saw().isDead);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(Chainsaw, ATappedHopIntoARisenPostThrowsThePostAway) {
    Start("chainsaw-tap", true);
    const Ref<RisingPost> post = FindInScene<RisingPost>();
    ASSERT_TRUE(post);
    // The saw waits 3 units away until the post is fully up, and only then moves to 1 unit away.
    // Going there at once could bring it over a post still in the ground.
    Saw().Owner().SetPosition({0, 0, post->Owner().Position().z - 3});
    ASSERT_TRUE(PlayUntil([&] { return post->RaisedAt(post->Clock()) == 1; }, 4));
    Saw().Owner().SetPosition({0, 0, post->Owner().Position().z - 1});
    ASSERT_TRUE(PlayUntil([&] { return Saw().isDead; }, 1));
    // The post's body is looked up after the crash, when its collider has also turned from a
    // trigger into a solid one, so that it can fly off.
    const Ref<Body> thrown = post->Owner().Find<Body>();
    ASSERT_TRUE(thrown);
    EXPECT_FALSE(post->Owner().Get<Collider>().IsTrigger());
    Play(0.3f);
    EXPECT_GT(Length(thrown->Velocity()), 3);
}

TEST_F(Chainsaw, TheFinishCheersRaisesTheLevelAndDropsThePrizes) {
    Start("chainsaw-tap");
    const int last = Saw().LastIsland();
    // One island before the last, so a single tap carries the saw to the finish.
    Saw().currentIslandID = last - 1;
    Saw().Owner().SetPosition(Island(last - 1).Position());
    Tap();
    // isDead marks the end of a run that is won as well as one that is lost, so it serves as the
    // signal here too.
    ASSERT_TRUE(PlayUntil([&] { return Saw().isDead; }, 2));
    const Object& area = *ObstaclesManager::Instance->spawnerObstaclesFinish;
    int dropped = 0;
    // The prizes lie beside the area under the same parent and carry the Enemy tag; other siblings
    // are skipped.
    for (const Ref<Object>& prize : area.Parent()->Children()) {
        if (!prize->HasTag("Enemy")) continue;
        ++dropped;
        EXPECT_NEAR(prize->Position().y, area.Position().y, 0.2f);
        // The scale is the full width, so a prize may lie half of it to either side: with a width
        // of 4, at most 2 from the centre, plus the small margin.
        EXPECT_LE(std::abs(prize->Position().x - area.Position().x), area.Scale().x / 2 + 0.05f);
    }
    EXPECT_EQ(dropped, 6);
    EXPECT_EQ(Saw().moveSpeed, 0);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 0), 2);
    Play(1);
    EXPECT_THAT(VisibleTexts(), Contains("Victory !"));
    EXPECT_TRUE(area.Child(0).IsActiveSelf());
    Tap();
    Frames(2);
    EXPECT_FALSE(Saw().isDead);
}

}
}
