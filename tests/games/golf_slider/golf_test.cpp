/*
 * Plays the golf scene through simulated touches and keys, then builds small courses in code to
 * check the parts around the ball. The Golf fixture stores a level, launches the scene and waits
 * for the ball to rest; its tests then set the flag, the gauge or the ball's motion by hand and
 * advance frames to read the outcome. The Course fixture skips the real scene and assembles only
 * the objects one component needs, so places, heights and colours are known beforehand. Stored
 * preferences carry the level into a launch, so they are written first.
 */
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "games/golf_slider/golf/golf_ball.h"
#include "games/golf_slider/golf/golf_course.h"
#include "kit/palette.h"
#include "kit/widgets/interface.h"
#include "kit/widgets/labels.h"
#include "tests/support/play_test.h"

namespace recess::golf {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The golf scene, past its title, with the ball resting on the tee.
class Golf : public PlayTest {
protected:
    // The level is stored before the launch so that the scene finds it when it loads. The wait of
    // up to 8 seconds matters because a press on a ball that has not settled would not start a
    // clean shot.
    void Start(int level = 1) {
        Store("LM_CurrentLevel", level);
        Launch("golf");
        Press("play");
        ASSERT_TRUE(PlayUntil([] { return Ready(); }, 8));
    }

    // Looked up through Instance on each call instead of being kept, so a test that launches the
    // scene again does not hold on to the earlier ball.
    static PlayerGolfBall_V4& Ball() { return *PlayerGolfBall_V4::Instance; }
    static Body& BallBody() { return *Ball().body; }
    static bool Ready() {
        const PlayerGolfBall_V4& ball = Ball();
        // releasePower is true while no press is charging, and drops to false once one begins. The
        // ball must also have been still for more than 1.2 on its stop timer, so a brief halt on a
        // slope is not taken for rest.
        return ball.onGround && ball.releasePower && ball.timerBallStop > 1.2f && !ball.onMovement;
    }

    /// Moves the hole's trigger to that distance ahead of the ball, at its height.
    static void FlagAhead(float distance) {
        Ball().finishFlag->SetPosition(Ball().Owner().Position() + Ball().Owner().Forward() * distance);
    }

    /// Presses, stops the gauge at `force` and lets go.
    void ReleaseAt(float force) {
        m_Hand.Down();
        // The charge has to be under way before the force is overwritten.
        ASSERT_TRUE(PlayUntil([] { return !Ball().releasePower; }, 1));
        // The gauge is moved by a tween on the ball's object. Left running, it could replace the
        // chosen force before the release is judged.
        CancelTweens(Ball().Owner());
        Ball().force = force;
        m_Hand.Up();
        // One frame lets the game see the release and judge it, so callers can read the result at
        // once.
        Frames(1);
    }
};

TEST_F(Golf, AReleaseIsJudgedAgainstTheReferenceMaximum) {
    struct Case {
        float Force;
        const char* Praise;
        bool Flies;
        float ShotForce;
    };
    // Only 95 and 80 count as hits here and keep their force. The others fall to 50 plus a tenth
    // of the gauge: 90 gives 50 + 9 = 59, and 130 gives 50 + 13 = 63, so overshooting is as weak
    // as undershooting.
    for (const Case& test : {Case{95, "Perfect !", true, 95}, Case{80, "Good !", true, 80}, Case{90, "", false, 59},
                             Case{100, "", false, 60}, Case{130, "", false, 63}, Case{60, "", false, 56}}) {
        Start();
        FlagAhead(150);
        ReleaseAt(test.Force);
        EXPECT_EQ(Ball().onMovement, test.Flies) << test.Force;
        EXPECT_NEAR(Ball().force, test.ShotForce, 1e-3f) << test.Force;
        EXPECT_EQ(Ball().countHit, 1);
        if (!test.Flies) {
            // A shot that does not fly is left to the physics body, which needs another frame to
            // show its speed. A force of 59 along (0, 0.5, 1) gives about 59 * 1.118 = 66.
            Frames(1);
            EXPECT_NEAR(Length(BallBody().Velocity()), test.ShotForce * Length(Vector3(0, 0.5f, 1)), 2) << test.Force;
        }
        Play(0.3f);
        if (*test.Praise) {
            EXPECT_THAT(VisibleTexts(), Contains(test.Praise)) << test.Force;
        }
    }
}

TEST_F(Golf, APerfectShotFliesToAFlagWithinReachAtHalfSpeedAndIsStrongerBeyondIt) {
    Start();
    FlagAhead(600);
    ReleaseAt(95);
    EXPECT_FALSE(Ball().onMovement);
    // A flag 600 away is out of reach for a flight, so the perfect shot becomes a physical one at
    // one and a half times its force: 95 * 1.5 = 142.5.
    EXPECT_NEAR(Ball().force, 142.5f, 1e-3f);

    Start();
    FlagAhead(400);
    // Read before the release, so the landing point is compared with where the flag stood when the
    // shot was made.
    const Vector3 flag = Ball().finishFlag->Position();
    ReleaseAt(95);
    const float start = Time::Now();
    Play(0.2f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    ASSERT_TRUE(PlayUntil([] { return !Ball().onMovement; }, 8));
    EXPECT_NEAR(Time::Now() - start, 0.08f + 2.5f, 0.05f);
    // The slow motion must end with the flight, or the rest of the game would go on at half speed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Ball().endPosition.z, flag.z, 1e-3f);
}

TEST_F(Golf, AGoodShotFarFromTheFlagAimsFourFifthsOfTheWayAndInTheFlagZoneFliesTwice) {
    Start();
    FlagAhead(300);
    const Vector3 from = Ball().Owner().Position(), ahead = Ball().Owner().Forward();
    ReleaseAt(80);
    // Four fifths of 300 is 240, measured from the ball and not from the flag.
    EXPECT_THAT(Ball().endPosition, IsNear(from + ahead * 240.f, 0.01f));

    Start();
    FlagAhead(40);
    // Set by hand in place of entering the flag's zone, which is what turns the single flight into
    // two.
    Ball().closeToFlag = true;
    ReleaseAt(80);
    ASSERT_TRUE(Ball().onMovement);
    const float start = Time::Now();
    // Four fifths of 40 is 32. The start and direction come from the first launch, so the margin
    // is wider than above to allow for a slightly different resting place.
    EXPECT_THAT(Ball().endPosition, IsNear(from + ahead * 32.f, 0.5f));
    // The limit checked next is 0.08 + 0.82 * 0.6 = 0.572. A single flight would need about 0.90
    // and miss it.
    ASSERT_TRUE(PlayUntil([] { return !Ball().onMovement; }, 5));
    // Both flights advance one clock, so the arc of 0.82 s takes about half of that.
    EXPECT_LT(Time::Now() - start, 0.08f + 0.82f * 0.6f);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("proche du drapeau !"));
}

TEST_F(Golf, HoldingTheFullGaugeShootsAtSeventyAndALaterLiftJudgesNothing) {
    Start();
    FlagAhead(150);
    m_Hand.Down();
    Play(1.6f);
    // The full gauge shoots by itself while the finger is still down. The force stays at 70 and is
    // not cut to 57, as the rule for a missed release would do.
    EXPECT_EQ(Ball().force, 70);
    EXPECT_EQ(Ball().countHit, 1);
    // The gauge is already free again, which is why lifting the finger afterwards must not count a
    // second hit.
    EXPECT_TRUE(Ball().releasePower);
    m_Hand.Up();
    Play(0.5f);
    EXPECT_EQ(Ball().countHit, 1);
}

TEST_F(Golf, TheJumpKeyAloneIsJudgedInTheFrameItStartsAsAWeakShot) {
    Start();
    FlagAhead(150);
    TapKey(Key::Space);
    EXPECT_EQ(Ball().countHit, 1);
    // The weak-shot rule of 50 plus a tenth gives 51 for a gauge of 10, so the key is judged
    // almost at the start of the charge.
    EXPECT_NEAR(Ball().force, 51, 1e-3f);
    EXPECT_FALSE(Ball().onMovement);
}

TEST_F(Golf, ABallRollingBackwardsCountsAsStoppedAndTheKillZoneReturnsItToItsLastLanding) {
    Start();
    // Gravity is off so that the velocity set below is exactly the one CheckBallStop sees.
    BallBody().UseGravity = false;
    Ball().timerBallStop = 1.5f;
    // The speed is about 3.7, yet with every component negative and the timer past its threshold
    // the ball counts as stopped.
    BallBody().SetVelocity({-3, -1, -2});
    EXPECT_TRUE(Ball().CheckBallStop());
    BallBody().UseGravity = true;

    // Kept before the ball is moved, because initialPosition is the place the kill zone must
    // return it to.
    const Vector3 landing = Ball().initialPosition;
    Ball().Owner().SetPosition({0, -44, 10});
    BallBody().SetVelocity({5, -30, 0});
    Frames(3);
    EXPECT_THAT(Ball().Owner().Position(), IsNear(landing, 0.6f));
    // The return must also take away the fall's speed, or the ball would shoot off again from its
    // landing.
    EXPECT_LT(Length(BallBody().Velocity()), 1);
}

TEST_F(Golf, TheBallAtRestStandsClearOfThePowerGauge) {
    Start();
    // Both shots are played in one scene, so the second starts where the first came to rest.
    for (const float force : {30.f, 60.f}) {
        ReleaseAt(force);
        Play(0.5f);
        ASSERT_TRUE(PlayUntil([] { return Ready(); }, 10)) << "after a shot of " << force;
        // Extra time after the ball is ready, so the camera can catch up before anything is
        // measured.
        Play(1.5f);
        const Camera& camera = *Camera::Main();
        const Vector3 centre = Ball().Owner().Position();
        // Projects a point half a unit from the centre along the camera's own up direction, which
        // gives the ball's radius in screen units from whatever angle it is seen.
        const float radius =
            Length(camera.WorldToScreen(centre + camera.Owner().Up() * 0.5f) - camera.WorldToScreen(centre));
        const float bottom = camera.WorldToScreen(centre).y - radius;
        for (const ShownText& text : ShownTexts()) {
            if (text.Text == "POWER") {
                // An eighth of the screen's height between them, so that a slope or a lagging camera does not bring
                // the ball down behind the gauge.
                EXPECT_GT(bottom, text.Box.Max.y + 1920 / 8.f) << "after a shot of " << force;
            }
        }
    }
}

TEST_F(Golf, TheDistanceReadsInWholeUnits) {
    Start();
    FlagAhead(37.9f);
    Frames(1);
    // The fraction is cut off, not rounded: 37.9 would otherwise read 38.
    EXPECT_THAT(VisibleTexts(), Contains("37m"));
}

TEST_F(Golf, FastBallsNeitherPassThroughTheGroundNorSkipTheHole) {
    Start();
    const Vector3 rest = Ball().Owner().Position();
    Ball().Owner().SetPosition(rest + kUp * 40.f);
    // At 60 frames a second this is about 6.7 units a frame, enough to step over the ground
    // between two frames if only the end positions were tested.
    BallBody().SetVelocity({0, -400, 0});
    float lowest = kInfinity;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // The lowest point of all frames is kept, since a ball that sank and was pushed back out
        // would look right at the end.
        lowest = std::min(lowest, Ball().Owner().Position().y);
    }
    EXPECT_GT(lowest, rest.y - 0.3f);

    // In the air, so that only the trigger stands in the way: each frame carries the ball over twice its width.
    const Vector3 hole = rest + Vector3(0, 30, 40);
    Ball().finishFlag->SetPosition(hole);
    Ball().Owner().SetPosition(hole - kForward * 80.f);
    BallBody().UseGravity = false;
    BallBody().SetVelocity(kForward * 400.f);
    // The 80 units take 0.2 s at this speed, so half a second covers the whole pass through the
    // hole.
    Play(0.5f);
    // isDead marks a holed ball here, so it is the sign that the trigger was noticed.
    EXPECT_TRUE(Ball().isDead);
}

TEST_F(Golf, AHoleWonAtLevelFourShowsItsTitleAndHitsAndTheNextLoadIsLevelFive) {
    Start(4);
    ASSERT_EQ(Autoplay(Goal::Win, 60), Outcome::Won);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_SESSION_END"));
    // The card names the level just won, while the stored level has already moved on to 5.
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 4\nCOMPLETE"));
    EXPECT_THAT(VisibleTexts(), Contains("SCORE: " + std::to_string(Ball().countHit) + " HIT(S) !"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 5);
    Press("next");
    Press("play");
    Play(0.3f);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 5"));
}

TEST_F(Golf, TheAutomaticPlayerHolesTenLevelsInARow) {
    Launch("golf");
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 60), Outcome::Won) << "level " << level;
        Press("next");
    }
    // Nothing is stored beforehand, so ten wins from level 1 must end at 11. A win counted twice
    // or dropped would show here.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 11);
}

/// Marks where an object has been put.
class Footprints : public Component {
public:
    std::vector<Vector3> Places;

private:
    void OnCreated() override {
        WatchObject();
        // The place at creation is recorded too, since a piece may be positioned before it is
        // first switched on and would then report no move.
        Places.push_back(Owner().Position());
    }
    void OnMoved() override { Places.push_back(Owner().Position()); }
};

/// A course builder of its own: a spawner with six places in a row, and a floor whose top stands at 2.
class Course : public PlayTest {
protected:
    void Build(int middlePieces) {
        Launch([middlePieces] {
            auto& ground = NewObject("Course").Add<GroundController>();
            Object& spawner = NewObject("Spawner");
            for (int place = 1; place <= 6; ++place) {
                // The places stand at z = 10, 20 and so on up to 60, so a recorded z tells which
                // place was used.
                spawner.AddChild("p" + std::to_string(place)).SetPosition({0, 0, 10.f * static_cast<float>(place)});
            }
            ground.spawnerTerrain = spawner;
            for (int piece = 0; piece < middlePieces; ++piece) {
                Object& middle = NewObject("Middle");
                middle.Add<Footprints>();
                // Switched off at once, as the piece test counts every recorded place and must
                // find none left by this setup.
                middle.SetActive(false);
                ground.middleGrounds.emplace_back(middle);
            }
            Object& floor = NewObject("Floor").SetPosition({0, 1.5f, 0}).SetLayer(Layer::Named("Floor"));
            // The floor reaches 10 to each side of the origin, so a spawner at (50, 0, 50) has
            // nothing beneath it.
            floor.Add<BoxCollider>(Vector3(20, 1, 20));
            ground.spawnerFlag = NewObject("FlagSpawner");
            ground.distanceMaxSpawn = 0;
            // A template, not an object in play: a search by tag must find only the flag made from
            // it.
            Object& flag = NewTemplate("Flag");
            flag.AddChild("Stick");
            flag.AddChild("Finish").SetTag("Finish");
            ground.flag = flag;
        });
    }

    static GroundController& Ground() { return *FindInScene<GroundController>(); }
};

TEST_F(Course, MiddlePiecesTakeTheThirdToTheSecondLastPlaceAndNeverFollowThemselves) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Seeded before the build so that a failing seed can be replayed, while twenty seeds cover
        // different draws.
        Random() = Generator(seed);
        Build(3);
        Ground().SpawnAllGrounds();
        std::vector<std::pair<float, int>> placed;
        for (int piece = 0; piece < 3; ++piece) {
            // A piece can be moved from one place to another in the same run. Its final position
            // would hide the earlier one, hence the footprints.
            for (const Vector3& at : Ground().middleGrounds[piece]->Get<Footprints>().Places)
                placed.emplace_back(at.z, piece);
        }
        std::ranges::sort(placed);
        // Three pieces fill four places, z = 20 to 50, so at least one is used twice. The size is
        // asserted first because the loop below indexes all four.
        ASSERT_EQ(placed.size(), 4u) << "seed " << seed;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(placed[i].first, 10.f * static_cast<float>(i + 2));
            if (i > 0) {
                EXPECT_NE(placed[i].second, placed[i - 1].second) << "seed " << seed;
            }
        }
    }
}

TEST_F(Course, ASingleMiddlePieceFollowsItselfToTheLastPlace) {
    Build(1);
    Ground().SpawnAllGrounds();
    const Object& piece = *Ground().middleGrounds.front();
    EXPECT_TRUE(piece.IsActive());
    // With nothing else to choose from, the rule against repeats gives way, and the only piece
    // ends at the last middle place.
    EXPECT_EQ(piece.Position().z, 50);
}

TEST_F(Course, TheFlagStandsOverTheFloorOrAtFifteenOverAHole) {
    Build(2);
    Ground().SetupFinishFlag();
    const auto flags = FindAllByTag("Finish");
    ASSERT_EQ(flags.size(), 1u);
    // The floor's top is at 2, so the flag stands 9.2 above it.
    EXPECT_NEAR(flags.front()->Position().y, 11.2f, 1e-3f);

    Build(2);
    // Off the floor, where no ground height can be found and the fixed 15 is used.
    Ground().spawnerFlag->SetPosition({50, 0, 50});
    Ground().SetupFinishFlag();
    EXPECT_NEAR(FindByTag("Finish")->Position().y, 15, 1e-3f);
}

TEST_F(Course, TheThemeComesFromTheLevelBeforeTheStoredOneRoundTheList) {
    Store("LM_CurrentLevel", 5);
    Launch([] {
        Object& owner = NewObject("Levels");
        // Kept off until the themes and camera are in place, so that the manager does not start
        // with an empty list.
        owner.SetActive(false);
        auto& levels = owner.Add<LevelManager_Eskal>();
        for (const Color sky : {kit::kRed, kit::kGreen, kit::kBlue}) {
            auto& theme = owner.AddChild("Theme").Add<LevelTheme_Eskal>();
            theme.BackgroundColor = sky;
            levels.AvailableEskalThemes.emplace_back(theme);
        }
        levels.mainCamera = NewObject("Camera").Add<Camera>();
        owner.SetActive(true);
    });
    const auto& levels = static_cast<LevelManager_Eskal&>(*LevelManager::Instance);
    // Level 5 takes index (5 - 1) % 3 = 1, the green theme. Using 5 itself would give index 2, the
    // blue one.
    EXPECT_EQ(levels.mainCamera->BackgroundColor, kit::kGreen);
}

TEST_F(Course, AScoreOfNoneIsWrittenAndRockedButNotPunched) {
    Launch([] {
        auto& hud = NewObject("Hud").Add<HudManager_Eskal>();
        auto& ui = kit::Interface();
        hud.textScore = kit::Text(ui.Owner(), "");
        hud.levelSuccessFinalScore = kit::Text(ui.Owner(), "").Owner();
    });
    HudManager_Eskal& hud = *FindInScene<HudManager_Eskal>();
    // Zero goes first: a punch started by the 7 could still be running and would spoil the check
    // that zero starts none.
    for (const double score : {0.0, 7.0}) {
        hud.SetScore(score);
        EXPECT_EQ(hud.textScore->Text, "SCORE: " + std::to_string(static_cast<int>(score)) + " HIT(S) !");
        EXPECT_TRUE(HasTweens(hud.levelSuccessFinalScore));
        EXPECT_EQ(HasTweens(hud.textScore->Owner()), score > 0);
    }
}

}
}
