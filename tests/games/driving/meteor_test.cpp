/*
 * Plays matches on a small planet where the car has to outlast a clock while meteors fall, and
 * checks the timer, power-ups, stars, speed changes, landing marks and near misses. A second
 * fixture covers the drift steering of a related scene. Helpers store a level, launch, and drop
 * power-ups or meteors onto the car by copying the managers' templates. They share the managers'
 * singletons, such as the count of living meteors, so a meteor copied by hand bypasses the
 * bookkeeping that the manager does for its own.
 */
#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/driving/meteor/meteor_match.h"
#include "games/driving/meteor/meteors.h"
#include "games/driving/meteor/planet_car.h"
#include "kit/icons.h"
#include "kit/palette.h"
#include "tests/support/play_test.h"

namespace recess::driving {
namespace {

using testing::Contains;
using testing::Not;

class MeteorMatch : public PlayTest {
protected:
    // Progress is wiped first, as wiping after the store would lose the level, and both come
    // before the launch that reads it.
    void StartAt(int level) {
        ForgetProgress();
        Store("LM_CurrentLevel", level);
        Launch("meteor");
    }
    void PressPlay() { Press("play"); }
    static GameManager_Osvin& Match() { return *GameManager_Osvin::Instance; }
    static PlayerCarBehavior& Car() { return *PlayerCarBehavior::Instance; }
    /// A power-up dropped on the car, which takes it at the next physics step.
    void TakePowerUp() {
        const auto& manager = *PowerUpManager::Instance;
        Copy(*manager.powerUpTemplate, Car().Owner().Position(), Car().Owner().Rotation());
        Play(0.1f);
    }
    /// A meteor dropped on the car.
    void DropMeteorOnCar() {
        const auto& manager = *MeteorManager::Instance;
        Object& meteor =
            Copy(*manager.meteorTemplate, Car().Owner().Position() + Car().Owner().Up() * 3.f, kNoRotation);
        meteor.Get<MeteorBehavior>().Init(*manager.planetLevel);
        // The copy is made here and not by the manager, so it is added to the count by hand to
        // balance the one that Die() takes off.
        ++MeteorManager::Instance->amountMeteorAlive;
        ASSERT_TRUE(PlayUntil([] { return Car().isDead; }, 3));
    }
    void PlayUntilLeft(float seconds) {
        // 70 seconds outlast the 60 of a whole match. A failed ASSERT leaves just this helper, so
        // the test that called it runs on.
        ASSERT_TRUE(PlayUntil([seconds] { return Match().timer <= seconds; }, 70));
    }
};

TEST_F(MeteorMatch, APowerUpShortensOnlyARunningClock) {
    StartAt(1);
    TakePowerUp();
    EXPECT_EQ(Match().CurrentGameState, IOGameState::INITIAL_STATE) << "taken on the title screen";
    PressPlay();
    EXPECT_EQ(Match().TimerText->Text, "60s");
    Play(0.03f);
    // The label shows whole seconds rounded down: 59.97 left reads as 59.
    EXPECT_EQ(Match().TimerText->Text, "59s");
    Car().Move = false;
    PlayUntilLeft(12.3f);
    const float left = Match().timer;
    TakePowerUp();
    EXPECT_NEAR(Match().timer, left - 5 - 0.1f, 0.05f);
    // From 12.3 left, the power-up takes 5 and its own step 0.1, which leaves 7.2. Playing 7.0
    // stops 0.2 short of the end, and the next 0.4 crosses it.
    Play(left - 5 - 0.3f);
    EXPECT_EQ(Match().CurrentGameState, IOGameState::IN_GAME);
    Play(0.4f);
    EXPECT_EQ(Match().CurrentGameState, IOGameState::TIME_UP);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 1\nCOMPLETE"));
    TakePowerUp();
    Play(1);
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2) << "the level goes up once";
}

TEST_F(MeteorMatch, TheWinsStarsCountThePerfectLandings) {
    for (const auto& [perfects, stars, detail] : {std::tuple{0, 1, "You outran the shower!"},
                                                  {1, 2, "You outran the shower, 1 perfect!"},
                                                  {2, 2, "You outran the shower, 2 perfects!"},
                                                  {3, 3, "You outran the shower, 3 perfects!"}}) {
        StartAt(1);
        PressPlay();
        Car().Move = false;
        for (int i = 0; i < perfects; ++i) Match().AddPerfectScore(1);
        Match().RemoveTime(60);
        ASSERT_TRUE(PlayUntil([] { return Match().CurrentGameState == IOGameState::TIME_UP; }, 1));
        Play(1);
        EXPECT_THAT(VisibleTexts(), Contains(detail));
        int lit = 0;
        for (const auto& image : FindAllInScene<Image>()) {
            // An unlit star shows the same picture in another tint, so both must match.
            if (image->Picture == kit::IconSprite(kit::Icon::Star) && image->Tint == kit::kWhite) ++lit;
        }
        EXPECT_EQ(lit, stars) << perfects << " perfects";
    }
}

TEST_F(MeteorMatch, TheDebugSaveCopiesTheLookOnScreenIntoItsTheme) {
    StartAt(2);
    auto& levels = *FindInScene<LevelManager_Osvin>();
    levels.DEBUG_SaveToDEBUGTheme_Osvin();
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No theme to save on : "));
    auto& saved = NewObject("Saved").Add<LevelTheme_Osvin>();
    levels.debugTheme_Osvin = saved;
    levels.DEBUG_SaveToDEBUGTheme_Osvin();
    const LevelTheme_Osvin& shown = *levels.CurrentThemeOsvin;
    // Without this the comparisons below could hold for a theme that was never written to.
    ASSERT_NE(shown.sky, kit::Mood::Day) << "the second theme, unlike a fresh one";
    EXPECT_EQ(saved.sky, shown.sky);
    EXPECT_EQ(saved.ambiantLight, shown.ambiantLight);
    EXPECT_EQ(saved.planetMaterial, shown.planetMaterial);
}

TEST_F(MeteorMatch, ABumpPushesTheCarBackThenForwardFasterAndEndsABoost) {
    StartAt(1);
    // Set before the meteors are destroyed, so the manager does not replace them.
    MeteorManager::Instance->nbMeteorToSpawn = 0;
    for (const auto& meteor : FindAllInScene<MeteorBehavior>()) DestroyNow(meteor->Owner());
    // Only the test bumps the car.
    for (const auto& prop : FindAllByTag("Prop")) DestroyNow(*prop);
    PressPlay();
    // Forward speed over the next frame, along the way the body faces.
    const auto speed = [this] {
        const Vector3 from = Car().Owner().Position();
        const Vector3 forward = Car().CarBody->Forward();
        Frames();
        return Dot(Car().Owner().Position() - from, forward) * 60;
    };
    Play(0.5f);
    EXPECT_NEAR(speed(), 20, 1);
    Car().SetBoost();
    EXPECT_NEAR(speed(), 30, 1);
    Car().Bump();
    EXPECT_FALSE(Car().isBoosted) << "a bump ends the boost";
    EXPECT_EQ(Car().currentSpeed, 20);
    Play(0.2f);
    EXPECT_NEAR(speed(), -5, 1) << "back at a quarter of the speed";
    Play(0.5f);
    const float rising = speed();
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, 10);
    Play(1.2f);
    EXPECT_NEAR(speed(), 29.5f, 1) << "up to one and a half times the speed";
    // About 1.95 s have passed since the first bump. That it is over 0.3 s later shows that the
    // second one did not start the count again.
    Car().Bump();
    EXPECT_TRUE(Car().isBumped) << "a bump during a bump changes nothing";
    Play(0.3f);
    EXPECT_FALSE(Car().isBumped);
    EXPECT_NEAR(speed(), 20, 1);
    Car().SetBoost();
    Play(4.9f);
    EXPECT_NEAR(speed(), 30, 1);
    Play(0.2f);
    EXPECT_NEAR(speed(), 20, 1) << "five seconds of boost";
}

TEST_F(MeteorMatch, APowerUpWithLessTimeLeftEndsTheMatchAtOnce) {
    StartAt(1);
    PressPlay();
    Car().Move = false;
    PlayUntilLeft(3);
    TakePowerUp();
    EXPECT_EQ(Match().CurrentGameState, IOGameState::TIME_UP);
    EXPECT_THAT(ShownPanels(), Contains("IO_SESSION_END"));
}

TEST_F(MeteorMatch, ADeathNearTheEndKeepsTheLevelAndTheClockAtNothing) {
    StartAt(4);
    PressPlay();
    Car().Move = false;
    PlayUntilLeft(1);
    DropMeteorOnCar();
    // The death panel waits about two seconds. In that time the power-up takes the last second off
    // the clock, yet an empty clock must not turn a death into a win.
    TakePowerUp();
    EXPECT_THAT(ShownPanels(), Not(Contains("IO_DEAD")));
    Play(2.1f);
    EXPECT_THAT(ShownPanels(), Contains("IO_DEAD"));
    EXPECT_THAT(ShownPanels(), Not(Contains("IO_SESSION_END"))) << "the power-up did not win it";
    EXPECT_EQ(Match().TimerText->Text, "0s");
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 4);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("PLAYER IS DEAD"));
}

TEST_F(MeteorMatch, KeepsMoreMeteorsFallingAsTheMatchGoesOn) {
    StartAt(3);
    EXPECT_EQ(MeteorManager::Instance->nbMeteorToSpawn, 8);
    EXPECT_EQ(MeteorManager::Instance->amountMeteorAlive, 8);
    PressPlay();
    Car().Move = false;
    for (const auto& [at, target] : {std::pair{14.9f, 8}, {15.1f, 10}, {30.1f, 12}, {45.1f, 14}}) {
        // The timer counts down, so 14.9 s into the match is 45.1 s left. The target goes up by 2
        // at each quarter of a minute passed.
        PlayUntilLeft(60 - at);
        EXPECT_EQ(MeteorManager::Instance->nbMeteorToSpawn, target) << "at " << at << " s";
    }
}

TEST_F(MeteorMatch, MarksWhereEachMeteorOnTheCamerasSideWillLand) {
    StartAt(3);
    PressPlay();
    Car().Move = false;
    Play(0.5f);
    const Object& planet = *MeteorManager::Instance->planetLevel;
    const Vector3 camera = Camera::Main()->Owner().Forward();
    int marked = 0;
    for (const auto& meteor : FindAllInScene<MeteorBehavior>()) {
        ASSERT_TRUE(meteor->proj);
        const Vector3 down = Unit(planet.Position() - meteor->Owner().Position());
        // A meteor on the near side falls roughly along the view, a small angle; one behind the
        // planet falls toward the camera, near 180. The limit of 100 takes in a little beyond the
        // edge.
        EXPECT_EQ(meteor->proj->IsEnabled(), Angle(camera, -meteor->Owner().Up()) <= 100);
        if (!meteor->proj->IsEnabled() || !meteor->proj->Spot()) continue;
        ++marked;
        const RayHit& spot = *meteor->proj->Spot();
        EXPECT_NEAR(Dot(Unit(spot.Point - meteor->Owner().Position()), down), 1, 1e-3f) << "straight below";
        // The spot can lie on something other than the ground, and the distance of 30 from the
        // planet's middle holds for the ground alone.
        if (spot.Target->HasTag("Ground")) {
            EXPECT_NEAR(Distance(spot.Point, planet.Position()), 30, 0.05f);
        }
    }
    EXPECT_GT(marked, 0);
}

TEST_F(MeteorMatch, AMeteorDiesOnceAndALandingNearTheLivingCarIsPerfect) {
    StartAt(1);
    PressPlay();
    Car().Move = false;
    const auto& manager = *MeteorManager::Instance;
    const auto place = [&](float distance) -> MeteorBehavior& {
        const Vector3 at = Car().Owner().Position() + Car().Owner().Right() * distance;
        return Copy(*manager.meteorTemplate, at, kNoRotation).Get<MeteorBehavior>();
    };
    place(14.9f).CheckPerfect();
    EXPECT_EQ(Match().perfectText->Text, "x1");
    // The limit is exclusive: 14.9 counts and 15 does not.
    place(15).CheckPerfect();
    EXPECT_EQ(Match().perfectText->Text, "x1");

    MeteorBehavior& meteor = place(30);
    const int alive = MeteorManager::Instance->amountMeteorAlive;
    meteor.Die();
    // If the second call also counted, the result would be alive - 2.
    meteor.Die();
    EXPECT_EQ(MeteorManager::Instance->amountMeteorAlive, alive - 1);

    DropMeteorOnCar();
    place(5).CheckPerfect();
    EXPECT_EQ(Match().perfectText->Text, "x1") << "a dead car has no near misses";
}

}
}

namespace recess::driving {
namespace {

class MeteorDrift : public PlayTest {};

TEST_F(MeteorDrift, SidewaysDragStepsBuildTheDriftUpToItsBoundOnlyWhileAlive) {
    for (const bool alive : {true, false}) {
        Launch("meteor-drift");
        auto& car = *DriftSteerControl_Osvin::Instance;
        car.IsAlive = alive;
        Press("play");
        const Vector2 start = Hand::ScreenCentre();
        m_Hand.Down(start + Vector2(20, 0));
        Frames();
        m_Hand.MoveTo(start);
        Frames();
        std::vector<float> drifts;
        for (int step = 0; step < 4; ++step) {
            // x stays 100 pixels left of the middle while y flips by one pixel, so the finger
            // still moves in each frame. Each of these moves adds 16.5 degrees: 16.5, 33, then
            // 49.5 cut to 45.
            m_Hand.MoveTo(start - Vector2(100, step % 2));
            Frames();
            drifts.push_back(car.targetRotation);
        }
        if (alive) {
            EXPECT_THAT(drifts, testing::ElementsAre(testing::FloatEq(16.5f), testing::FloatEq(33), 45, 45));
        } else {
            EXPECT_THAT(drifts, testing::Each(0.f));
        }
        m_Hand.Up();
    }
}

}
}
