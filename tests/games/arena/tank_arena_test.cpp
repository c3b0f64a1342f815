/*
 * Drives the tank arena through its public objects and checks levels, missiles, bullets, blocks,
 * gold, steering and the bots' choices. Start launches the scene, switches off the sources of
 * chance and presses play; Place and Block then set up one encounter, and Play lets physics and
 * timers run. Expected scores are written as sums of their parts, so a change to one reward shows
 * which part moved. The last test leaves the bots awake and checks rough totals of a whole minute
 * instead.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "games/arena/tanks/ai_map.h"
#include "games/arena/tanks/ai_mind.h"
#include "games/arena/tanks/cash.h"
#include "games/arena/tanks/obstacles.h"
#include "games/arena/tanks/player_brusko.h"
#include "games/arena/tanks/tank.h"
#include "games/arena/tanks/tank_match.h"
#include "games/arena/tanks/weapons.h"
#include "tests/support/play_test.h"

namespace recess::tanks {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The arena with its bots asleep and nothing on the map, so that only the test moves things.
class TankArena : public PlayTest {
protected:
    // The order matters: the managers exist only after the launch, and the number of starting
    // blocks has to be set before play is pressed. The closing half second lets the tanks settle.
    void Start(bool withBlocks = false) {
        Launch("tank-arena");
        for (const auto& mind : FindAllInScene<AI_Mind>()) mind->SetEnabled(false);
        ObstacleManager::Instance->SpawnGoldRandomly = false;
        if (!withBlocks) ObstacleManager::Instance->SpawnedBlockOnStart = 0;
        Press("play");
        Play(0.5f);
    }

    static Tank& Human() { return *PlayerBrusko::Instance->PlayerTank; }
    static IOPlayer& Pilot() { return *Human().Pilot(); }
    static std::vector<Ref<Tank>> Bots() {
        auto tanks = FindAllInScene<Tank>();
        std::erase(tanks, &Human());
        return tanks;
    }
    // Needed wherever scores or positions are compared exactly, since a stray bullet scores on a
    // block and can push a tank of a lower level.
    static void Silence() {
        for (const auto& tank : FindAllInScene<Tank>()) tank->StopShooting();
    }
    /// Puts a tank at a point of the arena, facing along +z.
    static void Place(Tank& tank, Vector3 position) {
        // Body, turret and target are set together so that they agree; a target left from before
        // would make the tank turn away from +z. Clearing the velocity keeps earlier motion from
        // carrying it off the spot.
        tank.Owner().SetPosition(position).SetRotation(kNoRotation);
        tank.GunTurretGO->SetRotation(kNoRotation);
        tank.TargetPosition = position + kForward * 20.f;
        tank.R().SetVelocity(Vector3(0));
    }
    /// A block of that health on the map's middle, which pays its hitters rather than spilling gold.
    static ScoreObstacle& Block(int health) {
        ObstacleManager::Instance->SpawnObstacleOnMap();
        // Takes the last one found as the block just spawned, so it depends on the search listing
        // the newest last. That matters when a test calls this twice and the broken block may
        // still be there.
        ScoreObstacle& block = *FindAllInScene<ScoreObstacle>().back();
        block.CurrentHealth = health;
        block.SpawnedCashOnDeath = 0;
        return block;
    }
};

// The pilot counts levels from 0 and the tank from 1. With thresholds of 10 and 30, a score of 10
// stays at level 0, 11 reaches 1 and 111 reaches 2, where two more points change nothing.
TEST_F(TankArena, APlayerRisesOneLevelForEachThresholdItPasses) {
    Start();
    IOGameManager::Instance->PlayerLevelThresholds = {10, 30};
    Pilot().AddScore(10);
    EXPECT_EQ(Pilot().CurrentLevel(), 0) << "a threshold is passed only once exceeded";
    Pilot().AddScore(1);
    EXPECT_EQ(Pilot().CurrentLevel(), 1);
    EXPECT_EQ(Human().CurrentLevel(), 2);
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL UP!"));
    Play(0.6f);
    EXPECT_NEAR(Human().Owner().LocalScale().x, 1.66f, 0.01f);

    Pilot().AddScore(100);
    Pilot().AddScore(1);
    Pilot().AddScore(1);
    EXPECT_EQ(Pilot().CurrentLevel(), 2) << "one level for each gain, and none beyond the last threshold";
}

TEST_F(TankArena, AMissileNeedsItsCooldownAndFreezesTheTankWhileItLeaves) {
    Start();
    Tank& tank = Human();
    Place(tank, {0, 0, -20});
    // Only the half second from Start has passed, so the cooldown is still running and the shot is
    // refused with an error.
    tank.FireMissile();
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Missile is unavailable"));
    EXPECT_FALSE(tank.FiringMissile);

    Play(tank.MissileFrequency);
    ASSERT_TRUE(tank.MissileAvailable());
    tank.Move = true;
    const Vector3 before = tank.Owner().Position();
    tank.FireMissile();
    // The second call comes while the first missile is still leaving and must not add another; the
    // count below stays at 1.
    tank.FireMissile();
    // Two samples of one launch: at 0.45 seconds the tank is still held although Move is set, and
    // at 0.75 it has been let go and has covered more than half a unit.
    Play(0.45f);
    EXPECT_TRUE(tank.FiringMissile);
    EXPECT_LT(Distance(tank.Owner().Position(), before), 0.01f) << "it stands still while firing";
    EXPECT_EQ(Count(FindAllInScene<Missile>()), 1);
    Play(0.3f);
    EXPECT_FALSE(tank.FiringMissile);
    EXPECT_GT(Distance(tank.Owner().Position(), before), 0.5f);
    EXPECT_GT(tank.MissileCooldown(), 0);
}

TEST_F(TankArena, TheHumansMissileKillsABotAndEarnsItsBonus) {
    Start();
    Silence();
    Tank& bot = *Bots().front();
    // Both tanks stand on the line x = 0, the human facing +z with the bot 14 ahead, so the
    // missile needs no aiming.
    Place(Human(), {0, 0, -20});
    Place(bot, {0, 0, -6});
    Play(Human().MissileFrequency);
    const int before = Pilot().CurrentScore();
    Human().FireMissile();
    ASSERT_TRUE(PlayUntil([&] { return !bot.IsAlive(); }, 2));
    EXPECT_EQ(Pilot().CurrentScore(), before + 50);
    // The kill is told and at once replaced by the count of survivors.
    EXPECT_EQ(FindByName("Banner")->FindInChildren<Label>()->Text, "5 players remaining!");
    EXPECT_THAT(EventNames("haptic"), Contains("success"));

    // Waits out the bot's own cooldown first; otherwise the refusal could come from that and not
    // from its being a wreck.
    Play(bot.MissileFrequency);
    bot.FireMissile();
    EXPECT_FALSE(bot.FiringMissile) << "a wreck fires nothing";
}

TEST_F(TankArena, TheDeathPanelNamesTheKillerOfThisMatchOnly) {
    Start();
    Silence();
    Tank& bot = *Bots().front();
    Place(bot, {0, 0, -20});
    Place(Human(), {0, 0, -6});
    Play(bot.MissileFrequency);
    bot.FireMissile();
    // Covers the flight of the missile and the wait before the panel comes up.
    Play(4);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_DEAD"));
    EXPECT_THAT(VisibleTexts(), Contains(bot.Pilot()->PlayerName + " killed YOU!"));

    Press("retry");
    // The retry brings the minds back awake, so they are put to sleep again before play. The human
    // is looked up afresh below, as references from the first match no longer count.
    for (const auto& mind : FindAllInScene<AI_Mind>()) mind->SetEnabled(false);
    Press("play");
    Play(0.5f);
    // Beyond the arena's edge, so this death is a fall. The killer's name from the first match
    // must not appear on the panel again.
    Human().Owner().SetPosition({0, 0, 60});
    Play(5);
    EXPECT_THAT(ShownPanels(), ElementsAre("IO_DEAD"));
    EXPECT_THAT(VisibleTexts(), Not(Contains(testing::HasSubstr("killed YOU!")))) << "a fall names nobody";
}

TEST_F(TankArena, BulletsNeverHurtATankAndOnlyABiggerOnePushesIt) {
    Start();
    Silence();
    Tank& bot = *Bots().front();
    Place(bot, {0, 0.05f, -30});
    // Its balloon settles too.
    Play(2);
    // The impact lies one unit behind the bot along z, so a push away from it shows as a growing
    // z. The point is fixed once, while push reads the bot's position anew for each hit.
    const Vector3 impact = bot.Owner().Position() - kForward;
    const auto push = [&] {
        const float before = bot.Owner().Position().z;
        bot.Hit(1, kForward, impact, Human().Pilot());
        Play(0.3f);
        return bot.Owner().Position().z - before;
    };
    EXPECT_NEAR(push(), 0, 0.002f) << "an equal level does not push";
    // Puts the human's tank at level 2 against the bot's 1. The two hits together still leave the
    // bot's health at its full 10.
    Human().LevelUp();
    EXPECT_GT(push(), 0.01f) << "a higher level pushes away from the impact";
    EXPECT_EQ(bot.CurrentHealth, 10);
    EXPECT_TRUE(bot.IsAlive());
}

// A hit pays 1 and the break pays 5 to each player who hit the block. Two hits by the human and
// one by the bot use up the health of 3, giving 2 + 5 and 1 + 5.
TEST_F(TankArena, ABrokenBlockPaysEachOfItsHittersOnceWhateverTheirHits) {
    Start();
    Silence();
    ScoreObstacle& block = Block(3);
    IOPlayer& other = *Bots().front()->Pilot();
    for (int hit = 0; hit < 2; ++hit) block.Hit(1, kForward, block.Owner().Position(), Pilot());
    EXPECT_EQ(Pilot().CurrentScore(), 2);
    block.Hit(1, kForward, block.Owner().Position(), other);
    EXPECT_FALSE(block.IsAlive());
    EXPECT_EQ(Pilot().CurrentScore(), 2 + 5);
    EXPECT_EQ(other.CurrentScore(), 1 + 5);

    block.Explode(false);
    block.Hit(1, kForward, block.Owner().Position(), Pilot());
    EXPECT_EQ(Pilot().CurrentScore(), 7) << "a broken block pays nothing more";

    // Starts from the bot's 6 points: its hit adds 1 and leaves 6 of the 7 health, the explosion
    // adds those 6, and the break adds 5, which makes 18.
    ScoreObstacle& armoured = Block(7);
    armoured.Hit(1, kForward, armoured.Owner().Position(), other);
    armoured.Explode(false);
    EXPECT_EQ(other.CurrentScore(), 6 + 1 + 6 + 5) << "a missile pays the hitters the health that was left";
}

TEST_F(TankArena, ABlockPushedOffTheEdgePaysTheTankThatLastTouchedIt) {
    Start();
    Silence();
    ScoreObstacle& block = Block(4);
    block.Hit(1, kForward, block.Owner().Position(), *Bots().front()->Pilot());
    // Close enough behind the block to touch it, which makes the human the last to do so without a
    // single hit. The human is then moved away before the block is put over the edge.
    Place(Human(), block.Owner().Position() - kForward * 2.f);
    Play(0.2f);
    Human().Owner().SetPosition({0, 0, -30});
    block.Owner().SetPosition({0, -8, 60});
    ASSERT_TRUE(PlayUntil([&] { return !block.IsAlive(); }, 2));
    // The bot's hit left 3 of the 4 health. Those 3 and the 5 for the break go to the human, while
    // the bot keeps just the 1 point of its hit.
    EXPECT_EQ(Pilot().CurrentScore(), 3 + 5);
    EXPECT_EQ(Bots().front()->Pilot()->CurrentScore(), 1);
}

TEST_F(TankArena, CaughtGoldPaysAsItArrivesAndSwellsTheBalloon) {
    Start();
    Silence();
    Tank& tank = Human();
    Place(tank, {0, 0, -20});
    Play(0.2f);
    // Set above what the gold can earn here, so that no level-up changes the tank while the
    // amounts are compared.
    IOGameManager::Instance->PlayerLevelThresholds = {20};
    CashReserve& balloon = *tank.CashBalloon;
    balloon.MaxAmount = 20;
    for (int i = 0; i < 3; ++i)
        ObstacleManager::Instance->SpawnGoldPiece(tank.Owner().Position() + Vector3(i, 0.5f, 2));
    ASSERT_TRUE(PlayUntil([&] { return balloon.CurrentAmount > 0; }, 0.2f));
    // The reserve counts the pieces as they are caught and the score counts them as they arrive,
    // so for a moment the two differ.
    EXPECT_EQ(balloon.CurrentAmount, 3);
    EXPECT_EQ(Pilot().CurrentScore(), 0) << "the gold is still on its way";
    Play(0.3f);
    EXPECT_EQ(Pilot().CurrentScore(), 3);

    // 3 + 7 = 10 is half of the maximum of 20, so the target size lies halfway between the
    // balloon's two sizes.
    balloon.AddCashToReserve(7);
    EXPECT_FLOAT_EQ(balloon.TargetSize(), Lerp(balloon.BalloonSize.x, balloon.BalloonSize.y, 0.5f));
}

TEST_F(TankArena, GoldThatSinksToTheKillZoneIsGoneAndGoldOnTheGroundStays) {
    Start();
    Silence();
    // Away from both drops, so that the human can't catch the gold and make a piece vanish for
    // another reason.
    Human().Owner().SetPosition({0, 0, -30});
    const Ref<Cash> kept = ObstacleManager::Instance->SpawnGoldPiece({0, 1, 0});
    const Ref<Cash> sunk = ObstacleManager::Instance->SpawnGoldPiece({0, -6, 60});
    ASSERT_TRUE(PlayUntil([&] { return !sunk; }, 2)) << "it would roll about under the sea for the whole match";
    Play(1);
    EXPECT_TRUE(kept && kept->Owner().IsActive());
}

TEST_F(TankArena, ADragAimsTheHumansTankTheWayTheFingerMovesAndAReleaseStopsIt) {
    Start();
    Tank& tank = Human();
    const Vector2 from = Hand::ScreenCentre();
    m_Hand.Down(from);
    Frames(1);
    EXPECT_TRUE(tank.Move);
    Perform(m_Hand.Slide(from + Vector2(200, 0), 0.2f));
    // The target moves with the drag, 200 pixels to the right here. The wide limits check its
    // direction and not an exact scale.
    EXPECT_GT(tank.TargetPosition.x - tank.Owner().Position().x, 100);
    EXPECT_NEAR(tank.TargetPosition.z, tank.Owner().Position().z, 20);
    m_Hand.Up();
    Frames(1);
    EXPECT_FALSE(tank.Move);

    // The vector is taken reversed: -50 in y puts the target 50 ahead along +z.
    PlayerBrusko::Instance->SetDirection({0, -50});
    EXPECT_NEAR(tank.TargetPosition.z - tank.Owner().Position().z, 50, 0.01f);

    // From here on Human() would follow a null reference, so the test goes on with the tank it
    // fetched at the start.
    PlayerBrusko::Instance->PlayerTank = nullptr;
    PlayerBrusko::Instance->SetMovement(true);
    EXPECT_FALSE(tank.Move);
    EXPECT_THAT(Logged(LogLevel::Error), Contains("No tank to control"));
}

TEST_F(TankArena, OddTuningStillGivesWholeBlocksAndAReadyButton) {
    Start();
    ObstacleManager& obstacles = *ObstacleManager::Instance;
    // A range from 5 to 5 has no width and the list of sizes is empty, so neither offers anything
    // to interpolate. The block must still come out with a scale of exactly 1.
    obstacles.HealthLevels = {{5, 5}};
    obstacles.SizeLevels.clear();
    ScoreObstacle& block = Block(5);
    Play(0.6f);
    EXPECT_EQ(block.Owner().LocalScale(), Vector3(1));
    EXPECT_EQ(block.CurrentHealth, 5);

    // With a frequency of 0 there is no span to measure the cooldown against, and the button must
    // still count as ready.
    Human().MissileFrequency = 0;
    Play(0.1f);
    EXPECT_TRUE(FindInScene<FireMissileButton>()->MissileReady());
}

TEST_F(TankArena, TheMapGivesTheFirstOfTheNearestNodesAndNothingWhenEmpty) {
    Start();
    AI_Map& map = *AI_Map::CurrentMap;
    // The point is 6 from the centre node and equally far from one on the next ring, so the tie
    // goes to the node that comes first in the list.
    EXPECT_EQ(map.GetNearestNode({6, 0, 0})->Owner().Position(), Vector3(0)) << "halfway to the next ring";
    // A copy, because the map's own list is replaced and then emptied below.
    const auto nodes = map.Nodes;
    map.Nodes = {nodes[3]};
    EXPECT_EQ(map.GetRandomNode(), nodes[3]);
    map.Nodes.clear();
    EXPECT_FALSE(map.GetNearestNode({0, 0, 0}));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("[AI_Map] No nodes in map"));
    // Nothing is asserted after this. The step passes if spawning on a map without nodes runs
    // through.
    ObstacleManager::Instance->SpawnObstacleOnMap();
    Play(0.1f);
}

TEST_F(TankArena, ABotHeadsForTheRichestDirectionWorthTheTrip) {
    Start();
    Silence();
    AI_Mind& mind = *FindAllInScene<AI_Mind>().front();
    Tank& tank = *mind.ControlledTank;
    Place(tank, {0, 0, 0});
    for (const auto& other : FindAllInScene<Tank>()) {
        // Far enough that no other tank catches the gold before it is scanned.
        if (other != &tank) other->Owner().SetPosition({0, 0, 200});
    }
    mind.GoldScanDistance = 14;
    // Pieces lie 9 out, so one on a neighbouring direction is 9 * sin(45), about 6.4, from the
    // line being scanned. That is well beyond a radius of 2, and each piece counts for a single
    // direction.
    mind.GoldScanSphereRadius = 2;
    mind.CashToBother = 2;
    // Sums of 0, 3, 3, 0, 5, 0, 0, 0 along the eight directions.
    const auto lay = [&](Vector3 direction, int value) -> Cash& {
        Cash& piece = ObstacleManager::Instance->SpawnGoldPiece(Vector3(0, 1, 0) + Unit(direction) * 9.f);
        // Kinematic, so that the piece neither falls nor rolls out of its direction.
        piece.R().SetKinematic(true);
        piece.CashValue = value;
        return piece;
    };
    lay({1, 0, 1}, 3);
    lay({1, 0, 0}, 3);
    Cash& five = lay({0, 0, -1}, 5);
    // Gives physics a frame to take in the new pieces before the scan looks for them. The frame
    // after the piece of 5 is switched off serves the same purpose.
    Frames(1);
    mind.ScanForGold();
    ASSERT_EQ(mind.CurrentMindState, AI_MindState::MOVE_TO_GOLD);
    // The goal is the node nearest to the far end of the scanned line, 14 away, and not the one
    // nearest to the gold at 9.
    EXPECT_EQ(mind.CurrentTarget.Get(), &AI_Map::CurrentMap->GetNearestNode(Vector3(0, 1, -14))->Owner());

    // Set back by hand, so that a scan which finds nothing worth the trip can be told from the
    // earlier success.
    mind.CurrentMindState = AI_MindState::EXPLORING;
    mind.CashToBother = 5;
    mind.ScanForGold();
    EXPECT_EQ(mind.CurrentMindState, AI_MindState::EXPLORING) << "a sum of exactly 5 is not worth it";

    five.Owner().SetActive(false);
    mind.CashToBother = 2;
    Frames(1);
    mind.ScanForGold();
    EXPECT_EQ(mind.CurrentTarget.Get(), &AI_Map::CurrentMap->GetNearestNode(Vector3(14, 1, 14))->Owner())
        << "the first of two equal sums, along the diagonal as far as it reaches";
}

TEST_F(TankArena, TheBotsRoamScoreGrowAndFightInAFullMatch) {
    // Launched without Start, so minds, gold and blocks stay as they are in the game.
    Launch("tank-arena");
    Press("play");
    Play(60);
    int levels = 0, score = 0, wrecks = 0;
    for (const auto& tank : FindAllInScene<Tank>()) {
        if (tank == PlayerBrusko::Instance->PlayerTank) continue;
        // A tank starts at level 1, so one is taken off to count only the levels gained.
        levels += tank->CurrentLevel() - 1;
        score += tank->Pilot()->CurrentScore();
        wrecks += tank->IsAlive() ? 0 : 1;
    }
    EXPECT_GT(score, 200);
    EXPECT_GT(levels, 2);
    EXPECT_GT(wrecks, 0);
    EXPECT_THAT(Logged(LogLevel::Info), Contains(testing::HasSubstr("Arrived at destination, rerouting.")));
    EXPECT_THAT(Logged(LogLevel::Error), Contains("StopSession : False"));
}

}
}
