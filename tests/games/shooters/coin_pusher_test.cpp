/*
 * Checks the coin-pusher game, first its plain rules for tiers, prices and cooldowns, then the
 * running machine. Tests store a level, launch, press play and act through taps, buttons or coins
 * dropped straight into the catcher. The results are read from the player's balance, the shown
 * texts and Prefs, which carries the level, coins, diamonds and upgrades from one launch to the
 * next. Timed events are either waited for or brought close by setting their timer.
 */
#include <set>

#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "framework/flow/roles.h"
#include "games/shooters/coin_pusher/coin_hud.h"
#include "games/shooters/coin_pusher/coin_machine.h"
#include "games/shooters/coin_pusher/coin_player.h"
#include "games/shooters/coin_pusher/machine_upgrades.h"
#include "kit/palette.h"
#include "kit/widgets/interface.h"
#include "kit/widgets/meters.h"
#include "tests/support/play_test.h"

namespace recess::coin_pusher {
namespace {

using testing::Contains;
using testing::Not;

// The cases sit on the edges of the tiers: 4 is still tier 0 and 5 is tier 1, 19 is tier 2 and 20
// is tier 3. A negative value falls into the lowest tier.
TEST(CoinPusherRules, EachValueHasTheLookOfItsTier) {
    const std::vector<std::tuple<int, int, Vector3>> cases{{1, 0, {2.5f, 2.5f, 3.5f}},  {4, 0, {2.5f, 2.5f, 3.5f}},
                                                           {5, 1, {2.6f, 2.6f, 3.6f}},  {19, 2, {2.7f, 2.7f, 3.7f}},
                                                           {20, 3, {2.8f, 2.8f, 3.8f}}, {79, 4, {2.9f, 2.9f, 3.9f}},
                                                           {80, 5, {3.f, 3.f, 4.f}},    {-3, 0, {2.5f, 2.5f, 3.5f}}};
    for (const auto& [value, material, scale] : cases) {
        EXPECT_EQ(TierOf(value).Material, material) << value;
        // Each tier adds 0.1 to the side, and the depth is the side plus 1: tier 3 gives 2.5 + 0.3
        // = 2.8 and 3.8.
        const Vector3 drawn = TierScale(2.5f, TierOf(value));
        EXPECT_NEAR(drawn.x, scale.x, 1e-5f) << value;
        EXPECT_NEAR(drawn.z, scale.z, 1e-5f) << value;
    }
}

TEST(CoinPusherRules, LevelsSetTheBalanceThePriceAndTheLane) {
    EXPECT_EQ(StartingBalance(1), 10);
    EXPECT_EQ(StartingBalance(4), 80);
    // The largest level must stop at the largest int instead of overflowing.
    EXPECT_EQ(StartingBalance(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
    EXPECT_EQ(MachinePrice(1, 200), 50);
    EXPECT_EQ(MachinePrice(3, 200), 600);
    EXPECT_NEAR(AutoCoinCooldown(1, 5, 0.05f), 5, 1e-6f);
    // Each level after the first takes 5 percent off what is left: 5 * 0.95 * 0.95 = 4.5125.
    EXPECT_NEAR(AutoCoinCooldown(3, 5, 0.05f), 4.5125f, 1e-5f);
    for (const int level : {56, 400, std::numeric_limits<int>::max()})
        EXPECT_GE(AutoCoinCooldown(level, 5, 0.05f), kShortestAutoCoinCooldown) << level;
}

class CoinPusher : public PlayTest {
protected:
    void Start(int level) {
        // Stored before the launch, because the level decides the balance, the machine and the
        // prices that the scene starts with.
        Store("LM_CurrentLevel", level);
        Launch("coin-pusher");
        Press("play");
        Play(0.5f);
    }

    static PlayerIdleController& Player() { return *PlayerIdleController::Instance; }
    static UpgradeManager_Kastu& Upgrades() { return *UpgradeManager_Kastu::Instance; }
    static CoinManager& Machine() { return *CoinManager::Instance; }

    /// Where a finger goes to touch the point of the machine.
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = Camera::Main()->WorldToScreen(world);
        return {screen.x, screen.y};
    }

    // New items are added as the tray's last child, so this must be read before anything else
    // drops. An empty tray gives an empty Ref.
    static Ref<Object> NewestCoin() {
        Object& tray = *Player().coinContainer;
        return tray.ChildCount() == 0 ? Ref<Object>() : Ref<Object>(tray.Child(tray.ChildCount() - 1));
    }

    /// Drops a coin of that worth into the catcher below the front edge, as the pusher would.
    void PushOff(int value, bool diamond = false) {
        Object& original = diamond ? *Machine().diamantTemplate : *Player().coinTemplate;
        Object& coin = Copy(original, {0, -5, 11}, kNoRotation, Player().coinContainer);
        coin.Get<CoinBehavior>().value = value;
        coin.Get<CoinBehavior>().isDiamond = diamond;
        // The copy is switched on only after its worth and kind are set, so it never falls with
        // the template's values.
        coin.SetActive(true);
        Play(0.3f);
    }

    void BuyTheMachine() {
        // Sets the balance to exactly the price, the least that buys the machine, and lets the
        // button take notice before it is pressed.
        Player().actualCoinsRemain = Upgrades().priceUpgradeMachine;
        Play(0.2f);
        Press("machine");
        Play(0.3f);
    }
};

TEST_F(CoinPusher, TheFirstLevelUsesTheStarterMachineAndATapDropsACoinNearTheMiddle) {
    Start(1);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 1"));
    for (const char* text : {"50$", "LVL 1", "Value: 1$", "5s", "100coins", "30s", "$10"})
        EXPECT_THAT(VisibleTexts(), Contains(text));
    // The first level has a machine of its own, index 1, so the tray of machine 0 must stay
    // switched off.
    EXPECT_EQ(Upgrades().actualIdMachine, 1);
    EXPECT_TRUE(Player().coinContainer->IsActive());
    EXPECT_FALSE(LevelMachineManager::Instance->allLevelMachines[0].coinContainer->IsActiveSelf());

    // A mouse tap on the machine, where the tap's ray meets it, costs a coin and says so on the counter.
    const Vector3 aim{6, 9, 26};
    Tap(ScreenOf(aim));
    const Ref<Object> coin = NewestCoin();
    ASSERT_TRUE(coin);
    // The tap aims at x 6 and the drop is drawn in to 0.3 of that, 1.8.
    EXPECT_NEAR(coin->Position().x, 6 * 0.3f, 0.3f) << "the tutorial keeps drops near the middle";
    // Level 1 starts with 10 coins and a coin costs its value, here 1.
    EXPECT_EQ(Player().actualCoinsRemain, 9);
    EXPECT_THAT(VisibleTexts(), Contains("9"));
}

TEST_F(CoinPusher, TheLastCoinThatTheBalancePaysLeavesNothingAndTheNextTapIsRefused) {
    Start(4);
    EXPECT_EQ(Player().actualCoinsRemain, 80);
    EXPECT_EQ(Player().coinValue, 4);
    // Exactly the price of one coin at value 4: the purchase must go through at equality and leave
    // 0, not a negative balance.
    Player().actualCoinsRemain = 4;
    Tap(ScreenOf({0, 9, 26}));
    EXPECT_EQ(Player().actualCoinsRemain, 0);
    EXPECT_THAT(VisibleTexts(), Contains("0"));
    const int coins = Player().coinContainer->ChildCount();
    Tap(ScreenOf({0, 9, 26}));
    // A refused tap must neither add a coin nor touch the balance; only the counter's colour
    // answers it.
    EXPECT_EQ(Player().coinContainer->ChildCount(), coins);
    EXPECT_EQ(Player().actualCoinsRemain, 0);
    EXPECT_EQ(Player().coinsRemainText->Tint, kit::kRed) << "the counter turns red";
}

TEST_F(CoinPusher, CoinsPushedOffThePayTheirWorthAndThoseInTheGuttersPayNothing) {
    Start(2);
    const int before = Player().actualCoinsRemain;
    PushOff(7);
    EXPECT_EQ(Player().actualCoinsRemain, before + 7);
    EXPECT_THAT(VisibleTexts(), Contains("+7$"));
    // The new balance is stored as soon as the coin pays, not only at the end of the level.
    EXPECT_EQ(Prefs::GetInt("Key_CurrentCoin"), before + 7);
    EXPECT_EQ(Machine().countCoinBigCoin, 1);

    const Ref<Object> coin = Copy(*Player().coinTemplate, {15, -6, 28}, kNoRotation, Player().coinContainer);
    coin->SetActive(true);
    Play(0.3f);
    EXPECT_EQ(Player().actualCoinsRemain, before + 7);
    // Gone can mean three things here: the Ref is empty, the coin is switched off, or it is marked
    // for destruction.
    EXPECT_FALSE(coin && coin->IsActive() && !coin->IsDoomed()) << "a coin in the gutter is gone";
}

TEST_F(CoinPusher, TheNextMachineEndsTheLevelOnceAndKeepsWhatWasStored) {
    Start(1);
    Press("upgrade-value");
    Play(0.2f);
    // The upgrade is bought first so that there is something stored besides the level, to be found
    // again after the relaunch.
    EXPECT_EQ(Prefs::GetInt("Key_CurrentUpgradeCoinValue"), 2);
    BuyTheMachine();
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"IO_SESSION_END"});
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 1\nCOMPLETE !"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);
    EXPECT_THAT(EventNames("attribution"), Contains("af_Progress_LevelSuccess"));
    // BuyTheMachine set the balance to the price of level 1, 50, and it is still 50 after the
    // purchase.
    EXPECT_EQ(Player().actualCoinsRemain, 50) << "the machine's price is not taken";

    // Pressed again, from anywhere, it ends nothing more.
    Upgrades().UpgradeMachine();
    Play(0.2f);
    // A second call that ended the level again would store 3.
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 2);

    const int coins = Prefs::GetInt("Key_CurrentCoin");
    Relaunch();
    Press("play");
    Play(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 2"));
    // The stored coins survive the relaunch although the balance does not come from them: level 2
    // starts with 40.
    EXPECT_EQ(Prefs::GetInt("Key_CurrentCoin"), coins);
    EXPECT_EQ(Prefs::GetInt("Key_CurrentUpgradeCoinValue"), 2);
    EXPECT_EQ(Upgrades().actualIdMachine, 0);
    EXPECT_EQ(Player().actualCoinsRemain, 40) << "each level starts from its own balance";
}

TEST_F(CoinPusher, ADiamondLevelEndsOnceHoweverManyDiamondsAndPressesComeDuringItsFinale) {
    Start(3);
    ASSERT_TRUE(Player().finishLevelWithDiamond);
    EXPECT_THAT(VisibleTexts(), Contains("0"));
    PushOff(1, true);
    // Two diamonds do not end the level yet; the third, below, starts the finale.
    PushOff(1, true);
    EXPECT_EQ(Player().actualDiamondsRemain, 2);
    EXPECT_THAT(VisibleTexts(), Contains("+1"));
    PushOff(1, true);
    EXPECT_TRUE(Player().IsFinishing());
    // A fourth diamond and a purchase of the machine both arrive during the finale. Each could end
    // the level by itself, so a stored level of 5 or more would show a second ending.
    PushOff(1, true);
    Player().actualCoinsRemain = Upgrades().priceUpgradeMachine;
    Upgrades().UpgradeMachine();
    Play(3);
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"IO_SESSION_END"});
    EXPECT_THAT(VisibleTexts(), Contains("LEVEL 3\nCOMPLETE !"));
    EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), 4);
    // The diamond that came during the finale is still counted and stored.
    EXPECT_EQ(Prefs::GetInt("Key_CurrentDiamond"), 4);
}

TEST_F(CoinPusher, DiamondsCarryOverOnLevelsWonByTheMachineOnly) {
    // Level 2 is won by the machine and takes up the stored diamonds. Level 3 is won by diamonds
    // and starts from 0, since a carried total could finish it at once.
    Store("Key_CurrentDiamond", 4);
    Start(2);
    EXPECT_EQ(Player().actualDiamondsRemain, 4);
    EXPECT_THAT(VisibleTexts(), Contains("4"));
    PushOff(1, true);
    EXPECT_EQ(Prefs::GetInt("Key_CurrentDiamond"), 5);
    Start(3);
    EXPECT_EQ(Player().actualDiamondsRemain, 0);
}

TEST_F(CoinPusher, UpgradesDoubleInPriceShowTheirMaximumAndStillSell) {
    Start(5);
    EXPECT_THAT(VisibleTexts(), Contains("Value: 1$"));
    Player().actualCoinsRemain = 1000;
    // Each text is the price of the next purchase, so the first press pays 10 and then shows $20.
    for (const char* price : {"$20", "$40", "$80", "LVL MAX"}) {
        Press("upgrade-bonus");
        Play(0.1f);
        EXPECT_EQ(Upgrades().priceUpgradeCooldownBonusText->Text, price);
    }
    // Four purchases have taken half a second each from the 30 s shown at the start: 30 - 4 * 0.5
    // = 28.
    EXPECT_FLOAT_EQ(Machine().cooldownBonusCoin, 28);
    const int before = Player().actualCoinsRemain;
    Press("upgrade-bonus");
    Play(0.1f);
    // The text no longer gives a price, but the doubling goes on underneath: after 80 comes 160.
    EXPECT_EQ(Player().actualCoinsRemain, before - 160);
    // The level starts at 1 and five purchases bring it to 6.
    EXPECT_EQ(Prefs::GetInt("Key_CurrentUpgradeCooldownBonus"), 6);

    Press("upgrade-value");
    Play(0.1f);
    EXPECT_EQ(Player().coinValue, 2) << "the first purchase sets the value from the level's 5 to 2";
    EXPECT_THAT(Logged(LogLevel::Info), Contains("UPGRADE COIN VALUE --- current: 0 - level: 2"));
}

TEST_F(CoinPusher, LanePurchasesNeverBringTheAutomaticCoinsToEveryFrame) {
    Start(56);
    // Plenty of coins, so that the twelve purchases are not held up by their rising price.
    Player().actualCoinsRemain = 1'000'000;
    for (int purchase = 0; purchase < 12; ++purchase) {
        Press("upgrade-lane");
        Play(0.05f);
    }
    EXPECT_GE(Machine().cooldownAutoCoin, kShortestAutoCoinCooldown);
    EXPECT_THAT(VisibleTexts(), Contains("0.2s"));
    const int before = Machine().coinContainer->ChildCount();
    // With bonus drops off, the tray grows by automatic coins alone.
    Machine().spawnBonus = false;
    Play(1);
    // One coin a frame would add about 60 in this second; the shortest cooldown must keep it to 6
    // at most.
    EXPECT_LE(Machine().coinContainer->ChildCount() - before, 6);
}

TEST_F(CoinPusher, DoublingAnEmptyTrayDoublesNothingAndComesRoundAgain) {
    Start(2);
    for (const Ref<Object>& item : Machine().coinContainer->Children()) Destroy(item);
    Play(0.05f);
    // The call already waiting is cancelled first, so the pending one found below can only have
    // been set by this run, which had nothing to double.
    Machine().CancelCalls("DoubleValueCoin");
    Machine().DoubleValueCoin();
    EXPECT_TRUE(Machine().IsCallPending("DoubleValueCoin"));
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(CoinPusher, TheCeilingModeDropsAFreeCoinOnlyWhereTheCeilingIs) {
    Start(2);
    FindInScene<ControlManagerIdle>()->notTypingEverywhere = true;
    const int coins = Player().coinContainer->ChildCount();
    Tap(ScreenOf({0, 9, 26}));
    // In this mode a tap has to meet the Ceiling layer, so one that meets only the machine does
    // nothing.
    EXPECT_EQ(Player().coinContainer->ChildCount(), coins) << "this machine has no ceiling";
    EXPECT_THAT(Logged(LogLevel::Error), Not(Contains("hit")));

    Object& ceiling = NewObject("Ceiling").SetLayer(Layer::Named("Ceiling")).SetPosition({0, 14, 26});
    // A trigger can be met by the tap's ray without holding up the coin that drops.
    ceiling.Add<BoxCollider>(Vector3(30, 0.2f, 30)).SetTrigger();
    Play(0.05f);
    Tap(ScreenOf({0, 9, 26}));
    EXPECT_EQ(Player().coinContainer->ChildCount(), coins + 1);
    // Level 2's starting balance is still whole, unlike after a normal tap, which costs the coin's
    // value.
    EXPECT_EQ(Player().actualCoinsRemain, 40) << "a coin from the ceiling is free";
    EXPECT_THAT(Logged(LogLevel::Error), Contains("hit"));
}

TEST_F(CoinPusher, TheMachineDropsAnAutomaticCoinEveryCooldownFromTheStartOfTheSession) {
    Store("LM_CurrentLevel", 1);
    // Launched without pressing play, because the first part of the test needs the title screen.
    Launch("coin-pusher");
    const Vector3 lane = Machine().spawnerAutoCoinArea->Position();
    const float cooldown = Machine().cooldownAutoCoin;
    Object& tray = *Machine().coinContainer;
    // Coins that appear in the lane, and when.
    std::vector<float> drops;
    // Steps frame by frame and notes the time at which each new coin shows up in the lane. Coins
    // already in the tray are marked as seen first, so only those added during the watch can
    // count.
    const auto watch = [&](float seconds) {
        std::set<const Object*> seen;
        for (int i = 0; i < tray.ChildCount(); ++i) seen.insert(&tray.Child(i));
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Frames(1);
            for (int i = 0; i < tray.ChildCount(); ++i) {
                const Object& coin = tray.Child(i);
                if (!seen.insert(&coin).second) continue;
                const Vector3 at = coin.Position();
                // The lane is 2 wide to each side in x, while y and z must still match it. That
                // picks out a coin in the frame it appears, before it falls, and leaves out drops
                // from other places.
                if (std::abs(at.x - lane.x) <= 2.01f && std::abs(at.y - lane.y) < 0.01f &&
                    std::abs(at.z - lane.z) < 0.01f) {
                    EXPECT_EQ(coin.Get<CoinBehavior>().value, Machine().coinValueAutoCoin);
                    drops.push_back(t);
                }
            }
        }
    };
    watch(cooldown + 1);
    EXPECT_TRUE(drops.empty()) << "no timer runs on the title screen";
    Press("play");
    drops.clear();
    // Two and a half cooldowns end midway between the second and the third drop, so a small shift
    // in time cannot change the count. With a cooldown of 5 s the drops come near 5 and 10.
    watch(2.5f * cooldown);
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_NEAR(drops[0], cooldown, 0.05f);
    EXPECT_NEAR(drops[1], 2 * cooldown, 0.05f);
}

TEST_F(CoinPusher, BonusDropsAreCoinsWorthThreeToTenCoinsOrPrizesOfTheFirstThreeKinds) {
    Start(1);
    CoinManager& machine = Machine();
    Object& tray = *machine.coinContainer;
    // A value of 1 cannot tell a sum from a product in some of the formulas, so the drops are
    // repeated with 40.
    for (const int coinValue : {1, 40}) {
        machine.coinValueAutoCoin = coinValue;
        std::set<int> worths;
        std::set<std::string> prizes;
        // Drops are random; sixty of them are enough to see several worths and at least two kinds
        // of prize.
        for (int drop = 0; drop < 60; ++drop) {
            machine.RandomBonusCoin();
            const Object& item = tray.Child(tray.ChildCount() - 1);
            const CoinBehavior& coin = item.Get<CoinBehavior>();
            if (coin.isPrize) {
                // A copy keeps its template's name, which leads back to the prize's index.
                const auto kind = std::ranges::find_if(machine.allPrizeTemplate,
                                                       [&](const auto& prize) { return prize->Name() == item.Name(); });
                ASSERT_NE(kind, machine.allPrizeTemplate.end()) << item.Name();
                const int i = static_cast<int>(kind - machine.allPrizeTemplate.begin());
                EXPECT_LT(i, 3) << "only the first three kinds while the prize tier is 1";
                // The prize at index 0 counts as 1, not 0: with a coin value of 1 it is worth 1 +
                // 5 = 6. At index 2 and a value of 40 it is 4 + 200 = 204.
                EXPECT_EQ(coin.value, std::max(i * i, 1) + 5 * coinValue) << item.Name();
                prizes.insert(item.Name());
                continue;
            }
            ASSERT_FALSE(coin.isDiamond);
            // A bonus coin is worth a whole number of ordinary coins, so the division below has no
            // remainder and gives that number.
            ASSERT_EQ(coin.value % coinValue, 0);
            const int n = coin.value / coinValue;
            EXPECT_GE(n, 3);
            EXPECT_LE(n, 10);
            const float side = machine.startCoinScale + machine.scaleMultiplicator * static_cast<float>(n);
            EXPECT_THAT(item.LocalScale(), IsNear(Vector3(side, side, side + 1), 1e-4f));
            // The material follows the sum of coin value and number, not the worth. With a value
            // of 1 and 4 coins, 1 + 4 = 5 is tier 1, while the worth of 4 alone would be tier 0.
            EXPECT_EQ(item.FindInChildren<MeshRenderer>(Search::IncludeInactive)->SharedMaterial(),
                      machine.allMaterialsTemplate[TierOf(coinValue + n).Material])
                << "the look of " << coinValue << " + " << n;
            worths.insert(n);
        }
        EXPECT_GE(worths.size(), 4u) << "at coin value " << coinValue;
        EXPECT_GE(prizes.size(), 2u) << "at coin value " << coinValue;
    }
}

TEST_F(CoinPusher, EveryHundredAndTwentySecondsTheNextBonusDropIsADiamond) {
    Store("LM_CurrentLevel", 1);
    Launch("coin-pusher");
    CoinManager& machine = Machine();
    Play(1);
    EXPECT_NEAR(machine.timerBeforeNextDiamond, 119, 0.05f) << "the count runs on the title screen";
    // Shortens the wait from two minutes to half a second; 0.6 s of play is then enough to run it
    // out.
    machine.timerBeforeNextDiamond = 0.5f;
    Play(0.6f);
    EXPECT_TRUE(machine.nextIsDiamond);
    EXPECT_LE(machine.timerBeforeNextDiamond, 0);
    const float stopped = machine.timerBeforeNextDiamond;
    Play(1);
    // Equal, not near: the timer must stand still until the diamond has dropped.
    EXPECT_EQ(machine.timerBeforeNextDiamond, stopped) << "the count waits for the diamond";
    machine.RandomBonusCoin();
    Object& tray = *machine.coinContainer;
    const CoinBehavior& diamond = tray.Child(tray.ChildCount() - 1).Get<CoinBehavior>();
    EXPECT_TRUE(diamond.isDiamond);
    EXPECT_EQ(diamond.value, 1);
    EXPECT_FALSE(machine.nextIsDiamond);
    // The drop itself starts the next count, so the 120 seconds run from the diamond and not from
    // the moment the timer ran out.
    EXPECT_EQ(machine.timerBeforeNextDiamond, 120);
    Play(2);
    EXPECT_NEAR(machine.timerBeforeNextDiamond, 118, 0.05f);
    machine.RandomBonusCoin();
    EXPECT_FALSE(tray.Child(tray.ChildCount() - 1).Get<CoinBehavior>().isDiamond) << "one diamond a turn";
}

TEST_F(CoinPusher, ADoubledCoinGrowsUpToSevenStepsAndADoubledPrizeKeepsItsSize) {
    Start(1);
    CoinManager& machine = Machine();
    Object& tray = *machine.coinContainer;
    // A coin grows by 0.1 for each unit of its new worth, up to seven: 2 doubles to 4 and gives
    // 2.5 + 0.4 = 2.9, 8 doubles to 16 and gives 2.5 + 0.7 = 3.2. The side of 0 for the prize is
    // not used.
    for (const auto& [value, prize, side] :
         std::vector<std::tuple<int, bool, float>>{{2, false, 2.9f}, {8, false, 3.2f}, {8, true, 0}}) {
        // With the tray emptied and a frame run, the item made below is the one thing left to
        // double.
        DestroyChildren(tray);
        Frames(1);
        Object& item =
            Copy(prize ? *machine.allPrizeTemplate.front() : *machine.coinTemplate, {0, 3, 5}, kNoRotation, tray);
        item.SetActive(true);
        // Held still, so that only the doubling changes it.
        item.Get<Body>().SetKinematic(true);
        item.Get<CoinBehavior>().value = value;
        item.Get<CoinBehavior>().isPrize = prize;
        Frames(2);
        const Vector3 before = item.LocalScale();
        machine.DoubleValueCoin();
        EXPECT_EQ(item.Get<CoinBehavior>().value, 2 * value);
        // The worth doubles at once but the size grows over time, so it is compared only after a
        // second.
        Play(1.05f);
        const Vector3 grown = prize ? before : Vector3(side, side, side + 1);
        EXPECT_THAT(item.LocalScale(), IsNear(grown, 1e-4f)) << value << (prize ? " prize" : " coin");
    }
}

/// Rides a track, as the rail slider's rider does.
class Rider final : public Component, public TrackRider {
    // The HUD is given no rider by hand; it finds one through this instance.
    void OnCreated() override { TrackRider::Instance = this; }
    Vector3 RiderPosition() const override { return Owner().Position(); }
};

TEST_F(CoinPusher, TheProgressBarShowsHowFarTheRiderHasComeTowardTheEnd) {
    Ref<Slider> bar;
    Launch([&bar] {
        auto& hud = NewObject("HUD").Add<HudManager_Kastu>();
        // The bar has to be handed to the HUD inside the builder, and the captured Ref lets the
        // test read it afterwards.
        bar = hud.progressSlider = kit::ProgressBar(kit::Interface());
        NewObject("End").SetTag("Finish").SetPosition({0, 0, 50});
        NewObject("Start").SetTag("Player").SetPosition({0, 0, 10});
    });
    HudManager_Kastu& hud = *HudManager_Kastu::Instance;
    hud.UpdateProgressSliderLevel();
    EXPECT_EQ(bar->Value(), 0) << "no end yet";
    hud.SetEndLevel();
    // The range is the distance between the two tagged objects: 50 - 10 = 40.
    EXPECT_EQ(bar->Max(), 40);
    hud.UpdateProgressSliderLevel();
    // The range is known now, but without a rider the bar must stay at 0 rather than fail.
    EXPECT_EQ(bar->Value(), 0) << "no rider";
    Object& rider = NewObject("Rider").SetPosition({0, 0, 30});
    rider.Add<Rider>();
    // Progress is counted from the start at z 10, so a rider at 30 shows 20 and one at the end
    // shows the full 40.
    for (const auto& [z, shown] : std::vector<std::pair<float, float>>{{30, 20}, {45, 35}, {50, 40}}) {
        rider.SetPosition({0, 0, z});
        hud.UpdateProgressSliderLevel();
        EXPECT_EQ(bar->Value(), shown) << "at " << z;
    }
}

TEST_F(CoinPusher, TheAutomaticPlayerWinsThreeLevelsInARow) {
    Launch("coin-pusher");
    for (int level = 1; level <= 3; ++level) {
        // Nothing is stored, so play starts at level 1. The first two levels are won by buying the
        // machine and the third by diamonds, which puts the automatic player through both endings.
        ASSERT_EQ(Autoplay(Goal::Win, 300), Outcome::Won) << "level " << level;
        EXPECT_EQ(Prefs::GetInt("LM_CurrentLevel"), level + 1);
        Press("next");
        Play(0.5f);
    }
}

}
}
