/*
 * Tests the cash services by storing values under their Prefs keys, launching a small scene and
 * checking what is shown, stored and logged. Values have to be stored before Open or Launch,
 * because the managers take them up at the start. The Cash tests cover a whole-number balance with
 * an upgrade, an offline reward and a counter on screen. Money covers a balance with fractions
 * that absorbs the cash, and IdleEconomy a 64-bit wallet and items with levels.
 */
#include <climits>

#include "framework/flow/level_manager.h"
#include "kit/widgets/widgets.h"
#include "services/cash/money_manager.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"
#include "services/idle/idle_displayers.h"
#include "services/idle/idle_manager.h"
#include "services/offline/offline_reward.h"
#include "services/screens/cash_counter.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* kCash = "Key_CurrentCash";

Upgrade& AddUpgrade(Object& screen) {
    auto& upgrade = NewObject("Upgrade").Add<Upgrade>();
    upgrade.UpgradeName = "Speed";
    upgrade.PriceMap = {100, 200, 400};
    upgrade.MaxPriceBumpPerLevel = 250;
    upgrade.PercentageIncreasePerLevel = 2.5f;
    upgrade.ButtonGO = kit::PrimaryButton(screen, "buy", "").OnClick(upgrade, &Upgrade::TryUpgrade).Owner();
    upgrade.UpradeCostDisplayer = kit::Text(screen, "");
    upgrade.CurrentLevelDisplayer = kit::Text(screen, "");
    return upgrade;
}

class Cash : public PlayTest {
protected:
    void Open() {
        Launch([this] {
            Object& screen = kit::SafeArea(kit::Interface());
            Object& managers = NewObject("Managers");
            managers.Add<LevelManager>();
            managers.Add<OfflineReward>();
            m_Cash = managers.Add<UpgradeManager>();
            m_Cash->OfflineRewardUpgrade = m_Upgrade = AddUpgrade(screen);
            m_Cash->OfflineRewardText = kit::Text(screen, "unset");
            m_Cash->BaseCashPerSecond = 1;
            m_Cash->maxSeconds = 7200;
            m_Counter = CashCounter(screen);
        });
    }
    // The clock is moved while the game still has focus, so the time that counts does not start at
    // the loss of focus. Losing and regaining it makes the manager look at the reward. The
    // defaults meet the level and upgrade conditions, so a test can break one at a time.
    void ComeBackAfter(int seconds, int level = 3, int upgradeLevel = 1) {
        ForgetProgress();
        Store("LM_CurrentLevel", level);
        Store("Key_Speed", upgradeLevel);
        Open();
        OfflineReward::Instance->CollectReward();
        Calendar::Set(Calendar::Now() + TimeSpan::FromSeconds(seconds));
        m_Runtime->SetFocus(false);
        m_Runtime->SetFocus(true);
    }

    // The scene's builder sets these, so after each Open they point into the new scene.
    Ref<UpgradeManager> m_Cash;
    Ref<Upgrade> m_Upgrade;
    Ref<CashDisplayer> m_Counter;
};

TEST_F(Cash, GainsAreDoubledLossesNeedCoverAndNothingOverflows) {
    Store(kCash, 10);
    Open();
    std::vector<std::pair<int, int>> changes;
    UpgradeManager::OnCashUpdate.Add(m_Cash, [&](int from, int to) { changes.emplace_back(from, to); });
    // Gains are doubled, so 5 on 10 gives 20; 0 and -3 change nothing and reach no listener.
    // Removing 30 from 20 is refused with an error, removing 20 leaves 0, and twice INT_MAX stops
    // at INT_MAX.
    for (const int gain : {5, 0, -3}) m_Cash->AddCash(gain);
    for (const int loss : {30, 20}) m_Cash->RemoveCash(loss);
    m_Cash->AddCash(INT_MAX);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{10, 20}, {20, 0}, {0, INT_MAX}}));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("ERror : not enough cash to remove "));
    Play(1.5f);
    EXPECT_EQ(m_Counter->CurrentCashDisplayer->Text, "2147483647");

    Open();
    EXPECT_EQ(m_Cash->CurrentCash(), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("CurrentGameNumber"), 1);
}

TEST_F(Cash, PricesFollowTheTableAndThenItsStep) {
    // Levels 0 to 2 read the table and each further level adds 250, so level 3 costs 400 + 250 and
    // level 4 another 250. A negative level costs the first price, and the highest stops at
    // INT_MAX instead of wrapping.
    for (const auto& [level, price] :
         {std::pair{0, 100}, {2, 400}, {3, 650}, {4, 900}, {-5, 100}, {INT_MAX, INT_MAX}}) {
        Store("Key_Speed", level);
        Open();
        EXPECT_EQ(m_Upgrade->CurrentUpgradeCost(), price) << "level " << level;
    }
    Store("Key_Speed", 0);
    Open();
    // Without a table the price at level 0 is a single step.
    m_Upgrade->PriceMap.clear();
    EXPECT_EQ(m_Upgrade->CurrentUpgradeCost(), 250);
}

TEST_F(Cash, APurchasePaysStoresAndReports) {
    Store(kCash, 400);
    Store("Key_Speed", 2);
    Open();
    int purchases = 0;
    m_Upgrade->CallOnUpgrade.Add(m_Upgrade, [&] { ++purchases; });
    // The first press spends all 400 and raises the price to 650, so the second is refused. Level
    // 3 at 2.5 each gives the 107.5 percent.
    Press("buy");
    Press("buy");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Prefs::GetInt(kCash), 0);
    EXPECT_EQ(Prefs::GetInt("Key_Speed"), 3);
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"650 $", "107.5<size=50>%</size>"}));
    EXPECT_THAT(EventNames("analytics", "complete"), ElementsAre("XP_Level_00"));
}

TEST_F(Cash, NoRunOfTapsLeavesThePriceRedOrTheButtonAskew) {
    Open();
    // Taken before the first tap: an effect that started from a place already shaken by the one
    // before it would end elsewhere.
    const Vector3 place = m_Upgrade->ButtonGO->LocalPosition();
    // R is a refused tap and B a purchase.
    for (const std::string_view taps : {"RR", "RB", "BR"}) {
        SCOPED_TRACE(taps);
        for (const char tap : taps) {
            m_Cash->SetCurrentCash(tap == 'B' ? 1000 : 0);
            Press("buy");
            EXPECT_EQ(m_Upgrade->UpradeCostDisplayer->Tint != kWhite, tap == 'R');
        }
        Play(0.5f);
        EXPECT_EQ(m_Upgrade->UpradeCostDisplayer->Tint, kWhite);
        EXPECT_THAT(m_Upgrade->ButtonGO->LocalPosition(), IsNear(place));
        EXPECT_THAT(m_Upgrade->ButtonGO->LocalScale(), IsNear(Vector3(1)));
    }
}

TEST_F(Cash, TheOfflineRewardNeedsALevelAnUpgradeAndTenMinutes) {
    // At upgrade level 1 the reward is 1.5 a second: 600 seconds give 900, and 20000 are cut to
    // the 7200 of maxSeconds, which give 10800. "unset" is the builder's text and means that no
    // reward was shown.
    for (const auto& [seconds, level, upgradeLevel, text] : {std::tuple{600, 3, 1, "<size=150> $</size>900"},
                                                             {599, 3, 1, "unset"},
                                                             {600, 2, 1, "unset"},
                                                             {600, 3, 0, "unset"},
                                                             {20000, 3, 1, "<size=150> $</size>10800"}}) {
        ComeBackAfter(seconds, level, upgradeLevel);
        EXPECT_EQ(m_Cash->OfflineRewardText->Text, text) << seconds << " s at level " << level;
    }
    ComeBackAfter(0);
    EXPECT_EQ(m_Cash->CurrentReward(), 1);
}

TEST_F(Cash, TheOfflineRewardIsPaidOncePerShowing) {
    // The payment is doubled like other gains, so 10800 pays twice that, and a video makes it four
    // times as much again. At the highest upgrade level it stops at INT_MAX.
    for (const auto& [upgradeLevel, video, paid] :
         {std::tuple{1, false, 2 * 10800}, {1, true, 8 * 10800}, {INT_MAX, true, INT_MAX}}) {
        ComeBackAfter(20000, 3, upgradeLevel);
        m_Cash->CollectOfflineReward(video);
        m_Cash->CollectOfflineReward(video);
        EXPECT_EQ(m_Cash->CurrentCash(), paid);
        EXPECT_EQ(m_Cash->SecondsUntilReward(), 3600);
    }
}

TEST_F(Cash, TheDevelopersHourIsATenthOfOne) {
    Store("Key_Speed", 1);
    Open();
    // An hour at 1.5 a second is 5400, and a tenth of it 540. The log gives the sum before
    // doubling.
    m_Cash->DEBUG_Add1HoursReward();
    EXPECT_EQ(m_Cash->CurrentCash(), 2 * 540);
    m_Cash->DEBUG_AddMaxCash();
    EXPECT_EQ(m_Cash->CurrentCash(), 2 * 540 + 2 * 10800);
    EXPECT_THAT(Logged(LogLevel::Info), IsSupersetOf({"ADDED : 540", "ADDED : 10800"}));
}

TEST_F(Cash, TheCounterCountsOnFromWhatItShows) {
    Store(kCash, 100);
    Open();
    const Label& number = *m_Counter->CurrentCashDisplayer;
    const Label& difference = *m_Counter->AddCashValueDisplayer;
    EXPECT_EQ(number.Text, "100");

    m_Cash->AddCash(10);
    // Puts the counter partway: it shows 110, cut and not rounded, while the balance is 120. The
    // next gain makes 150, so the difference reads 150 - 110 = 40 and not the 30 just gained.
    m_Counter->updateCashDisplay(110.7);
    EXPECT_EQ(number.Text, "110");
    m_Cash->AddCash(15);
    EXPECT_EQ(difference.Text, "+40");
    Play(0.1f);
    EXPECT_THAT(std::stoi(number.Text), testing::AllOf(testing::Gt(110), testing::Lt(150)));
    Play(1.2f);
    EXPECT_EQ(number.Text, "150");
    EXPECT_EQ(number.Tint, kWhite);
    EXPECT_THAT(difference.Owner().LocalScale(), IsNear(Vector3(0)));

    m_Cash->RemoveCash(40);
    EXPECT_EQ(difference.Text, "-40");
    EXPECT_EQ(difference.Tint, m_Counter->RemoveCashColor);
}

class Money : public PlayTest {
protected:
    MoneyManager& Open(std::string stored) {
        Store("Key_CurrentMoney", std::move(stored));
        Launch([] { NewObject("Money").Add<MoneyManager>().CurrentCashDisplayer = kit::Text(kit::Interface(), ""); });
        return *MoneyManager::Instance;
    }
    static std::string Shown() { return MoneyManager::Instance->CurrentCashDisplayer->Text; }
};

TEST_F(Money, KeepsFractionsAndRefusesAnOverdraft) {
    MoneyManager& money = Open("12.5");
    EXPECT_EQ(Shown(), "12.5 <size=100>$</size>");
    money.AddCash(3);
    // Refused, as 15.5 does not cover 20. The display rounds 15.5 to 16 while the store keeps the
    // fraction.
    money.RemoveCash(20);
    EXPECT_EQ(Prefs::GetText("Key_CurrentMoney"), "15.5");
    EXPECT_EQ(Shown(), " <size=100>$</size>16");
    EXPECT_THAT(Logged(LogLevel::Error), Contains("Error : not enough cash to remove "));
    money.RemoveCash(15);
    EXPECT_EQ(money.CurrentMoney(), 0.5);
}

TEST_F(Money, TakesTheCashOverWithoutLosingAnyAndReadsRubbishAsNothing) {
    // The 70 of cash move into the money and 1 is added: a stored 10 gives 81, and a text that is
    // no number counts as 0 and gives 71. The cash is then zeroed, so a later launch cannot add it
    // twice.
    for (const auto& [stored, total] : {std::pair{"10", 81.0}, {"ten", 71.0}, {"", 71.0}, {"NaN", 71.0}}) {
        Store(kCash, 70);
        Open(stored).AddCash(1);
        EXPECT_EQ(MoneyManager::Instance->CurrentMoney(), total) << stored;
        EXPECT_EQ(Prefs::GetInt(kCash), 0);
    }
}

TEST_F(Money, CountsThroughAmountsBeyondThirtyTwoBits) {
    Open("5000000000").AddCash(100, false);
    Play(0.2f);
    // Partway from 5000000000 to 5000000100, which a 32-bit integer could not hold. The short form
    // appears once the counting is over.
    EXPECT_THAT(Shown(), testing::MatchesRegex("<size=100>\\$</size>50000000[1-9][0-9]"));
    Play(1);
    EXPECT_EQ(Shown(), "<size=100>$</size>5.0B");
}

using IdleEconomy = PlayTest;

TEST_F(IdleEconomy, TheWalletHoldsSixtyFourBitsAndEarnsNothing) {
    // The text begins like a number, but is read as 0 and not as 1e9.
    Store("IM_CurrentCash_Long", "1e9 or so");
    Launch([] {
        for (const char* name : {"First", "Second"}) NewObject(name).Add<IdleManager>();
        kit::Text(kit::Interface(), "").Owner().Add<IdleCurrentEarnRateDisplayer>();
    });
    EXPECT_FALSE(FindByName("Second"));
    EXPECT_EQ(IdleManager::Instance->CurrentCash(), 0);
    IdleManager::Instance->SetCurrentCash(INT64_MAX);
    Relaunch();
    EXPECT_EQ(IdleManager::Instance->CurrentCash(), INT64_MAX);
    FindInScene<IdleCurrentEarnRateDisplayer>()->updateDisplayer();
    EXPECT_THAT(VisibleTexts(), Contains("+$0/s"));
}

TEST_F(IdleEconomy, AnItemIsUnlockedByDefaultOrByItsLevel) {
    // UnlockedByDefault lifts a stored 0 to 1 and leaves a higher level alone. The resulting level
    // is written back, and just one of the two objects can be found.
    for (const auto& [byDefault, stored, level] :
         {std::tuple{true, 0, 1}, {false, 0, 0}, {false, 2, 2}, {true, 3, 3}}) {
        Store("uniqueIDLane", stored);
        Launch([unlocked = byDefault] {
            auto& item = NewObject("Lane").Add<IdleUpgradable>();
            item.UnlockedByDefault = unlocked;
            item.LockedGO = NewObject("Locked");
            item.UnlockedGO = NewObject("Unlocked");
        });
        EXPECT_EQ(FindInScene<IdleUpgradable>()->CurrentLevel(), level);
        EXPECT_EQ(Prefs::GetInt("uniqueIDLane"), level);
        EXPECT_EQ(!FindByName("Locked"), level > 0);
        EXPECT_EQ(!FindByName("Unlocked"), level == 0);
    }
}

}
}
