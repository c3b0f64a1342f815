/*
 * Plays the fire-fighting game through presses and drags, and checks its clock, aim, water drops,
 * fires and the move from building to building. The fixture launches the game before each test, so
 * a test begins at the menu. The helpers read the live game through its singletons and are valid
 * only after a launch. Scene positions are projected with the main camera, because finger, spray
 * and fires are compared on the screen, where y grows upward.
 */
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/shooters/fire/fire_game.h"
#include "tests/support/play_test.h"

namespace recess::fire {
namespace {

using testing::Contains;
using testing::ElementsAre;

class FireFighter : public PlayTest {
protected:
    void SetUp() override { Launch("fire-fighter"); }

    static GameManager_Sarvu& Game() { return *GameManager_Sarvu::Instance(); }
    static ControlManager_Sarvu& Control() { return *ControlManager_Sarvu::Instance(); }

    static Vector2 Cannon() { return Vector2(Camera::Main()->WorldToScreen(Game().canon->Position())); }

    // An element that is missing, inactive or not displaying reads as not shown. A false answer
    // therefore does not prove that the element exists, which has to be checked apart.
    static bool Shown(UI_Types type) {
        const auto element = HUDManager::Instance()->getElement(type);
        return element && element->IsActive() && element->Get<HUDElement>().isDisplay();
    }

    /// The highest point of the cannon on the screen.
    static float CannonTop() {
        // Projects the eight corners of each model's world box and keeps the greatest y. The
        // search starts at 0, so a cannon without models, or one wholly below the screen, gives 0.
        float top = 0;
        for (const auto& model : Game().canon->FindAllInChildren<MeshRenderer>()) {
            const Bounds box = model->WorldBounds();
            for (const float x : {box.Min.x, box.Max.x})
                for (const float y : {box.Min.y, box.Max.y})
                    for (const float z : {box.Min.z, box.Max.z})
                        top = std::max(top, Camera::Main()->WorldToScreen({x, y, z}).y);
        }
        return top;
    }

    /// Plays the first building as a newcomer would: holds the cannon, looks where the spray meets the building
    /// four times a second and moves the finger part of the way that would bring it onto the nearest fire. Answers
    /// whether the building was cleared before the clock ran out.
    bool NewcomerClearsTheFirstBuilding() {
        // Kept to notice success: clearing the building makes the game put another one in
        // currentImmeuble, and the comparison with this one then fails.
        const Ref<Object> first = Game().currentImmeuble;
        const Vector2 press = Cannon();
        m_Hand.Down(press);
        Frames(1);
        Vector2 finger = press + Vector2(20, 0);
        m_Hand.MoveTo(finger);
        // At a quarter of a second a look, 24 looks give at most six seconds of play. The loop
        // also ends as soon as the building changes or the retry button appears.
        for (int look = 0; look < 24 && Game().currentImmeuble == first && !FindButton("retry"); ++look) {
            Play(kLookEvery);
            const auto spray = WhereTheSprayMeetsTheBuilding();
            // Without visible spray there is nothing to correct, and the minimum below needs at
            // least one fire. The time of this look is already spent, so skipping cannot make the
            // loop endless.
            if (!spray || Game().listFire.empty()) continue;
            const auto fire = std::ranges::min(Game().listFire, {}, [&](const Ref<Object>& burning) {
                return Length(ScreenOf(burning->Position()) - *spray);
            });
            // Aims slightly above the fire's own position. With the fire 100 pixels right of and
            // 50 above the spray, the miss is (100, 50) and the finger moves by (-10, -2).
            const Vector2 miss = ScreenOf(fire->Position() + Vector3(0, 0.3f, 0)) - *spray;
            // The finger goes the other way from the aim, and each look takes it only part of the way.
            finger -= miss * Vector2(0.1f, 0.04f);
            // Repeated corrections could carry the finger off the 1080 by 1920 screen, where no
            // real finger could be.
            finger = {Clamp(finger.x, 0.f, 1080.f), Clamp(finger.y, 0.f, 1920.f)};
            m_Hand.MoveTo(finger);
        }
        m_Hand.Up();
        Frames(1);
        return Game().currentImmeuble != first;
    }

    static Vector2 ScreenOf(Vector3 point) { return Vector2(Camera::Main()->WorldToScreen(point)); }

    /// The middle of the drops seen reaching the building's face.
    static std::optional<Vector2> WhereTheSprayMeetsTheBuilding() {
        // The front of the building lies posZFire before its centre along z. The water flies
        // towards greater z, so a drop on its way in has a positive z speed.
        const float face = Game().currentImmeuble->Position().z - Game().posZFire;
        Vector2 sum{0};
        int seen = 0;
        // A drop counts when it is within 1.5 units of the face and still moves at 5 or more along
        // z.
        for (const auto& drop : FindAllByTag("Water")) {
            // Drops still flying at the wall, not those that splashed on it and run down.
            if (std::abs(drop->Position().z - face) > 1.5f || drop->Get<Body>().Velocity().z < 5) continue;
            sum += ScreenOf(drop->Position());
            ++seen;
        }
        // Keeps the division below from a zero count, and lets the caller tell "no spray seen"
        // from a real point.
        if (seen == 0) return std::nullopt;
        return sum / static_cast<float>(seen);
    }

    static constexpr float kLookEvery = 0.25f;

    /// Starts the game with a press away from the cannon, and lets the clock run out.
    void RunOutOfTime() {
        Tap({540, 1500});
        // A failed assertion here leaves only this helper, not the test that called it, so the
        // checks after the call still run.
        ASSERT_TRUE(PlayUntil([] { return FindButton("retry").has_value(); }, 7));
        Play(0.6f);
    }
};

TEST_F(FireFighter, AllFourElementsRegisterButOnlyTheMenuShows) {
    for (const UI_Types type : {UI_Types::Menu, UI_Types::GamePlay, UI_Types::Retry, UI_Types::GameOver}) {
        // Registration is checked apart from visibility, since a missing element would also count
        // as hidden in the next line.
        EXPECT_TRUE(HUDManager::Instance()->getElement(type)) << ToText(type);
        EXPECT_EQ(Shown(type), type == UI_Types::Menu) << ToText(type);
    }
}

TEST_F(FireFighter, APressOffTheCannonStartsTheClockButNeitherShootsNorAims) {
    m_Hand.Down({540, 1500});
    Frames(2);
    // The finger stays down while it slides, so the checks cover a drag as well as the press
    // itself.
    Perform(m_Hand.Slide({300, 1400}, 0.2f));
    EXPECT_TRUE(Game().PartyInProgress);
    EXPECT_FALSE(Control().isShooting);
    EXPECT_EQ(Game().newForward, Vector3(0));
    m_Hand.Up();
}

TEST_F(FireFighter, DraggingSidewaysAimsTheOtherWayAndDownwardAimsUp) {
    // Each pair holds a drag in pixels and the aim expected from it. Sideways the aim is -0.4 of
    // the drag, held at 60: -100 gives 40, and -1000 would give 400 but stops at 60. Vertically it
    // is the drag reversed, held at 220, so -400 gives 220.
    for (const auto& [offset, aim] : std::vector<std::pair<Vector2, Vector2>>{
             {{-100, 0}, {40, 0}}, {{60, -50}, {-24, 50}}, {{0, -400}, {0, 220}}, {{-1000, 0}, {60, 0}}}) {
        // The drag is counted from this point, 20 pixels beside the cannon. The step from the
        // cannon to here is not part of the expected aim.
        const Vector2 start = Cannon() + Vector2(20, 0);
        m_Hand.Down(Cannon());
        Frames(1);
        m_Hand.MoveTo(start);
        Frames(1);
        Perform(m_Hand.Slide(start + offset, 0.1f));
        // The aim is completed with a depth of 200 and scaled to length 1000. For an aim of (40,
        // 0) the vector (40, 0, 200) is about 204 long, so x comes to about 196.
        EXPECT_NEAR(Game().newForward.x, Unit(Vector3(aim, 200)).x * 1000, 0.5f) << offset.x << ", " << offset.y;
        EXPECT_NEAR(Game().newForward.y, Unit(Vector3(aim, 200)).y * 1000, 0.5f) << offset.x << ", " << offset.y;
        m_Hand.Up();
        Frames(40);
    }
}

TEST_F(FireFighter, MissedDropsDoNotPileUp) {
    m_Hand.Down(Cannon());
    Play(6);
    const auto drops = FindAllByTag("Water").size();
    // The lower bound proves that the cannon was spraying; without it, a cannon that shot nothing
    // would pass the upper bound.
    EXPECT_GT(drops, 20u);
    EXPECT_LT(drops, 120u) << "three seconds of drops at the most";
    m_Hand.Up();
}

TEST_F(FireFighter, AFireOutOfWaterLosesADropAtOnceAndOneASecondAfter) {
    FireBehaviour_Sarvu& fire = Game().listFire.front()->Get<FireBehaviour_Sarvu>();
    fire.currentCounterWater = 24;
    fire.isWate = true;
    // Schedules the end of the wet spell by hand, as no drop has hit the fire here. The count
    // should hold at 24 for two seconds, fall to 23 when StopWait runs, and to 22 a second later.
    fire.CallAfter("StopWait", 2, &FireBehaviour_Sarvu::StopWait);
    Play(2.05f);
    EXPECT_EQ(fire.currentCounterWater, 23);
    Play(1);
    EXPECT_EQ(fire.currentCounterWater, 22);
}

TEST_F(FireFighter, DropsPastTheNeedPutAFireOutOnlyInPlayAndOnlyOnce) {
    const Ref<Object> burning = Game().listFire.front();
    FireBehaviour_Sarvu& fire = burning->Get<FireBehaviour_Sarvu>();
    const auto drops = [&](int count) {
        // Places the drops right on the fire, which leaves aim and flight out of the test. The
        // copies are activated explicitly, and the two frames after them let the contacts be
        // handled.
        for (int i = 0; i < count; ++i) Copy(*Game().water, burning->Position(), Quaternion()).SetActive(true);
        Frames(2);
    };
    const int alive = Game().fireAlive;
    const int needed = static_cast<int>(fire.waterNeeded);
    // One short of the need, so the single drop that follows brings the count exactly up to it
    // while the game is still at the menu.
    fire.currentCounterWater = needed - 1;
    drops(1);
    EXPECT_EQ(fire.currentCounterWater, needed);
    EXPECT_TRUE(burning) << "the menu puts out no fire";
    // The press is off the cannon, so it starts play without shooting and only the drops placed by
    // the test can land.
    Tap({540, 1500});
    Frames(2);
    ASSERT_TRUE(Game().PartyInProgress);
    // Both drops land together on a fire that already has its water. If each put it out, fireAlive
    // would fall by two. The component goes with its object, so `fire` must not be read after
    // this.
    drops(2);
    EXPECT_FALSE(burning);
    EXPECT_EQ(Game().fireAlive, alive - 1) << "two drops at once, one fire out";
}

TEST_F(FireFighter, TheRetryTakesTheLevelUpAgainAndCanStillBeWon) {
    RunOutOfTime();
    EXPECT_TRUE(Shown(UI_Types::Retry));
    EXPECT_FALSE(Game().PartyInProgress);
    // Drops that land meanwhile count, and a fire past its need still goes out once play resumes.
    FireBehaviour_Sarvu& fire = Game().listFire.front()->Get<FireBehaviour_Sarvu>();
    fire.currentCounterWater = 30;
    Press("retry");
    // The game logs this word at error level when a retry is taken, so the entry is expected here.
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Continue"));
    EXPECT_TRUE(Game().PartyInProgress);
    EXPECT_TRUE(Control().canPlay);
    Play(0.6f);
    EXPECT_TRUE(Shown(UI_Types::GamePlay));
    const int burning = Game().fireAlive;
    ASSERT_EQ(Autoplay(Goal::Play, 6), Outcome::Playing);
    EXPECT_LT(Game().fireAlive + (Game().immeubleToDelete ? 10 : 0), burning + 10);
    EXPECT_FALSE(Shown(UI_Types::GameOver));
}

TEST_F(FireFighter, ASecondTimeOutEndsTheGameAndAPressStartsAgainAtTheFirstBuilding) {
    RunOutOfTime();
    Press("retry");
    // No further press is needed: the clock runs again from the retry. This time its end leads to
    // the game over screen and offers no second retry.
    ASSERT_TRUE(PlayUntil([] { return Shown(UI_Types::GameOver); }, 7));
    EXPECT_FALSE(FindButton("retry"));
    Tap();
    Play(0.6f);
    EXPECT_TRUE(Shown(UI_Types::Menu));
    EXPECT_EQ(Game().currentImmeuble->Position().x, 0);
    EXPECT_TRUE(Game().canRetry);
    // Also a check in itself: the helper asserts that the retry button appears, so the new game
    // must offer its retry again.
    RunOutOfTime();
}

TEST_F(FireFighter, EveryFireOfTheFirstBuildingsBurnsInSightAboveTheCannon) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // SetUp has already launched once, so a new launch is needed for the seed to shape the
        // buildings.
        m_Options.Seed = seed;
        Launch("fire-fighter");
        Tap({540, 1500});
        Play(0.6f);
        const float cannon = CannonTop();
        EXPECT_GT(Cannon().y, Control().LimitYHigh) << "room under the cannon to drag the aim up to the roof";
        for (const auto& fire : Game().listFire) {
            // The fire is measured from 0.3 below its position to 1 above it. The foot must clear
            // the cannon's highest point, and the flames must stay below 1590, which leaves the
            // top 330 pixels to the clock.
            const Vector2 foot = ScreenOf(fire->Position() - Vector3(0, 0.3f, 0));
            const Vector2 flames = ScreenOf(fire->Position() + Vector3(0, 1, 0));
            EXPECT_GT(foot.y, cannon) << "seed " << seed << ": a fire burns behind the cannon";
            EXPECT_LT(flames.y, 1920 - 330) << "seed " << seed << ": a fire burns under the clock";
            EXPECT_GT(foot.x, 0) << "seed " << seed;
            EXPECT_LT(foot.x, 1080) << "seed " << seed;
        }
    }
}

TEST_F(FireFighter, ANewcomerClearsTheFirstBuildingMoreOftenThanNot) {
    int cleared = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        m_Options.Seed = seed;
        Launch("fire-fighter");
        Play(0.5f);
        // Adds one for each building cleared. The seeds are fixed, and up to four of the ten
        // attempts may fail.
        cleared += NewcomerClearsTheFirstBuilding();
    }
    EXPECT_GE(cleared, 6) << "of 10";
}

TEST_F(FireFighter, ThePlayerClearsBuildingAfterBuildingFiveUnitsApart) {
    ASSERT_EQ(Autoplay(Goal::Play, 12), Outcome::Playing);
    // The first building stands at x = 0 and each next one 5 further, so reaching the third means
    // x = 10 or more.
    EXPECT_GE(Game().currentImmeuble->Position().x, 10);
    EXPECT_TRUE(Game().canRetry) << "it never needed the retry";
    EXPECT_THAT(VisibleTexts(), Contains("BUILDING 3"));
}

}
}
