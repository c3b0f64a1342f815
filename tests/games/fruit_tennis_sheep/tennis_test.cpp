/*
 * Plays the tennis duel in its launched scene and checks shot counting, the two gauges, smashes
 * and blocks, the opponent's pace, drags, trail colours and the way back to the title. The fixture
 * launches the scene and looks up the manager, the player and the opponent. Tests then drive them
 * through taps, through direct calls such as ShootBall and MovePlayer, or through Autoplay. Tests
 * that read the current ball serve first. Several overwrite the manager's public tuning fields, so
 * their expected numbers follow from values set in the test itself.
 */
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "games/fruit_tennis_sheep/tennis/characters.h"
#include "games/fruit_tennis_sheep/tennis/court.h"
#include "games/fruit_tennis_sheep/tennis/panels.h"
#include "games/fruit_tennis_sheep/tennis/scene/tennis_scene.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"
#include "tests/support/play_test.h"

namespace recess::tennis {
namespace {

using testing::ElementsAre;

class TennisDuel : public PlayTest {
protected:
    void SetUp() override {
        Launch("tennis-duel");
        Play(0.5f);
        // These references point into the scene launched here. A test that relaunches must look up
        // the manager again before using it, as the seeded serve test does.
        manager = FindInScene<GameManager_T>();
        player = FindInScene<Player_T>();
        opponent = FindInScene<IA_T>();
    }

    // A failed ASSERT_TRUE leaves only this helper, so the calling test carries on after a serve
    // that did not start.
    void Serve() {
        Tap({540, 700});
        ASSERT_TRUE(manager->gameOn);
    }

    /// Slides the player into the ball's line, as the automatic player does, until the player has returned it.
    void ReturnIt() {
        // Taken before the wait, so the helper ends at the next counted shot whatever the count
        // was.
        const int before = manager->ShotsSoFar();
        ASSERT_TRUE(PlayUntil(
            [&] {
                // The condition also does the steering: the player is moved again on each poll,
                // and only while there is a ball.
                if (manager->currentBall) {
                    const Vector3 ball = manager->currentBall->Owner().Position();
                    const Vector3 velocity = manager->currentBall->Velocity();
                    const Vector3 own = player->Owner().Position();
                    // Below -1 the ball is flying toward the player's end, and the divisor stays
                    // clear of zero. The new x is where the ball will cross the player's z: with
                    // the ball at z 10, the player at -10 and a z speed of -20, it is the ball's x
                    // plus one second of its sideways speed.
                    if (velocity.z < -1)
                        player->Owner().SetPosition(
                            {ball.x + velocity.x * (own.z - ball.z) / velocity.z, own.y, own.z});
                }
                return manager->ShotsSoFar() > before;
            },
            4));
    }

    Ref<GameManager_T> manager;
    Ref<Player_T> player;
    Ref<IA_T> opponent;
};

TEST_F(TennisDuel, TheServeFillsNoGaugeAndTheFirstReturnsFillOneEach) {
    Serve();
    // The serve counts as the first shot although it feeds neither gauge.
    EXPECT_EQ(manager->ShotsSoFar(), 1);
    EXPECT_EQ(manager->PlayerGauge(), 0);
    EXPECT_EQ(manager->OpponentGauge(), 0);
    EXPECT_GE(manager->PlannedRally(), 2);
    EXPECT_LE(manager->PlannedRally(), 3);

    ASSERT_TRUE(PlayUntil([&] { return manager->ShotsSoFar() == 2; }, 4));
    EXPECT_GT(manager->currentBall->Owner().Position().z, 0) << "the opponent returned it";
    EXPECT_EQ(manager->ShotsSoFar(), 2);
    EXPECT_GT(manager->OpponentGauge(), 0);
    EXPECT_EQ(manager->PlayerGauge(), 0);

    manager->pourcentSuccess = 0;
    ReturnIt();
    EXPECT_EQ(manager->ShotsSoFar(), 3);
    EXPECT_GT(manager->PlayerGauge(), 0);
}

TEST_F(TennisDuel, AFullGaugeSmashesAndTheOtherSideBlocksIt) {
    Serve();
    Object& me = player->Owner();
    Object& them = opponent->Owner();
    auto& ball = manager->currentBall->Owner().Get<BallBehaviour_T>();
    // SetColorTrail changes the ball itself, so the colour in use is saved and put back, and the
    // probing leaves no mark on the checks below.
    const auto trailFor = [&](float percent) {
        const Color kept = ball.GetColorTrail();
        ball.SetColorTrail(percent);
        const Color colour = ball.GetColorTrail();
        ball.colorTrail = kept;
        return colour;
    };
    const Color blockTrail = trailFor(50), shotTrail = trailFor(100);
    // If both colours were equal, the later trail checks could not tell a block from a plain shot.
    ASSERT_NE(blockTrail, shotTrail);
    // Equal ends take the chance out of the gain: one hit fills the opponent's gauge, while a hit
    // by the player adds exactly a fifth.
    manager->chargingPerHitIA = {1, 1};
    manager->chargingPerHit = {0.2f, 0.2f};

    manager->ShootBall(them, 0);
    manager->ShootBall(me, 0);
    EXPECT_FLOAT_EQ(manager->PlayerGauge(), 0.2f);
    // The opponent's first hit filled its gauge, so this second one goes out as the smash.
    manager->ShootBall(them, 0);
    EXPECT_TRUE(manager->OpponentSuperShot());
    Frames(2);
    EXPECT_THAT(VisibleTexts(), testing::Contains("SMASH !"));
    manager->ShootBall(me, 0);
    EXPECT_FALSE(manager->OpponentSuperShot()) << "the player blocks it";
    EXPECT_EQ(manager->OpponentGauge(), 0);
    // 0.2 from the plain return plus twice 0.2 for the block makes 0.6.
    EXPECT_FLOAT_EQ(manager->PlayerGauge(), 0.6f) << "a block earns twice";
    EXPECT_EQ(ball.GetColorTrail(), blockTrail);
    Frames(2);
    EXPECT_THAT(VisibleTexts(), testing::Contains("BLOCK !"));

    // A gain of zero keeps the opponent from smashing again, and 0.4 brings the player from 0.6 to
    // exactly 1 with one plain return.
    manager->chargingPerHitIA = {0, 0};
    manager->chargingPerHit = {0.4f, 0.4f};
    manager->ShootBall(them, 0);
    EXPECT_EQ(ball.GetColorTrail(), shotTrail);
    manager->ShootBall(me, 0);
    ASSERT_FLOAT_EQ(manager->PlayerGauge(), 1);
    manager->ShootBall(them, 0);
    manager->ShootBall(me, 0);
    EXPECT_TRUE(manager->PlayerSuperShot());
    EXPECT_FLOAT_EQ(manager->PlayerGauge(), 1) << "full until the block";
    manager->ShootBall(them, 0);
    EXPECT_FALSE(manager->PlayerSuperShot());
    EXPECT_EQ(manager->PlayerGauge(), 0);
    EXPECT_EQ(ball.GetColorTrail(), blockTrail);
}

TEST_F(TennisDuel, APlannedRallyTakesBothTruncatedEnds) {
    // Truncation turns the ends into 3 and 5, and both can be drawn. With even odds, the chance
    // that 40 draws miss a given length is about one in ten million.
    manager->rangeEchangeCOunt = {3.9f, 5.2f};
    std::set<int> lengths;
    for (int rally = 0; rally < 40; ++rally) {
        manager->GameStart();
        lengths.insert(manager->PlannedRally());
    }
    EXPECT_EQ(lengths, (std::set<int>{3, 4, 5}));
}

TEST_F(TennisDuel, TheOpponentSlowsWithTheRallyAndBacksAwayPastTwiceItsLength) {
    Serve();
    ASSERT_TRUE(PlayUntil([&] { return opponent->Following(); }, 2)) << "the ball crossing the net starts the tracking";
    // The expected steps lie on 0.4 - 0.2 * share: 1 shot of 4 gives 0.35, 8 of 4 give 0, and 10
    // of 4 give -0.1, a step away from the ball.
    for (const auto& [shots, step] : {std::pair{1, 0.35f}, {2, 0.3f}, {4, 0.2f}, {8, 0.f}, {10, -0.1f}}) {
        manager->pourcentSuccess = static_cast<float>(shots) / 4;
        const float ballX = manager->currentBall->Owner().Position().x;
        // Starting 3 units to the plus side of the ball makes a step toward it lower x, which is
        // why the difference below is before minus after.
        opponent->Owner().SetPosition({ballX + 3, 0, opponent->Owner().Position().z});
        const float before = opponent->Owner().Position().x;
        Frames(1);
        const float towardBall = before - opponent->Owner().Position().x;
        EXPECT_NEAR(towardBall, step, 0.02f) << shots << " shots of 4";
    }
}

TEST_F(TennisDuel, ADragSlidesThePlayerUpToAUnitAStepWithinTheCourt) {
    Serve();
    const float edge = manager->sizeXMap.y;
    // 40 pixels move 0.6, or 0.015 a pixel. 200 pixels would make 3 but are held to 1, and at the
    // court's edge nothing is left to move.
    for (const auto& [from, pixels, moved] : {std::tuple{0.f, 40.f, 0.6f}, {0.f, 200.f, 1.f}, {edge, 40.f, 0.f}}) {
        player->Owner().SetPosition({from, 0, player->Owner().Position().z});
        player->MovePlayer({pixels, 0});
        EXPECT_NEAR(player->Owner().Position().x - from, moved, 1e-4f) << pixels << " pixels from " << from;
    }
}

TEST_F(TennisDuel, EveryServeIsAnsweredAndAPlayerWhoDodgesLoses) {
    constexpr int kLevel = 3;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Seed and level are set before the relaunch so that the new scene starts with them.
        m_Options.Seed = seed;
        Store(LevelManager::Key_CurrentLevel, kLevel);
        Relaunch();
        Play(0.5f);
        manager = FindInScene<GameManager_T>();
        Serve();
        EXPECT_TRUE(PlayUntil([&] { return manager->ShotsSoFar() >= 2; }, 3)) << "seed " << seed;

        Relaunch();
        EXPECT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost) << "seed " << seed;
    }
}

TEST_F(TennisDuel, TheServelessShotSwingsAPositiveYawTowardThePlusSide) {
    Serve();
    auto& script = manager->currentBall->Owner().Get<BallBehaviour_T>();
    // Maps a yaw above 180 to its negative equal, so 340 becomes -20 and the sign tells the side.
    const auto signedYaw = [](const Object& object) {
        const float yaw = object.LocalEuler().y;
        return yaw > 180 ? yaw - 360 : yaw;
    };
    struct Case {
        bool byRacket;
        bool racketLeft;
        float contactFromPlayer;
        float sign;
    };
    // The first two cases hold the contact at the player's centre and switch the racket's side;
    // the last two keep the racket on the left and switch the contact's side. Each pair thus
    // changes only the input that should decide the swing.
    for (const auto& [byRacket, racketLeft, contactFromPlayer, sign] :
         {Case{true, true, 0, 1}, {true, false, 0, -1}, {false, true, -0.5f, 1}, {false, true, 0.5f, -1}}) {
        player->useRaquetForShoot = byRacket;
        player->useColliderToShoot = !byRacket;
        Play(0.3f);
        const float ballX = manager->currentBall->Owner().Position().x;
        Object& me = player->Owner();
        // Standing one unit to the plus side of the ball puts the racket on the left, and one unit
        // to the minus side puts it on the right. The assertion below confirms this before the
        // shot.
        me.SetPosition({ballX + (racketLeft ? 1.f : -1.f), 0, me.Position().z});
        Frames(1);
        ASSERT_EQ(player->RacketOnLeft(), racketLeft);
        player->Shoot(script, false, me.Position().x + contactFromPlayer);
        Frames(3);
        const std::string which = byRacket ? "by the racket's side" : "by the contact's side";
        EXPECT_GT(signedYaw(*player->raquette) * sign, 20) << which << ", racket on the left: " << racketLeft;
        EXPECT_GT(signedYaw(*player->model3D) * sign, 2) << which << ", racket on the left: " << racketLeft;
    }
}

TEST_F(TennisDuel, ASecondTapDuringARallyServesNoOtherBall) {
    Serve();
    // GameStart draws a new rally length, so the plan is compared as well as the shot count.
    const int planned = manager->PlannedRally(), shots = manager->ShotsSoFar();
    Tap({540, 700});
    EXPECT_EQ(manager->ShotsSoFar(), shots);
    EXPECT_EQ(manager->PlannedRally(), planned);
}

TEST_F(TennisDuel, TrailColoursBlendBetweenTheKeysOfTheirThresholds) {
    Object& ball = Copy(*manager->Ball_Template);
    ball.SetActive(true);
    auto& trail = ball.Get<BallBehaviour_T>();
    trail.colorWithAngle = Gradient({{0, kBlack}, {0.5f, Color{1, 0, 0, 1}}, {1, kWhite}});
    // Thresholds pair with gradient keys by index. With {0, 50, 100}, 50 meets the red middle key;
    // with {0, 100}, 50 is halfway from the black key to the red one, giving 0.5 red, and the
    // white key is not reached.
    for (const auto& [thresholds, percent, expected] :
         {std::tuple{std::vector<float>{0, 50, 100}, 50.f, Color{1, 0, 0, 1}},
          {std::vector<float>{0, 50, 100}, 100.f, kWhite},
          {std::vector<float>{0, 100}, 50.f, Color{0.5f, 0, 0, 1}}}) {
        trail.palierGradiant = thresholds;
        trail.SetColorTrail(percent);
        EXPECT_NEAR(trail.colorTrail.r, expected.r, 1e-4f) << percent;
        EXPECT_NEAR(trail.colorTrail.g, expected.g, 1e-4f) << percent;
    }
}

TEST_F(TennisDuel, AFullGaugePulsesUntilItEmpties) {
    Serve();
    auto& gameplay = *FindInScene<PanelGamePlay_T>();
    // More than full on purpose: the shown fill must stop at 1.
    UIManager_T::Instance()->SetJaugeGigaFrappe(1.3f);
    Play(0.6f);
    EXPECT_EQ(gameplay.jauge->FillAmount, 1);
    EXPECT_TRUE(gameplay.particle->IsPlaying());
    EXPECT_TRUE(HasTweens(*gameplay.jaugeObj));
    UIManager_T::Instance()->SetJaugeGigaFrappe(0);
    Play(0.6f);
    EXPECT_EQ(gameplay.jauge->FillAmount, 0);
    EXPECT_FALSE(gameplay.particle->IsPlaying());
    EXPECT_FALSE(HasTweens(*gameplay.jaugeObj));
}

TEST_F(TennisDuel, ALostPointTakesARetryTapOnlyOnceItsPromptShows) {
    ASSERT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    Play(0.5f);
    // Half a second after the loss the tap must be ignored; the same tap a second later is
    // accepted.
    Tap();
    EXPECT_THAT(ShownPanels(), ElementsAre("GAME_OVER")) << "too early";
    Play(1);
    Tap();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_TRUE(manager->canStartPlay);
    EXPECT_FALSE(Prefs::Has(LevelManager::Key_CurrentLevel)) << "a loss raises no level";
}

TEST_F(TennisDuel, AWonPointLabelsTheLevelWonAndStoresTheNext) {
    ASSERT_EQ(Autoplay(Goal::Win, 90), Outcome::Won);
    EXPECT_EQ(manager->PlayerGauge(), 0) << "a win empties the gauge";
    Play(0.4f);
    Tap();
    EXPECT_THAT(ShownPanels(), ElementsAre("LEVEL_SUCCESS")) << "the words are still popping in";
    Play(1);
    Tap();
    Play(0.5f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    // This label keeps the level just won, while the stored value and the title already name the
    // next.
    EXPECT_EQ(manager->textLevel->Text, "Level 1");
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 2);
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Level 2", "LAST WIN"})) << "the title names the next level";
    EXPECT_EQ(opponent->Head->ChildCount(), 1) << "one new hat";
}

TEST_F(TennisDuel, TheAutomaticPlayerWinsTenLevelsInARowWithHumanTiming) {
    for (int level = 1; level <= 10; ++level)
        ASSERT_EQ(Autoplay(Goal::Win, 120, 0.15f), Outcome::Won) << "level " << level;
    // Ten wins leave 10 stored, not 11, as no tap has left the tenth result yet; in the single win
    // test the 2 is read after the return to the title.
    EXPECT_EQ(Prefs::GetInt(LevelManager::Key_CurrentLevel, 0), 10);
    EXPECT_EQ(Autoplay(Goal::Lose, 120, 0.15f), Outcome::Lost);
}

// Kept apart from TennisDuel, whose SetUp would launch the scene before the divider could be set.
class TennisSlowMotion : public PlayTest {};

TEST_F(TennisSlowMotion, ADividerSlowsTimeAndThePhysicsStepAlike) {
    // Read before the launch, because the divider changes the step that the last check compares
    // with.
    const float step = Time::PhysicsStep();
    Launch([] {
        BuildTennisScene();
        FindInScene<GameManager_T>()->scaleTimeDivide = 2;
    });
    Play(0.2f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    // Halving both keeps the number of physics steps per real second the same.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), step / 2);
}

}
}
