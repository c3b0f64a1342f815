/*
 * Puts the hoop tower and its star wallet into awkward states and checks that play goes on and
 * payments stay right: managers removed, a star missing, a wallet destroyed early, a ball touching
 * twice. The tower tests launch the full game and then change its objects or stored flags by hand,
 * while the wallet tests use an otherwise empty scene. Where a test depends on a state it has
 * forced, it confirms that state with ASSERT first.
 */
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/cloth.h"
#include "engine/storage/prefs.h"
#include "framework/camera/camera_manager.h"
#include "games/basketball/hoop_tower/ball.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/hoop.h"
#include "games/basketball/hoop_tower/level_builder.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/star.h"
#include "games/basketball/stars_manager.h"
#include "services/cash/upgrade_manager.h"
#include "tests/support/play_test.h"

namespace recess::hoop_tower {
namespace {

using basketball::StarsManager;
using testing::Contains;
using testing::ElementsAre;

class HoopFaults : public PlayTest {
protected:
    static LevelManagerCylindre_Brenx& Levels() { return LevelManagerCylindre_Brenx::Current(); }
    static GameManager_Brenx& Game() { return *GameManager_Brenx::Instance; }
};

TEST_F(HoopFaults, TheBallHeldAtSetUpPushesEveryNetOfTheTower) {
    Launch("hoop-tower");
    ASSERT_TRUE(Game().currentBallRigd);
    const Ref<SphereCollider> ball = Game().currentBallRigd->Owner().Find<SphereCollider>();
    ASSERT_TRUE(ball);
    for (int i = 0; i < Levels().LevelHoopCount(); ++i) {
        SCOPED_TRACE(i);
        const Ref<BehaviourHoopV2_Brenx> hoop = Levels().GetScript(i);
        ASSERT_TRUE(hoop && hoop->scriptCloth);
        const Ref<Cloth> net = hoop->scriptCloth->Owner().Find<Cloth>();
        ASSERT_TRUE(net);
        EXPECT_THAT(net->Spheres, Contains(ball));
    }
}

TEST_F(HoopFaults, ATowerPlaysWithoutItsPopupAndCameraManagers) {
    Launch("hoop-tower");
    // The scene may lack either already; the game must not need them.
    if (UIPopupManager::Instance) DestroyNow(Ref<Object>(UIPopupManager::Instance->Owner()));
    if (CameraManager::Instance) DestroyNow(Ref<Object>(CameraManager::Instance->Owner()));
    // Instance has to read false once its owner is destroyed; if a manager survived, the rest of
    // the test would show nothing.
    ASSERT_FALSE(UIPopupManager::Instance || CameraManager::Instance);
    if (FindButton("close")) Press("close");
    Press("play");
    Play(2);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    EXPECT_EQ(Autoplay(Goal::Win, 120), Outcome::Won);
}

// Leaves each test with the ball already in flight. A failed ASSERT in SetUp keeps the test body
// from running, so the tests can use m_Ball without checking it again.
class ThrownBall : public HoopFaults {
protected:
    void SetUp() override {
        HoopFaults::SetUp();
        Launch("hoop-tower");
        if (FindButton("close")) Press("close");
        Press("play");
        Play(2);
        ASSERT_TRUE(Game().currentBallRigd);
        m_Ball = Game().currentBallRigd;
        Drag({540, 400}, {980, 560}, 0.2f);
        ASSERT_TRUE(m_Ball->Owner().Get<BehaviourBall_Brenx>().ballThrow);
    }
    /// Puts the flying ball somewhere at once, moving at the given velocity.
    void Place(Vector3 position, Vector3 velocity = {}) {
        m_Ball->Owner().SetPosition(position);
        m_Ball->SetVelocity(velocity);
    }
    Ref<Body> m_Ball;
};

TEST_F(ThrownBall, AScoredBallThatHitsTheWallComesBack) {
    m_Ball->Owner().Get<BehaviourBall_Brenx>().wasGoal = true;
    Place({0, 10, 21}, {0, 0, 40});
    // The wait ends when the held ball is the very object that was thrown, so a fresh ball in its
    // place would not pass.
    ASSERT_TRUE(PlayUntil([&] { return Game().GetBall() == Ref<Object>(m_Ball->Owner()); }, 3));
    EXPECT_TRUE(m_Ball->IsKinematic());
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY")) << "no revive is offered";
}

TEST_F(ThrownBall, AStarTouchedTwiceWhileItShrinksPaysOnce) {
    const Ref<BehaviourStar_Brenx> star = Levels().GetScript(0)->Star;
    ASSERT_TRUE(star);
    star->Owner().SetActive(true);
    const int before = UpgradeManager::Instance->CurrentCash();
    const Vector3 at = star->Owner().Position();
    // Moving the ball 3 units away ends the contact, so the second pass is a new touch and not the
    // first one continued. Two frames at each stop give the physics time to notice.
    for (int touch = 0; touch < 2; ++touch) {
        Place(at);
        Frames(2);
        Place(at + Vector3(0, 0, -3));
        Frames(2);
    }
    EXPECT_EQ(UpgradeManager::Instance->CurrentCash() - before, UpgradeManager::Credited(1));
}

TEST_F(HoopFaults, AWalletGoneBeforeItsFirstFrameKeepsTheOldCount) {
    Store("Pirvel", 7);
    Launch([] {});
    Object& wallet = NewObject("Stars");
    wallet.Add<StarsManager>();
    // No frame runs between adding the wallet and destroying it, so it has not loaded its count
    // yet; writing that count out on the way down would replace the 7.
    DestroyNow(wallet);
    Frames();
    EXPECT_EQ(Prefs::GetInt("Pirvel"), 7);
}

TEST_F(HoopFaults, NoStarsToGiveStartsNoFountainAndPaysNothing) {
    // Without a cash manager or a burst template, any payment or burst would fault.
    for (const int stars : {0, -3}) {
        SCOPED_TRACE(stars);
        Ref<StarsManager> wallet;
        Launch([&] { wallet = NewObject("Stars").Add<StarsManager>(); });
        wallet->GiveEnd(1, stars);
        Frames(120);
        EXPECT_EQ(wallet->StarsNumber(), 0);
    }
}

TEST_F(HoopFaults, AStarComboWithTheStarUnsetOrGoneStillLightsTheCombo) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "unset");
        Launch("hoop-tower");
        BehaviourHoopV2_Brenx& hoop = *Levels().GetScript(0);
        ASSERT_FALSE(hoop.starsCombo.empty());
        if (destroyed) {
            ASSERT_TRUE(hoop.Star);
            Destroy(Ref<Object>(hoop.Star->Owner()));
            // Destroy waits for the frame to run, unlike DestroyNow, so one has to pass before the
            // Ref reads false.
            Frames();
            ASSERT_FALSE(hoop.Star) << "the star is gone";
        } else {
            hoop.Star = {};
        }
        hoop.SetStarCombo(2);
        // A combo of 2 lights entry 0. The frames played afterwards give anything the combo
        // started time to reach for the missing star.
        EXPECT_TRUE(hoop.starsCombo[0]->IsActiveSelf());
        Frames(10);
    }
}

TEST_F(HoopFaults, ABonusLoadShowsItsPanelAndHasNoTowerToDrop) {
    Store("CanBonusLevel", 1);
    Store("PayForLevelBonus", 1);
    Launch("hoop-tower");
    ASSERT_TRUE(Levels().isBonusLevel);
    EXPECT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL")) << "the title is skipped";
    // The spawn is repeated where there is no earlier tower to remove, and 60 frames follow for
    // anything that still expects one.
    Levels().SpawnLevel();
    Frames(60);
    EXPECT_THAT(ShownPanels(), ElementsAre("BONUS_LEVEL"));
}

}
}
