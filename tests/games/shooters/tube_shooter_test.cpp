/*
 * Checks the tube shooter from its plain rules up to whole levels. The first tests call the life
 * and canon formulas directly; the others launch the game and work on its singletons, rings, ship
 * and pickups. Progress lives in Prefs, so a test that needs money or upgrades stores them before
 * Launch, and reads Prefs again to see what was saved. Many effects start some time after the call
 * that causes them, which is why the tests play short, measured stretches between a call and its
 * checks.
 */
#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/tube/rings.h"
#include "games/shooters/tube/scene/tube_scene.h"
#include "games/shooters/tube/ship.h"
#include "games/shooters/tube/tube_game.h"
#include "tests/support/play_test.h"

namespace recess::tube {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kMostLife = std::numeric_limits<int>::max();

TEST(TubeRules, PartLifeGrowsAQuarterEachLevelAndSaturates) {
    // The low mark is 7 times 1.25 for each level after the first, rounded; the high mark is four
    // times the unrounded value. Level 2 gives 8.75, so 9 and 35, not 36. Level 3 gives 10.94, so
    // 11 and 44. A level below 1 counts as level 1.
    const std::vector<std::tuple<int, int, int>> cases{{1, 7, 28}, {2, 9, 35}, {3, 11, 44}, {7, 27, 107}, {-5, 7, 28}};
    for (const auto& [level, low, high] : cases) {
        const LifeMarks marks = PartLifeMarks(level, 7, 1.25f);
        EXPECT_EQ(marks.Low, low) << "level " << level;
        EXPECT_EQ(marks.High, high) << "level " << level;
    }
    // Here the low mark is about 619 million and still fits an int, but four times that does not,
    // so only the high mark saturates.
    const LifeMarks late = PartLifeMarks(83, 7, 1.25f);
    EXPECT_GT(late.Low, 0);
    EXPECT_EQ(late.High, kMostLife) << "four times the low mark no longer fits an int";
    // At these levels the low mark itself is past the range of an int and must stop at the
    // greatest one instead of wrapping.
    for (const int level : {400, kMostLife}) {
        EXPECT_EQ(PartLifeMarks(level, 7, 1.25f).Low, kMostLife) << "level " << level;
    }
}

TEST(TubeRules, TheCanonGainsATierEveryTwoPurchasesFromTheThird) {
    // The expected tiers follow (purchases - 1) / 2 in whole numbers, capped at 8: 4 purchases
    // give 1, 5 give 2, 17 give 8, and 500 still give 8.
    for (const auto& [purchases, tier] :
         std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {16, 7}, {17, 8}, {500, 8}}) {
        EXPECT_EQ(CanonTier(purchases), tier) << purchases << " purchases";
    }
}

class TubeShooter : public PlayTest {
protected:
    void Collect() {
        // Needs a result screen that already shows its button. The level is settled only once the
        // title screen is the sole panel left, so the helper waits for that before the caller
        // reads Prefs.
        Press("retry" == Proceed() ? "retry" : "next");
        ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"TITLE_SCREEN"}; }, 5));
        Play(0.5f);
    }

    static std::string Proceed() { return FindButton("retry") ? "retry" : "next"; }

    // Money is stored as text and read as a double; a missing entry counts as 0.
    static double StoredMoney() { return std::stod(Prefs::GetText("Money", "0")); }

    /// The rings that show four parts, all of them standing.
    static std::vector<Ref<BehaviourObstacles_Felmi>> FullRings() {
        // Tests address the parts of a ring as 0 to 3 and rely on each one standing, so rings with
        // fewer parts or an inactive one are left out.
        std::vector<Ref<BehaviourObstacles_Felmi>> full;
        for (const auto& ring : FindAllInScene<BehaviourObstacles_Felmi>()) {
            if (ring->parts.size() == 4 &&
                std::ranges::all_of(ring->parts, [](const auto& part) { return part->Owner().IsActive(); }))
                full.push_back(ring);
        }
        return full;
    }
};

TEST_F(TubeShooter, ANewPlayerStartsAtPowerTenAndRateOne) {
    Launch("tube-shooter");
    EXPECT_EQ(Prefs::GetText("FirePower"), "10");
    // The stored rate is one above the level on the button: 2 is shown as "LVL 1", and 3 as "LVL
    // 2".
    EXPECT_EQ(Prefs::GetFloat("FireRate"), 2);
    EXPECT_EQ(Prefs::GetText("Money"), "0");
    EXPECT_EQ(Prefs::GetText("Highscore"), "0");
    EXPECT_THAT(VisibleTexts(), Contains("LVL 10"));
    EXPECT_THAT(VisibleTexts(), Contains("LVL 1"));
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 1"));
}

TEST_F(TubeShooter, EachPurchaseCostsHalfAsMuchAgainAndARateUpgradeAddsOneShot) {
    // Stored before the launch so that the game starts with it. The four power upgrades cost 325,
    // which leaves 675 for the rate upgrade further down.
    Store("Money", std::string("1000"));
    Launch("tube-shooter");
    for (const std::string price : {"$40", "$60", "$90", "$135"}) {
        EXPECT_THAT(VisibleTexts(), Contains(price));
        Press("upgrade-power");
        Play(0.1f);
    }
    EXPECT_EQ(Prefs::GetText("FirePower"), "14");
    EXPECT_EQ(Prefs::GetInt("countUpgradeFP"), 4);
    EXPECT_EQ(StoredMoney(), 1000 - 40 - 60 - 90 - 135);
    // Four purchases lie in the first tier, in line with CanonTier(4) = 1.
    EXPECT_EQ(BehaviourShip_Felmi::Instance()->canonLevel, 1);

    Press("upgrade-rate");
    Play(0.1f);
    EXPECT_EQ(Prefs::GetFloat("FireRate"), 3);
    EXPECT_THAT(VisibleTexts(), Contains("LVL 2"));
}

TEST_F(TubeShooter, AButtonIsUsableExactlyWhenTheMoneyCoversItsPrice) {
    // One below the first price and exactly the price, so a strict comparison in the game would
    // fail the second case.
    for (const auto& [money, usable] : std::vector<std::pair<std::string, bool>>{{"39", false}, {"40", true}}) {
        Store("Money", money);
        Launch("tube-shooter");
        EXPECT_EQ(HUDmanager_Felmi::Instance()->firePower->Interactable, usable) << money;
    }
}

TEST_F(TubeShooter, ACrashShowsTheResultTwiceAndPaysTheScore) {
    Launch("tube-shooter");
    // The events pile up from the launch on, so only those after this count belong to the crash.
    const auto before = Events("haptic").size();
    ASSERT_EQ(Autoplay(Goal::Lose, 60), Outcome::Lost);
    Play(1);
    const auto haptics = Events("haptic");
    EXPECT_EQ(std::ranges::count_if(haptics.begin() + static_cast<long>(before), haptics.end(),
                                    [](const ServiceEvent& event) { return event.Name == "success"; }),
              2);
    // Read before the presses, so it can be compared with what is paid out. The player starts with
    // no money, so the stored sum must equal the score itself.
    const double score = GameManager_Felmi::Instance()->currentScore;
    EXPECT_THAT(VisibleTexts(), Contains("BEST - " + ValueConvertor::ConvertDoubleToString(score)));
    Press("retry");
    // Pressed again while the payment is still being counted, to show that the score is not paid
    // twice.
    Press("retry", 0.5f);
    ASSERT_TRUE(PlayUntil([] { return ShownPanels() == std::vector<std::string>{"TITLE_SCREEN"}; }, 5));
    EXPECT_EQ(StoredMoney(), score) << "a second press during the count pays nothing more";
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel", 1), 1);
}

TEST_F(TubeShooter, ThePlayerWinsTenLevelsInARowAndKeepsItsMoneyAcrossALaunch) {
    Launch("tube-shooter");
    for (int level = 1; level <= 10; ++level) {
        ASSERT_EQ(Autoplay(Goal::Win, 90), Outcome::Won) << "level " << level;
        Play(1.2f);
        EXPECT_THAT(VisibleTexts(), Contains("LEVEL " + std::to_string(level) + "\nCOMPLETE"));
        Collect();
    }
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 11);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 11"));
    // Compared as stored text, so even a change in how the numbers are written across the launch
    // would fail.
    const std::string money = Prefs::GetText("Money"), power = Prefs::GetText("FirePower");
    Relaunch();
    EXPECT_EQ(Prefs::GetText("Money"), money);
    EXPECT_EQ(Prefs::GetText("FirePower"), power);
}

TEST_F(TubeShooter, ASecondStarInAFuryLeavesTheShipItsOwnColourAndRate) {
    Launch("tube-shooter");
    Tap();
    Play(0.5f);
    auto& manager = *GameManager_Felmi::Instance();
    const BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    // The ship's own rate, read before the fury changes it.
    const float rate = Prefs::GetFloat("FireRate");
    manager.FuryMode();
    Play(1);
    // The second call comes while the first fury still runs. If it took the ship's current tint
    // and rate as the ones to restore, the ship would keep the fury's values afterwards.
    manager.FuryMode();
    Play(1);
    EXPECT_TRUE(ship.isFuryMode);
    // A star met on the way restarts the fury; it ends at the latest at the end line.
    EXPECT_TRUE(PlayUntil([&] { return !ship.isFuryMode; }, 20));
    EXPECT_EQ(ship.shipMaterial->Tint, ship.shipDefaultColor);
    EXPECT_EQ(Prefs::GetFloat("FireRate"), rate);
}

TEST_F(TubeShooter, TurningTheShipInsteadTurnsAHolderOfShipAndCameraAndTheWorldStaysStill) {
    Launch([] {
        BuildTubeScene();
        // Set inside the launch callback, straight after the scene is built, so that the ship
        // finds the flag when play starts.
        FindInScene<BehaviourShip_Felmi>()->rotationVaiseau = true;
    });
    BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    // The game announces this mode with an error entry, which is expected here.
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Ne FONCTIONNE PAS totallement !"));
    ASSERT_TRUE(ship.shipHolder);
    EXPECT_EQ(ship.Owner().Parent(), ship.shipHolder);
    EXPECT_EQ(Camera::Main()->Owner().Parent(), ship.shipHolder);
    const float start = ship.shipHolder->Position().z;
    Drag({300, 1200}, {800, 1200}, 0.5f);
    Play(1);
    const Object& world = *GameManager_Felmi::Instance()->parentObstacles;
    // DeltaAngle measures the turn from 0 around the circle, so an angle stored as 360 also counts
    // as no turn.
    EXPECT_NEAR(DeltaAngle(world.LocalEuler().z, 0), 0, 0.01f);
    EXPECT_GT(std::abs(DeltaAngle(ship.shipHolder->LocalEuler().z, 0)), 1) << "the holder turns";
    EXPECT_GT(ship.shipHolder->Position().z, start + 1) << "and flies down the tube";
}

TEST_F(TubeShooter, SideChainsHitTheNeighboursOrFallBackToTheFarEnd) {
    Launch("tube-shooter");
    Tap();
    Play(0.2f);
    const auto rings = FullRings();
    ASSERT_FALSE(rings.empty());
    BehaviourObstacles_Felmi& ring = *rings.front();
    ring.destruction = BehaviourObstacles_Felmi::typeDestruction::Side;
    for (const auto& part : ring.parts) part->SetLife(100);
    // Removes the left neighbour of part 2 beforehand. The chain from part 2 then finds nobody on
    // the left and turns to the far end, part 3, which it also hits as the right neighbour.
    ring.parts[1]->Dead(false);
    ring.parts[2]->GetTouch(1000, true);
    // The chain does not run inside GetTouch but shortly after it, so the neighbours are read only
    // after some play.
    Play(0.15f);
    EXPECT_EQ(ring.parts[3]->currentLife, 100 - 2 * ring.parts[2]->lifeMax)
        << "hit once as the left fallback and once as the right neighbour";
    EXPECT_EQ(ring.parts[0]->currentLife, 100);
}

TEST_F(TubeShooter, AnAllRingFallsWholeUnpaidAndOnlyTheLastChainOfABurstRuns) {
    Launch("tube-shooter");
    Play(0.2f);
    const auto full = FullRings();
    ASSERT_GE(full.size(), 2u);
    GameManager_Felmi& game = *GameManager_Felmi::Instance();

    BehaviourObstacles_Felmi& all = *full[0];
    all.destruction = BehaviourObstacles_Felmi::typeDestruction::All;
    for (const auto& part : all.parts) part->SetLife(100);
    const double before = game.currentScore;
    all.parts[0]->GetTouch(1000, true);
    // The shot does 1000 damage but the part had 100 life left, so the score rises by 100.
    EXPECT_EQ(game.currentScore, before + 100) << "only the remaining life of the part shot";
    Play(0.15f);
    for (const auto& part : all.parts) EXPECT_TRUE(part->isDead);
    EXPECT_EQ(game.currentScore, before + 100) << "the rest of the ring pays nothing";

    BehaviourObstacles_Felmi& side = *full[1];
    side.destruction = BehaviourObstacles_Felmi::typeDestruction::Side;
    for (const auto& part : side.parts) part->SetLife(100);
    // Two parts are shot within the same frame. Only the later chain runs, so part 1, which lies
    // between them, loses one share of life instead of two.
    side.parts[0]->GetTouch(1000, true);
    side.parts[2]->GetTouch(1000, true);
    Play(0.15f);
    EXPECT_EQ(side.parts[1]->currentLife, 100 - side.parts[2]->lifeMax) << "the first part's chain never ran";
    EXPECT_EQ(side.parts[3]->currentLife, 100 - side.parts[2]->lifeMax);
}

TEST_F(TubeShooter, AStoredPowerOutOfReachIsHeldWhereItIsRead) {
    // The first value is one more than the greatest int, the second is beyond the range of a
    // float, and the third is negative.
    for (const std::string stored : {"2147483648", "1e308", "-50"}) {
        Store("FirePower", stored);
        Launch("tube-shooter");
        const float power = UpgradeManager_Felmi::Instance()->currentForceShoot;
        EXPECT_GE(power, 0) << stored;
        // The bound is 2147483648, the first value too large for an int. It is formed as a double
        // because the negated smallest int does not fit an int.
        EXPECT_LT(power, -static_cast<double>(std::numeric_limits<int>::min()))
            << stored << " overflows a whole damage";
        const double written = std::stod(Prefs::GetText("FirePower"));
        // The power held in the game must also be what is written back, or the next launch would
        // start from a different value.
        EXPECT_TRUE(std::isfinite(written) && written == power) << stored << " came back as " << written;
    }
    Store("FirePower", std::string("2147483648"));
    Launch("tube-shooter");
    Tap();
    const GameManager_Felmi& game = *GameManager_Felmi::Instance();
    // Waits for any change, not for a positive score, so a negative payment ends the wait and
    // fails the check below.
    ASSERT_TRUE(PlayUntil([&] { return game.currentScore != 0; }, 10));
    EXPECT_GT(game.currentScore, 0) << "each shot pays the life it took";
}

TEST_F(TubeShooter, BulletsReportedTogetherHitOnceAtTheFirstPoint) {
    Launch("tube-shooter");
    Play(0.2f);
    const auto rings = FullRings();
    ASSERT_FALSE(rings.empty());
    BehaviourParts_Felmi& part = *rings.front()->parts[0];
    part.SetLife(1000);
    Component& canon = *FindInScene<BehaviourCanon_Felmi>();
    const Vector3 at = part.Owner().Position();
    // Three hits on the same part in one report, one unit apart. With the starting power of 10 the
    // part must lose 10 and not 30, and the score gains the same 10.
    const std::vector<ParticleHit> hits{{at, Vector3(0, 0, -1), Vector3(0, 0, 30)},
                                        {at + Vector3(1, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, 30)},
                                        {at + Vector3(2, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, 30)}};
    const double score = GameManager_Felmi::Instance()->currentScore;
    canon.OnParticleHit(part.Owner(), hits);
    EXPECT_EQ(part.currentLife, 990);
    EXPECT_EQ(GameManager_Felmi::Instance()->currentScore, score + 10);
}

TEST_F(TubeShooter, APickupThatRunsIntoAnythingSolidGoesAtOnceUnlessItIsBeingTaken) {
    for (const bool taken : {false, true}) {
        // An empty scene, so the pickup can meet nothing but the rock dropped on it.
        Launch([] {});
        Object& pickup = NewObject("Shield");
        pickup.Add<BoxCollider>(Vector3(1));
        pickup.Add<BehaviourShield_Felmi>().gonnaExplose = taken;
        Object& rock = NewObject("Rock").SetPosition({0, 1.5f, 0});
        rock.Add<Body>();
        rock.Add<SphereCollider>(0.5f);
        // A Ref turns false when its object is destroyed, while the plain reference `pickup` could
        // no longer be used after the play below.
        const Ref<Object> kept = pickup;
        Play(1);
        EXPECT_EQ(static_cast<bool>(kept), taken) << (taken ? "being taken" : "idle");
    }
}

TEST_F(TubeShooter, TheBarrelsRockTogetherWithoutEndOrInTurnUntilStopped) {
    // Five purchases give tier 2, so the canon examined is the one at index 2.
    Store("countUpgradeFP", 5);
    Launch("tube-shooter");
    BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    ASSERT_EQ(ship.canonLevel, 2);
    Object& canon = *ship.allCanonObject[2];
    const int barrels = canon.ChildCount();
    ASSERT_GE(barrels, 2);
    std::vector<float> rest;
    // The barrels have their own resting depths, so movement is measured as the distance from
    // these.
    for (int i = 0; i < barrels; ++i) rest.push_back(canon.Child(i).LocalPosition().z);
    const auto z = [&](int i) { return canon.Child(i).LocalPosition().z - rest[i]; };

    // At a fire rate of 2, each leg takes half a second for each barrel.
    const float leg = 0.25f * static_cast<float>(barrels);
    ship.AnimCanon();
    EXPECT_FALSE(ship.shutDownCanon);
    Play(leg);
    for (int i = 0; i < barrels; ++i) EXPECT_NEAR(z(i), -0.2f, 0.01f) << "barrel " << i;
    // Two more legs, up and down again, bring the barrels back to the low point, which shows that
    // the rocking repeats.
    Play(2 * leg);
    for (int i = 0; i < barrels; ++i) EXPECT_NEAR(z(i), -0.2f, 0.01f) << "barrel " << i << ", a second time";
    // Read without a frame in between: the stop itself must put the barrels back exactly, not let
    // them glide home.
    ship.StopAnimCanon();
    for (int i = 0; i < barrels; ++i) EXPECT_EQ(z(i), 0) << "barrel " << i << " back at rest";

    // In turn: a quarter of a second down and back, then the next after half a second.
    ship.Run(ship.AnimCanonAltern());
    Play(0.25f);
    EXPECT_NEAR(z(0), -0.2f, 0.02f);
    EXPECT_NEAR(z(1), 0, 0.02f);
    Play(0.5f);
    EXPECT_NEAR(z(0), 0, 0.02f);
    EXPECT_NEAR(z(1), -0.2f, 0.02f);
    Play(0.2f);
    // Stops in the middle of a barrel's return. The two seconds after it show that the sequence
    // has ended too and moves no further barrel.
    ship.StopAnimCanon();
    Play(2);
    for (int i = 0; i < barrels; ++i) EXPECT_EQ(z(i), 0) << "barrel " << i << " still after the stop";
}

TEST_F(TubeShooter, ASwitchedWeaponFiresThreeWaysAfterAPauseAndSwitchesBackOnTimeOrAtOnce) {
    Launch("tube-shooter");
    BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    const Object& triple = *ship.CanonFXTripleShoot;
    // Remembered because the pause sets the ship's speed to 0 and must restore this value.
    const float speed = ship.speed;
    ship.SwitchWeapon(2);
    // The mode is on at once, but its stream stays inactive until the freeze is over.
    EXPECT_TRUE(ship.tripleShoot);
    EXPECT_TRUE(ship.pausedMovement);
    EXPECT_EQ(ship.speed, 0);
    EXPECT_FALSE(triple.IsActive());
    Play(0.3f);
    EXPECT_EQ(HUDmanager_Felmi::Instance()->tripleShootPowerupFeedbackText->Owner().LocalScale(), Vector3(1))
        << "the triple shot's word has popped up";
    // With the 0.3 seconds already played this ends 0.05 after the freeze, just late enough for
    // the stream to be running.
    Play(ship.pickupPowerupFreezeTime - 0.25f);
    EXPECT_TRUE(triple.IsActive());
    EXPECT_FALSE(ship.pausedMovement);
    EXPECT_EQ(ship.speed, speed);
    EXPECT_TRUE(ship.fxTripleShoot.front()->IsPlaying());
    Play(2);
    EXPECT_FALSE(ship.tripleShoot);
    EXPECT_FALSE(triple.IsActive());

    // A negative duration sets no timer, so the weapon is still on after five more seconds. The
    // same call made again switches it off immediately, without a pause.
    ship.SwitchWeapon(-1);
    Play(ship.pickupPowerupFreezeTime + 5);
    EXPECT_TRUE(ship.tripleShoot) << "no end without a timer";
    ship.SwitchWeapon(-1);
    EXPECT_FALSE(ship.tripleShoot);
    EXPECT_FALSE(triple.IsActive()) << "switched off at once";
}

TEST_F(TubeShooter, AnIndestructiblePartIsBlackSaysNoAndTakesNoHarm) {
    Launch("tube-shooter");
    Play(0.2f);
    const auto rings = FullRings();
    ASSERT_FALSE(rings.empty());
    BehaviourParts_Felmi& part = *rings.front()->parts[0];
    part.InitialiseIndestructible();
    EXPECT_TRUE(part.isIndestructible);
    EXPECT_EQ(part.textLife->Text, "NO");
    EXPECT_EQ(part.m_renderer->OwnMaterial().Tint, kBlack);
    // The part may have no star at all; if it has one, it must be hidden.
    EXPECT_FALSE(part.starSprite && part.starSprite->IsActive());
    const int life = part.currentLife;
    const double score = GameManager_Felmi::Instance()->currentScore;
    // The same damage destroys an ordinary part with 100 life. Here life, state and score must all
    // stay as they were.
    part.GetTouch(1000, true);
    EXPECT_EQ(part.currentLife, life);
    EXPECT_FALSE(part.isDead);
    EXPECT_EQ(GameManager_Felmi::Instance()->currentScore, score);
}

/// Lays a copy of one of the world's pickups over the ship as it hovers, and answers it.
Ref<Object> PickupOnTheShip(int kind) {
    // The tests use kind 0 for the shield and 1 for the triple shot. The world's own pickup is
    // only copied, and the copy is activated because the original may be inactive.
    Object& original = GameManager_Felmi::Instance()->listPowerUp.at(kind)->Owner();
    Object& pickup = Copy(original, BehaviourShip_Felmi::Instance()->Owner().Position(), kNoRotation);
    pickup.SetActive(true);
    return pickup;
}

TEST_F(TubeShooter, AShieldPickupHoldsTheShipAMomentThenGuardsItForTwoSeconds) {
    Launch("tube-shooter");
    BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    // No tap has started play, so the test sets the ship moving itself. The pause seen below then
    // comes from the pickup.
    ship.ResumeShipMovement();
    const Ref<Object> pickup = PickupOnTheShip(0);
    Frames(2);
    EXPECT_TRUE(ship.ShieldActivate);
    EXPECT_TRUE(ship.pausedMovement);
    EXPECT_TRUE(ship.shield->IsActive());
    EXPECT_TRUE(pickup->Get<BehaviourPowerUp>().gonnaExplose);
    // The pickup hides its visible parts as soon as it is taken, although the object itself lives
    // on for a second.
    EXPECT_FALSE(pickup->Get<BehaviourPowerUp>().listToDisable.front()->IsActive());
    Play(ship.pickupPowerupFreezeTime);
    EXPECT_FALSE(ship.pausedMovement);
    EXPECT_EQ(ship.shield->LocalScale(), Vector3(1));
    EXPECT_EQ(HUDmanager_Felmi::Instance()->shieldPowerupFeedbackText->Owner().LocalScale(), Vector3(1));
    Play(0.7f);
    EXPECT_FALSE(pickup) << "the pickup goes a second after it was taken";
    // The shield is still on 1.9 seconds after the freeze and off at 2.2, so its two seconds count
    // from the end of the freeze.
    Play(1.2f);
    EXPECT_TRUE(ship.ShieldActivate) << "two seconds of shield";
    Play(0.3f);
    EXPECT_FALSE(ship.ShieldActivate);
    EXPECT_FALSE(ship.shield->IsActive());
}

TEST_F(TubeShooter, ATripleShotPickupAddsThreeStreamsAfterAMomentForTwoSeconds) {
    Launch("tube-shooter");
    BehaviourShip_Felmi& ship = *BehaviourShip_Felmi::Instance();
    ship.ResumeShipMovement();
    const Object& triple = *ship.CanonFXTripleShoot;
    PickupOnTheShip(1);
    Frames(2);
    EXPECT_TRUE(ship.pausedMovement);
    // Unlike a direct SwitchWeapon call, a pickup turns the mode on only after the freeze.
    EXPECT_FALSE(ship.tripleShoot);
    Play(ship.pickupPowerupFreezeTime);
    EXPECT_FALSE(ship.pausedMovement);
    EXPECT_TRUE(ship.tripleShoot);
    EXPECT_TRUE(triple.IsActive());
    for (const auto& emitter : ship.fxTripleShoot) EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_TRUE(ship.CanonFxSingleShoot->IsPlaying()) << "the single stream goes on beside them";
    // Checks both sides of the limit: on at 1.9 seconds after the freeze and off at 2.1.
    Play(1.9f);
    EXPECT_TRUE(ship.tripleShoot);
    Play(0.2f);
    EXPECT_FALSE(ship.tripleShoot);
    EXPECT_FALSE(triple.IsActive());
}

}
}
