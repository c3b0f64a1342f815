/*
 * Plays small hand-drawn levels to check how the pieces of the cut-and-dunk game act on the ball
 * and on one another. Each test passes a drawing to Build, which sets up the managers and then the
 * level; the test plays for a set time and reads the pieces or the manager's counts. Positions and
 * waits belong together, because they decide which piece is touched first and how often.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/lemra_manager.h"
#include "games/basketball/cut_and_dunk/scene/level_parts.h"
#include "kit/stage.h"
#include "kit/widgets/interface.h"
#include "tests/support/play_test.h"

namespace recess::basketball {
namespace {

/// A level without a title: the manager plays a copy of it at once. Each test draws its own.
class DunkPieces : public PlayTest {
protected:
    void Build(std::function<void(LevelSketch&)> draw) {
        Launch([draw = std::move(draw)] {
            kit::Stage(kit::Mood::Day, {0, 0, -21}, Vector3(0));
            kit::Interface();
            NewObject("GameManager").Add<GameManager>();
            NewObject("Levels").Add<LevelManager>();
            NewObject("LemraManager").Add<LemraManager>();
            Object& root = NewObject("Level");
            root.Add<LemraLevel>();
            LevelSketch sketch(root);
            draw(sketch);
        });
    }

    /// A trigger that loses the level.
    static void Pit(LevelSketch& level, Vector2 at) {
        level.Root()
            .AddChild("Pit")
            .SetTag("GameOver")
            .SetLocalPosition({at, 0})
            .Add<BoxCollider>(Vector3(2, 1, 2))
            .SetTrigger();
    }

    static Body& TheBall() { return FindInScene<PhysicsBasketBall>()->Owner().Get<Body>(); }
    static int StoredLevel() { return Prefs::GetInt("LM_CurrentLevel", 1); }
};

TEST_F(DunkPieces, APadSendsTheBallOffAtItsOwnSpeed) {
    Build([](LevelSketch& level) {
        level.Ball({0, 1});
        level.Pad({0, -1}, 0);
    });
    std::vector<Vector3> leaving;
    PhysicsBasketBall::OnImpact.Add(*LemraManager::Instance, [&leaving](bool pad) {
        // The velocity is read inside the event, before gravity has slowed the ball, so the pad
        // must set the speed before the impact is raised.
        if (pad) leaving.push_back(TheBall().Velocity());
    });
    Play(0.8f);
    ASSERT_THAT(leaving, testing::SizeIs(1));
    EXPECT_THAT(leaving[0], IsNear({0, 20, 0}, 0.01f));
}

TEST_F(DunkPieces, ABallThatHasScoredCannotBeLost) {
    Build([](LevelSketch& level) {
        level.Ball({0, 2});
        level.Goal({0, 0});
        // The pit lies under the hoop, so the scored ball falls on into it; the tries have to stay
        // 0 all the same.
        Pit(level, {0, -2.5f});
    });
    Play(1.5f);
    EXPECT_TRUE(FindInScene<PhysicsBasketBall>()->Dunked);
    EXPECT_EQ(LemraManager::Instance->CurrentTries(), 0);
    EXPECT_EQ(StoredLevel(), 2);
}

TEST_F(DunkPieces, TwoLosingZonesAtOnceLoseTheLevelOnce) {
    Build([](LevelSketch& level) {
        level.Ball({0, 0});
        Pit(level, {0, -2});
        // Both pits are 2 wide and overlap around x = 0, so the ball enters them together. The
        // wait is short because a lost level restarts at once, and a second fall would raise the
        // tries to 2.
        Pit(level, {0.3f, -2});
    });
    Play(0.7f);
    EXPECT_EQ(LemraManager::Instance->CurrentTries(), 1);
}

TEST_F(DunkPieces, AHoopScalesItsBoardModelAndCollidersTogether) {
    Build([](LevelSketch& level) { level.Goal({0, 0}).OverrideHoopScale = 1.5f; });
    Frames(2);
    const Hoop& hoop = *FindInScene<Hoop>();
    EXPECT_THAT(hoop.BackPlate->LocalScale(), IsNear(Vector3(1.5f)));
    EXPECT_THAT(hoop.HoopModel->LocalScale(), IsNear(Vector3(1.5f)));
    EXPECT_THAT(hoop.Colliders->LocalScale(), IsNear(Vector3(1.5f)));
}

TEST_F(DunkPieces, AMoverPausesBeforeEachLegButTheFirst) {
    Build([](LevelSketch& level) {
        Object& block = level.Wall({4, 5}, {5, 5});
        MovingObject& mover = level.Mover(block, {2, 0}, 3, 1);
        mover.MovementEase = Ease::Linear;
    });
    const Object& block = FindInScene<MovingObject>()->Owner();
    const float start = block.Position().x;
    // Legs take 3 s and pauses 1 s: half way out at 1.5, resting at 2 from 3 to 4, half way back
    // at 5.5, resting at 0 from 7 to 8, then 0.5 / 3 of 2 units at 8.5.
    for (const auto& [second, shift] : {std::pair{1.5f, 1.f}, {3.5f, 2.f}, {5.5f, 1.f}, {7.5f, 0.f}, {8.5f, 1 / 3.f}}) {
        // Each wait is measured from the load, so rounding to whole frames does not add up.
        Play(second - Time::SinceLoad());
        EXPECT_NEAR(block.Position().x - start, shift, 0.05f) << "at " << second << " s";
    }
}

TEST_F(DunkPieces, WhateverTouchesAStarFirstUsesItUpButOnlyTheBallCountsIt) {
    for (const bool ballFirst : {false, true}) {
        Build([ballFirst](LevelSketch& level) {
            level.Star({0, 0});
            level.Ball({0, ballFirst ? 1.5f : 6});
            if (!ballFirst) level.Bumper({5, 1.5f}, {0, 1.5f});
        });
        int collected = 0;
        LemraManager::Instance->OnStarCollected.Add(LemraManager::Instance, [&collected] { ++collected; });
        Play(2);
        // Collected turns true in both runs, so only the event count tells the ball from the
        // bumper.
        EXPECT_TRUE(FindInScene<BonusStar>()->Collected);
        EXPECT_EQ(collected, ballFirst ? 1 : 0) << (ballFirst ? "the ball first" : "a bumper first");
    }
}

}
}
