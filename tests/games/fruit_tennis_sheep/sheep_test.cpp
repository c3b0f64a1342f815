/*
 * Herds sheep through launched levels and checks walking, fences, losses, arrivals, stars and the
 * chain of fields. Start launches a level and sets the flock moving with a short stroke; Arrive,
 * LoseAll and Alone then shape the flock by reporting sheep to the manager directly, so a test
 * need not wait for them to walk. WallAhead stands in for a drawn fence where its place and angle
 * matter, while the Line tests copy the line template or drag a finger. Whole levels are left to
 * the automatic player.
 */
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/levels.h"
#include "games/fruit_tennis_sheep/sheep/panels.h"
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"
#include "tests/support/play_test.h"

namespace recess::sheep {
namespace {

using testing::ElementsAre;

class SheepHerding : public PlayTest {
protected:
    void Start(int level) {
        Store(LevelManager::Key_CurrentLevel, level);
        Launch("sheep-herding");
        manager = GameManager_Hinto::Instance();
        levels = manager->lvlManager;
        // A short stroke far behind the flock starts play.
        Drag({540, 150}, {700, 150}, 0.2f);
        ASSERT_TRUE(manager->gameOn);
    }

    // A sheep reported out of the game leaves `AnimalsMoving`, so an index names a different sheep
    // after each report.
    BehaviourSheep_Hinto& Sheep(int index) const { return *manager->AnimalsMoving[static_cast<std::size_t>(index)]; }

    /// What the pen reports as the first sheep of the flock walks in, and what a hazard reports.
    void Arrive(int count) {
        const float pen = manager->scriptSpawn->Owner().Position().z + 38;
        for (int i = 0; i < count; ++i) {
            // Index 0 each time: the report removes the first sheep and the next one moves up.
            // `count` must not exceed the flock.
            BehaviourSheep_Hinto& sheep = Sheep(0);
            sheep.Owner().SetPosition({0, 2.6f, pen});
            manager->AnimalsOutOfGame(sheep, true);
        }
    }
    // Reports each sheep as lost; the last report empties the flock and so ends the field.
    void LoseAll() {
        while (!manager->AnimalsMoving.empty()) manager->AnimalsOutOfGame(Sheep(0), false);
    }

    /// The flock down to its first sheep, walking on its own.
    BehaviourSheep_Hinto& Alone() {
        while (manager->AnimalsMoving.size() > 1) manager->AnimalsOutOfGame(Sheep(1), false);
        // Gives the remaining sheep a frame to settle after its neighbours are gone.
        Frames(1);
        return Sheep(0);
    }

    /// A fence wall of `length` turned by `yaw`, standing on the ground `ahead` of the sheep.
    static Object& WallAhead(const BehaviourSheep_Hinto& sheep, float ahead, float yaw, float length) {
        const Vector3 at = sheep.Owner().Position() + Vector3(0, 0.5f, ahead);
        // The layer and the tag make the box count as a fence for the sheep.
        Object& wall = NewObject("Wall").SetLayer(FenceLayer()).SetTag("Block").SetPosition(at);
        // The length lies along the wall's own z axis, so yaw 0 runs the way the flock walks, 90
        // straight across it, and 45 along (1, 0, 1).
        wall.SetEuler({0, yaw, 0}).Add<BoxCollider>(Vector3(0.25f, 1, length));
        return wall;
    }

    // Both vectors have length one, so this is the cosine of the angle between them: 1 is the same
    // heading, and 0.99 allows about eight degrees.
    static float Along(const Object& object, Vector3 direction) { return Dot(object.Forward(), Unit(direction)); }

    Ref<GameManager_Hinto> manager;
    Ref<LevelManager_Hinto> levels;
};

TEST_F(SheepHerding, AFenceTurnsASheepAlongItAndLeadsTheSheepThatTouchItUntilItIsLeft) {
    Start(1);
    BehaviourSheep_Hinto& leader = Alone();
    WallAhead(leader, 1.5f, 45, 3);
    ASSERT_TRUE(PlayUntil([&] { return leader.counterCollider > 0; }, 2));
    Play(0.3f);
    EXPECT_GT(Along(leader.Owner(), {1, 0, 1}), 0.99f) << "along the fence, away from the start";
    EXPECT_TRUE(leader.masterFollow);

    // A sheep of the flock that runs into the leader from the open side follows it, heading as it heads.
    BehaviourSheep_Hinto& follower =
        Copy(*manager->Animal_Template, leader.Owner().Position() + Vector3(1.1f, 0, -0.4f), kNoRotation);
    // Turned to face -x from 1.1 to the right of the leader, it walks into the leader and not into
    // the fence.
    follower.Owner().SetEuler({0, -90, 0}).SetActive(true);
    manager->AddAnimalsMoving(follower);
    ASSERT_TRUE(PlayUntil([&] { return follower.currentState == stateSheep::Follow; }, 1));
    EXPECT_EQ(follower.parentFollow, Ref<Object>(leader.Owner()));
    EXPECT_THAT(leader.sheepFollowing, testing::Contains(Ref<BehaviourSheep_Hinto>(follower)));
    Play(0.3f);
    EXPECT_GT(Along(follower.Owner(), leader.Owner().Forward()), 0.99f);

    // The count of touched fences falling to zero is what ends the lead, for the leader and its
    // followers alike.
    ASSERT_TRUE(PlayUntil([&] { return leader.counterCollider == 0; }, 4)) << "past the end of the fence";
    Play(0.3f);
    EXPECT_GT(Along(leader.Owner(), {0, 0, 1}), 0.99f) << "its first heading again";
    EXPECT_FALSE(leader.masterFollow);
    EXPECT_TRUE(leader.sheepFollowing.empty());
    EXPECT_EQ(follower.currentState, stateSheep::Moving);
    EXPECT_FALSE(follower.parentFollow);
}

TEST_F(SheepHerding, ASleeperWokenByTheFlockJoinsItAndWalksOffItsOwnWay) {
    Start(1);
    BehaviourSheep_Hinto& walker = Alone();
    BehaviourSheep_Hinto& sleeper =
        Copy(*manager->Animal_Template, walker.Owner().Position() + Vector3(0, 0, 1.2f), kNoRotation);
    Object& asleep = sleeper.Owner();
    asleep.SetEuler({0, 90, 0});
    // Set before the object becomes active, so that it is asleep from its first frame.
    sleeper.currentState = stateSheep::Sleeping;
    asleep.SetActive(true);
    ASSERT_TRUE(PlayUntil([&] { return sleeper.currentState == stateSheep::Moving; }, 2));
    EXPECT_EQ(manager->AnimalsMoving.size(), 2u);
    EXPECT_EQ(sleeper.currentSpeed, manager->currentSpeedSheeps);
    Frames(1);
    EXPECT_THAT(VisibleTexts(), testing::Contains("+1"));
    Play(0.3f);
    // The walker came from behind along z, so a heading along +x shows the sleeper kept its own
    // and did not copy the walker's.
    EXPECT_GT(Along(asleep, {1, 0, 0}), 0.99f) << "the heading it was placed with";
}

TEST_F(SheepHerding, ASheepThatGainsNoGroundForFiveSecondsOrFallsOffIsLost) {
    Start(1);
    BehaviourSheep_Hinto& stuck = Alone();
    // A fence straight across its way, as wide as the field: the sheep walks along it and gains nothing more, slowly
    // enough to stay on the field.
    stuck.currentSpeed = 1;
    Object& body = stuck.Owner();
    // Centred in x so that the wall, 14 wide and placed relative to the sheep, spans the field
    // evenly.
    body.SetPosition({0, body.Position().y, body.Position().z});
    WallAhead(stuck, 1.5f, 90, 14);
    ASSERT_TRUE(PlayUntil([&] { return stuck.counterCollider > 0; }, 2));
    float lastGain = stuck.lastProgress;
    const float patience = stuck.maxTimeToProgress;
    // The sheep is destroyed as it is lost: read it only while it is there.
    const Ref<BehaviourSheep_Hinto> watched(stuck);
    ASSERT_TRUE(PlayUntil(
        [&] {
            // Losing the sheep ends the wait. Until then each check copies its last gain, since
            // the field can't be read after the sheep is destroyed.
            if (!watched || manager->AnimalsMoving.empty()) return true;
            lastGain = watched->lastProgress;
            return false;
        },
        8))
        << "removed while it still walks along the fence";
    // The wait ends at the removal, so the time since the last gain is the patience the sheep was
    // given.
    EXPECT_NEAR(Time::SinceLoad() - lastGain, patience, 0.05f) << "five seconds without headway";

    // A fresh launch, because the first half used up the whole flock.
    Start(1);
    BehaviourSheep_Hinto& faller = Alone();
    Object& falling = faller.Owner();
    // Nine units sideways puts it past the edge of the ground.
    falling.SetPosition(falling.Position() + Vector3(9, 0, 0));
    Frames(2);
    EXPECT_EQ(faller.currentState, stateSheep::Dead) << "no ground under it";
    // With the two frames before it this stays just under two seconds of falling; the 0.3 s played
    // later goes past them.
    Play(1.8f);
    EXPECT_EQ(manager->AnimalsMoving.size(), 1u) << "falling for two seconds";
    EXPECT_LT(falling.LocalScale().x, 0.2f);
    Play(0.3f);
    EXPECT_TRUE(manager->AnimalsMoving.empty());
}

TEST_F(SheepHerding, ASavedSheepAndTheLastWalkerLostStillWinTheFinalField) {
    Start(1);
    Arrive(1);
    // The last report is a loss, yet the one earlier arrival decides the outcome.
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 2));
    EXPECT_EQ(manager->currentSave, 1);
}

TEST_F(SheepHerding, TheSavedShareSetsTheStarsAndTheSuccessPanelWaitsForThemToPop) {
    // The flock has five sheep, so two saved make 40% and each further one adds 20% and a star.
    for (const auto& [saved, text, stars] : {std::tuple{2, "40%", 0}, {3, "60%", 1}, {4, "80%", 2}, {5, "100%", 3}}) {
        Start(1);
        Arrive(saved);
        LoseAll();
        ASSERT_TRUE(PlayUntil([] { return IsPanelShown("LEVEL_SUCCESS"); }, 2)) << saved;
        // The title grows for half a second and each star takes another half.
        Play(0.4f + 0.5f * static_cast<float>(std::max(stars - 1, 0)));
        EXPECT_THAT(VisibleTexts(), testing::Contains(text));
        Tap();
        Frames(1);
        EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "a tap before the last star has popped, " << saved;
        // Three stars take 0.5 + 3 * 0.5 = 2 s in all; the early tap came about 1.4 s in, and this
        // brings it to 2.1 s.
        Play(0.7f);
        const auto& panel = *FindInScene<HUDSuccess_Hinto>();
        int popped = 0;
        for (const auto& star : panel.listStars) popped += star->LocalScale().x > 0.99f ? 1 : 0;
        EXPECT_EQ(popped, stars) << saved;
        Tap();
        Frames(1);
        EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN")) << saved;
        // The next level is stored even with no star, as any arrival wins.
        EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2) << saved;
    }
}

TEST_F(SheepHerding, AFieldWithNoArrivalIsLostAndOneWithSomeGoesOnWithThem) {
    Start(2);
    const float x = manager->rangeSpeed.x, y = manager->rangeSpeed.y;
    Arrive(3);
    LoseAll();
    // The three that arrived form the moving flock of the next field.
    ASSERT_TRUE(PlayUntil([&] { return manager->AnimalsMoving.size() == 3u && !manager->alreadyFinish; }, 2));
    EXPECT_EQ(levels->currentSousLevel, 1);
    ASSERT_TRUE(PlayUntil([&] { return ControlManager_Hinto::Instance()->canPlay; }, 4)) << "the camera arrives";
    Drag({540, 150}, {700, 150}, 0.2f);
    // The new flock's speed lies 40% of the way from the lower to the upper end of the range.
    EXPECT_NEAR(manager->currentSpeedSheeps, x + 0.4f * (y - x), 1e-4f);
    // Nobody arrives on this second field, so the level is lost although three were saved on the
    // first.
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 3));
}

TEST_F(SheepHerding, AnArrivedSheepLeavesItsFlockTiesAndALostOneLeavesBothLists) {
    Start(2);
    BehaviourSheep_Hinto& leader = Sheep(0);
    BehaviourSheep_Hinto& follower = Sheep(1);
    // The tie is built by hand from both ends, as contact with a fence and between sheep would
    // leave it, so that the release can be checked on each end.
    leader.masterFollow = true;
    leader.counterCollider = 2;
    follower.currentState = stateSheep::Follow;
    follower.parentFollow = leader.Owner();
    leader.sheepFollowing.emplace_back(follower);
    manager->AnimalsOutOfGame(leader, true);
    EXPECT_TRUE(leader.sheepFollowing.empty());
    EXPECT_EQ(leader.counterCollider, 0);
    EXPECT_FALSE(leader.masterFollow);
    EXPECT_EQ(follower.currentState, stateSheep::Moving);
    EXPECT_FALSE(follower.parentFollow);
    // The leader sits among the arrived sheep by now, so being killed has to take it out of that
    // list too.
    manager->killAnimals(leader);
    Frames(1);
    EXPECT_TRUE(manager->AnimalsArrived.empty()) << "a lost sheep is in no list";
}

TEST_F(SheepHerding, ALostLevelIsPlayedAgainOnTheSameChainOfFields) {
    Start(2);
    // Names are compared because a rebuilt chain may hold new objects. The lists are read at each
    // call, so the second call sees the chain after the restart.
    const auto chain = [&] {
        std::vector<std::string> names;
        for (const auto& field : levels->listCurrentLevel) names.push_back(field->Owner().Name());
        for (const auto& deco : levels->listCurrentDeco) names.push_back(deco->Name());
        return names;
    };
    const auto before = chain();
    ASSERT_EQ(before.size(), 7u) << "three fields, their three decor pieces and the last one";
    LoseAll();
    ASSERT_TRUE(PlayUntil([] { return IsPanelShown("GAME_OVER"); }, 2));
    Play(0.6f);
    Tap();
    // The tap after the loss returns to the title with the same level still stored.
    Frames(1);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_EQ(chain(), before);
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2);
}

TEST_F(SheepHerding, ARestartWhileTheCameraSlidesOnLeavesItAtTheStartAndLetsFencesBeDrawn) {
    Start(2);
    const Vector3 start = levels->PositionStart;
    Arrive(2);
    LoseAll();
    ASSERT_TRUE(PlayUntil([&] { return levels->currentSousLevel == 1; }, 2));
    // Half a second in, the camera is still on its way to the second field when the restart comes.
    Play(0.5f);
    Press("restart");
    // Time enough for a slide left running to carry the camera away from the start again, or for
    // its end to change `canPlay`.
    Play(3);
    EXPECT_EQ(Camera::Main()->Owner().Position(), start);
    EXPECT_TRUE(ControlManager_Hinto::Instance()->canPlay);
    EXPECT_EQ(levels->currentSousLevel, 0);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(SheepHerding, FastForwardEndsWithTheField) {
    Start(2);
    // Both values are taken before the button is pressed, since fast forward must give back
    // exactly what it found.
    const float scale = Time::Scale(), step = Time::PhysicsStep();
    Press("speed");
    EXPECT_FLOAT_EQ(Time::Scale(), scale * 3);
    Arrive(1);
    LoseAll();
    Play(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), scale);
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), step);
}

TEST_F(SheepHerding, AFenceGrowsByStepsBetweenItsTwoLimitsAndEndsAtALongerOne) {
    Launch("sheep-herding");
    Line& line = Copy(*ControlManager_Hinto::Instance()->lineTemplate);
    line.Owner().SetActive(true);
    Frames(1);
    // Far from the flock, on the first field's ground.
    Vector2 at{-5, 30};
    // The first point only anchors the line; the lengths below are measured from it.
    ASSERT_TRUE(line.UpdateWall(at));
    const float shortest = line.distanceBetweenPoints, longest = line.distanceMax;
    // In turn: too short to build but kept open, just long enough, still within the upper limit,
    // and past it, which ends the line without a wall.
    for (const auto& [move, walls, goesOn] : {std::tuple{shortest * 0.75f, 0, true},
                                              {shortest * 1.25f, 1, true},
                                              {longest * 0.95f, 1, true},
                                              {longest * 1.05f, 0, false}}) {
        const std::size_t before = line.listWall.size();
        at.y += move;
        EXPECT_EQ(line.UpdateWall(at), goesOn) << move;
        EXPECT_EQ(line.listWall.size() - before, static_cast<std::size_t>(walls)) << move;
        // Without a wall the line still ends at its old point, so the probe steps back there.
        // Otherwise the second move would reach 0.75 + 1.25 = 2 times the shortest length.
        if (walls == 0) at.y -= move;
    }
}

TEST_F(SheepHerding, AWholeDrawnLineBecomesWallsFurnishedOnlyAtTheFirstOrNoneOverASheep) {
    Launch("sheep-herding");
    // Returns a Ref and not a plain reference, because CreateWall may lead to the line being
    // destroyed and the test has to notice.
    const auto newLine = [&] {
        Line& line = Copy(*ControlManager_Hinto::Instance()->lineTemplate);
        line.Owner().SetActive(true);
        Frames(1);
        return Ref<Line>(line);
    };
    Ref<Line> line = newLine();
    const float step = line->distanceBetweenPoints;
    // The point at half a step is dropped; the other four stand 1.5 steps apart and give three
    // walls of that length.
    for (const float z : {30.f, 30 + step * 0.5f, 30 + step * 1.5f, 30 + step * 3, 30 + step * 4.5f})
        line->UpdateLine({-5, z});
    ASSERT_EQ(line->points->size(), 4u) << "a point too near the last one is left out";
    EXPECT_EQ(line->lineRenderer->Points.size(), 4u);
    EXPECT_TRUE(line->listWall.empty()) << "drawing builds nothing";

    line->CreateWall();
    ASSERT_EQ(line->listWall.size(), 3u);
    EXPECT_EQ(line->listWall[0]->ChildCount(), 3) << "a panel and both posts";
    for (std::size_t wall = 0; wall < 3; ++wall) {
        EXPECT_TRUE(line->listWall[wall]->HasTag("Block"));
        EXPECT_NEAR(line->listWall[wall]->Get<BoxCollider>().Size().z, step * 1.5f, 1e-4f);
        if (wall > 0) {
            EXPECT_EQ(line->listWall[wall]->ChildCount(), 0);
        }
    }
    // Only the last two points are listed, at a height of 3; the first wall already carries both
    // of its posts.
    EXPECT_THAT(line->listPoteauPos, ElementsAre(Vector3(-5, 3, 30 + step * 3), Vector3(-5, 3, 30 + step * 4.5f)));
    EXPECT_TRUE(line->lineRenderer->Points.empty());

    const Vector3 sheep = GameManager_Hinto::Instance()->AnimalsMoving[0]->Owner().Position();
    line = newLine();
    // The points run in x straight through the sheep, one of them at its exact place.
    for (const float dx : {-2.f, -1.f, 0.f, 1.f}) line->UpdateLine({sheep.x + dx, sheep.z});
    line->CreateWall();
    Frames(1);
    EXPECT_FALSE(line) << "the fence over a sheep is gone";
}

TEST_F(SheepHerding, AQuickStrokeOfTheFingerDrawsOneUnbrokenFence) {
    Launch("sheep-herding");
    // Most of the field's width in a fifth of a second, as a hand draws.
    Drag({200, 250}, {880, 250}, 0.2f);
    std::vector<std::size_t> walls;
    for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine) walls.push_back(line->listWall.size());
    // One entry means the stroke was never ended and begun again, even with the finger moving far
    // between two frames.
    ASSERT_EQ(walls.size(), 1u) << "broken into pieces: " << testing::PrintToString(walls);
    EXPECT_GE(walls[0], 8u);
}

TEST_F(SheepHerding, AFingerPassingOverTheWallJustBuiltDrawsOn) {
    Launch("sheep-herding");
    // Away from the camera, clear of the flock, so that the ray through the finger passes over the wall built last.
    for (const auto& [from, to] :
         {std::pair{Vector2(300, 700), Vector2(300, 1250)}, {Vector2(300, 900), Vector2(820, 1250)}}) {
        // The fences of the previous stroke are removed and the list emptied, so they neither
        // stand in the way nor count as pieces of this one.
        for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine) Destroy(line->Owner());
        ControlManager_Hinto::Instance()->listActiveLine.clear();
        Frames(1);
        // A slow stroke gives the ray many frames in which to meet the wall just built.
        Drag(from, to, 1.5f);
        std::vector<std::size_t> walls;
        for (const auto& line : ControlManager_Hinto::Instance()->listActiveLine)
            walls.push_back(line->listWall.size());
        ASSERT_EQ(walls.size(), 1u) << "broken into pieces: " << testing::PrintToString(walls);
        EXPECT_GE(walls[0], 8u);
    }
}

TEST_F(SheepHerding, TheAutomaticPlayerWinsTenLevelsInARowAndCanLose) {
    Store(LevelManager::Key_CurrentLevel, 1);
    Launch("sheep-herding");
    for (int level = 1; level <= 10; ++level)
        ASSERT_EQ(Autoplay(Goal::Win, 150, 0.15f), Outcome::Won) << "level " << level;
    EXPECT_EQ(Autoplay(Goal::Lose, 150, 0.15f), Outcome::Lost);
    // Read after the lost game, so it also shows that a loss leaves the level at 11.
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 11);
}

}
}
