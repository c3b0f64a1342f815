#include "engine/core/scene.h"
#include "engine/render/camera.h"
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

    static bool Shown(UI_Types type) {
        const auto element = HUDManager::Instance()->getElement(type);
        return element && element->IsActive() && element->Get<HUDElement>().isDisplay();
    }

    /// Starts the game with a press away from the cannon, and lets the clock run out.
    void RunOutOfTime() {
        Tap({540, 1500});
        ASSERT_TRUE(PlayUntil([] { return FindButton("retry").has_value(); }, 7));
        Play(0.6f);
    }
};

TEST_F(FireFighter, AllFourElementsRegisterButOnlyTheMenuShows) {
    for (const UI_Types type : {UI_Types::Menu, UI_Types::GamePlay, UI_Types::Retry, UI_Types::GameOver}) {
        EXPECT_TRUE(HUDManager::Instance()->getElement(type)) << ToText(type);
        EXPECT_EQ(Shown(type), type == UI_Types::Menu) << ToText(type);
    }
}

TEST_F(FireFighter, APressOffTheCannonStartsTheClockButNeitherShootsNorAims) {
    m_Hand.Down({540, 1500});
    Frames(2);
    Perform(m_Hand.Slide({300, 1400}, 0.2f));
    EXPECT_TRUE(Game().PartyInProgress);
    EXPECT_FALSE(Control().isShooting);
    EXPECT_EQ(Game().newForward, Vector3(0));
    m_Hand.Up();
}

TEST_F(FireFighter, DraggingSidewaysAimsTheOtherWayAndDownwardAimsUp) {
    for (const auto& [offset, aim] : std::vector<std::pair<Vector2, Vector2>>{
             {{-100, 0}, {40, 0}}, {{60, -50}, {-24, 50}}, {{0, -400}, {0, 220}}, {{-1000, 0}, {60, 0}}}) {
        const Vector2 start = Cannon() + Vector2(20, 0);
        m_Hand.Down(Cannon());
        Frames(1);
        m_Hand.MoveTo(start);
        Frames(1);
        Perform(m_Hand.Slide(start + offset, 0.1f));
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
    EXPECT_GT(drops, 20u);
    EXPECT_LT(drops, 120u) << "three seconds of drops at the most";
    m_Hand.Up();
}

TEST_F(FireFighter, AFireOutOfWaterLosesADropAtOnceAndOneASecondAfter) {
    FireBehaviour_Sarvu& fire = Game().listFire.front()->Get<FireBehaviour_Sarvu>();
    fire.currentCounterWater = 24;
    fire.isWate = true;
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
        for (int i = 0; i < count; ++i) Copy(*Game().water, burning->Position(), Quaternion()).SetActive(true);
        Frames(2);
    };
    const int alive = Game().fireAlive;
    const int needed = static_cast<int>(fire.waterNeeded);
    fire.currentCounterWater = needed - 1;
    drops(1);
    EXPECT_EQ(fire.currentCounterWater, needed);
    EXPECT_TRUE(burning) << "the menu puts out no fire";
    Tap({540, 1500});
    Frames(2);
    ASSERT_TRUE(Game().PartyInProgress);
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
    ASSERT_TRUE(PlayUntil([] { return Shown(UI_Types::GameOver); }, 7));
    EXPECT_FALSE(FindButton("retry"));
    Tap();
    Play(0.6f);
    EXPECT_TRUE(Shown(UI_Types::Menu));
    EXPECT_EQ(Game().currentImmeuble->Position().x, 0);
    EXPECT_TRUE(Game().canRetry);
    RunOutOfTime();
}

TEST_F(FireFighter, ThePlayerClearsBuildingAfterBuildingFiveUnitsApart) {
    ASSERT_EQ(Autoplay(Goal::Play, 12), Outcome::Playing);
    EXPECT_GE(Game().currentImmeuble->Position().x, 10);
    EXPECT_TRUE(Game().canRetry) << "it never needed the retry";
    EXPECT_THAT(VisibleTexts(), Contains("BUILDING 3"));
}

}
}
