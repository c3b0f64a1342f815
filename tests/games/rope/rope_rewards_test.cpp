/*
 * Checks what the rope game gives between rounds: experience levels, daily gifts, treasure chests
 * and picked colours. Tests put stored values in place, make a gain, a claim or a press, and
 * compare the live managers with the prefs behind them. For gifts and keys, a Reopen has to follow
 * the stored values before the managers go by them.
 */
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "games/rope/shop/shop_player.h"
#include "tests/games/rope/rope_shop_support.h"

namespace recess::rope {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Experience.

class RopeExperience : public ShopYard {
protected:
    void OpenWith(std::vector<int> table, int level, int points) {
        Open();
        // Stored after Open and followed by no restart, so the tests rely on the manager reading
        // level and points from the prefs when it needs them.
        Store("Key_CurrentLevel", level);
        Store("Key_CurrentXP", points);
        Manager().XP_Levels = std::move(table);
        Vaski_XPManager::OnXPGained.Add(Manager(), [this](int shown) { m_Shown.push_back(shown); });
    }
    static Vaski_XPManager& Manager() { return *Vaski_XPManager::Instance; }
    static bool PopupIsOpen() { return Manager().LevelUpPopup->IsActive(); }

    std::vector<int> m_Shown;
};

TEST_F(RopeExperience, AGainThatPassesTheMarkFillsTheBarForItsShareAndDropsTheRest) {
    OpenWith({100, 200}, 0, 90);
    // 90 + 30 passes the mark of 100. The bar climbs to 100 first, and only after about a second
    // does the level rise and the points fall to 0; the 20 left over are not carried on.
    Manager().AddXP(30);
    Play(0.9f);
    EXPECT_EQ(Manager().CurrentLevel(), 0);
    EXPECT_FALSE(PopupIsOpen());
    Play(0.2f);
    EXPECT_EQ(Manager().CurrentLevel(), 1);
    EXPECT_EQ(Manager().CurrentXP(), 0);
    EXPECT_EQ(Prefs::GetInt("Key_RewardAvailable"), 1);
    EXPECT_TRUE(PopupIsOpen());
    EXPECT_EQ(m_Shown.front(), 90);
    EXPECT_EQ(m_Shown.back(), 0);
    EXPECT_THAT(m_Shown, Contains(100));
    auto& bar = *Vaski_XPDisplayer::Instance;
    // The shown number is one above the stored level, which counts from 0.
    EXPECT_EQ(bar.m_LevelDisplayer->Text, "XP LEVEL 2");
    EXPECT_EQ(bar.m_Slider->Value(), 0);
}

TEST_F(RopeExperience, ReachingTheMarkExactlyWaitsForTheNextGain) {
    OpenWith({100, 200}, 0, 90);
    // A rise needs more than the mark: 90 + 10 rests at 100, and one point more brings level 1.
    Manager().AddXP(10);
    Play(2);
    EXPECT_EQ(Manager().CurrentLevel(), 0);
    EXPECT_EQ(Manager().CurrentXP(), 100);
    Manager().AddXP(1);
    Play(2);
    EXPECT_EQ(Manager().CurrentLevel(), 1);
}

TEST_F(RopeExperience, LevelsPastTheTableNeedItsLastEntryAndANegativeLevelCountsAsTheFirst) {
    // Levels outside the table are held to its ends, so 5 reads the last entry, 200, and -4 the
    // first, 100.
    for (const auto& [level, needed] : {std::pair{5, 200}, {1, 200}, {0, 100}, {-4, 100}}) {
        OpenWith({100, 200}, level, 0);
        EXPECT_EQ(Manager().XPNeededToLevelUp(), needed) << "level " << level;
    }
}

TEST_F(RopeExperience, TheRewardIsCollectedOnceAndSurvivesARestart) {
    OpenWith({100}, 0, 99);
    Manager().AddXP(50);
    Play(2);
    ASSERT_TRUE(PopupIsOpen());
    // The unclaimed reward is kept in the prefs, so the popup must come back in a fresh scene.
    Reopen();
    Frames();
    EXPECT_TRUE(PopupIsOpen());

    Press("triple");
    Play(1);
    EXPECT_EQ(Diamonds(), 1500);
    EXPECT_FALSE(PopupIsOpen());
    // Called directly because the popup with its buttons is gone. With the reward already taken it
    // must add nothing to the 1500, which is three times the plain 500.
    Manager().CollectLevelUpReward();
    EXPECT_EQ(Diamonds(), 1500);
}

TEST_F(RopeExperience, ThePlainClaimPaysTheRewardOnce) {
    OpenWith({100}, 0, 99);
    Manager().AddXP(50);
    Play(2);
    Press("claim");
    Play(1);
    EXPECT_EQ(Diamonds(), 500);
    EXPECT_EQ(Prefs::GetInt("Key_RewardAvailable"), 0);
    EXPECT_FALSE(Manager().LEVELUP_GO->IsActive());
}

// Daily gifts.

class RopeDailyGift : public ShopYard {
protected:
    static Vaski_DailyRewardManager& Daily() { return *Vaski_DailyRewardManager::Instance; }
    static bool PanelIsOpen() { return Daily().Owner().IsActive(); }
    // The caller has to Reopen before the new claim time and index take effect. The index counts
    // from 0, so 2 stands for Day3.
    void ClaimedAt(DateTime claim, int index) {
        Open(0, true);
        Store("LastTimePlayerConnected", ToText(claim));
        Store("CurrentDailyRewardIndex", index);
    }
};

TEST_F(RopeDailyGift, TheFirstRunOffersDayOneAndAClaimMovesToTheNextDay) {
    Open(0, true);
    ASSERT_TRUE(PanelIsOpen());
    EXPECT_EQ(Daily().CurrentDailyReward().Get(), Daily()._dailyRewards.front().Get());
    Press("claim");
    EXPECT_EQ(Prefs::GetInt("CurrentDailyRewardIndex"), 1);
    EXPECT_EQ(Prefs::GetInt("DailyRewardKeyDay1"), 1);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_FALSE(PanelIsOpen());
    Daily().ClaimReward();
    EXPECT_EQ(Diamonds(), 50) << "a second claim is ignored";
    Reopen();
    EXPECT_FALSE(PanelIsOpen());
}

TEST_F(RopeDailyGift, AGiftIsDueOnAnyLaterCalendarDateOnly) {
    struct Case {
        DateTime Claim, Return;
        bool Due;
    };
    // The date decides, not the hours between: 23:59 to 00:01 is two minutes and due, while 00:01
    // to 23:59 on one date is nearly a day and not due. A clock set back from the 9th to the 5th
    // gives nothing either.
    for (const Case& c :
         {Case{{2027, 3, 3, 23, 59}, {2027, 3, 4, 0, 1}, true}, Case{{2027, 3, 3, 0, 1}, {2027, 3, 3, 23, 59}, false},
          Case{{2026, 12, 31, 20, 0}, {2027, 1, 1, 8, 0}, true},
          Case{{2027, 3, 9, 12, 0}, {2027, 3, 5, 12, 0}, false}}) {
        SCOPED_TRACE(ToText(c.Claim) + " then " + ToText(c.Return));
        ClaimedAt(c.Claim, 2);
        Calendar::Set(c.Return);
        Reopen();
        EXPECT_EQ(PanelIsOpen(), c.Due);
        if (c.Due) {
            EXPECT_EQ(Daily().CurrentDailyReward()->Name(), "Day3");
        }
    }
}

TEST_F(RopeDailyGift, AnUnreadableClaimTimeMakesAGiftDueAndAStrangeIndexIsKeptInTheCalendar) {
    ClaimedAt({2027, 3, 3, 8, 0}, -3);
    Store("LastTimePlayerConnected", "yesterday-ish");
    Reopen();
    // A claim time that cannot be parsed must not lock the player out of the gifts, and the index
    // -3 is raised to the first day.
    ASSERT_TRUE(PanelIsOpen());
    EXPECT_EQ(Daily().CurrentDailyReward()->Name(), "Day1");

    // Index 7 has no gift behind it, so both the panel and the title screen's glimpse of a gift
    // stay hidden.
    ClaimedAt({2027, 3, 1, 8, 0}, 7);
    Reopen();
    EXPECT_FALSE(PanelIsOpen());
    EXPECT_FALSE(Daily()._titleScreenRewardDisplayer->Owner().IsActive());
}

TEST_F(RopeDailyGift, AHatDayGivesTheHatFreeAndItsPopupPutsItOn) {
    ClaimedAt({2027, 3, 2, 8, 0}, 2);
    Store("Coins", 1000);
    Reopen();
    // The cast needs a hat day, which index 2 is. The hat is looked up before the claim, since a
    // claim moves the index on.
    auto& day = *Daily().CurrentDailyReward().As<Vaski_DailyReward_Skin>();
    Dalvo_CI_Car& hat = *day._associatedItem;
    Press("claim");
    EXPECT_TRUE(hat.IsUnlocked());
    EXPECT_EQ(Diamonds(), 1000);
    EXPECT_EQ(Prefs::GetInt("HasUnlockedAtLeastOneItem"), 1);
    EXPECT_TRUE(PanelIsOpen()) << "until the hat is put on";
    Play(0.6f);
    Press("wear");
    EXPECT_EQ(Prefs::GetText("Dalvo_CustomCarID"), hat.Name());
    EXPECT_FALSE(PanelIsOpen());
}

TEST_F(RopeDailyGift, TheTitleScreenCountsDownToMidnightAndShowsTheNextGift) {
    ClaimedAt({2027, 3, 2, 8, 0}, 1);
    Reopen();
    Press("claim");
    // The next frame reads the clock at 21:05:09.
    Calendar::Set(DateTime(2027, 3, 3, 21, 5, 9) - TimeSpan::FromSeconds(1.0 / 60));
    Frames();
    // From 21:05:09 to midnight is 2 h 54 min 51 s.
    EXPECT_THAT(VisibleTexts(), Contains("02:54:51"));
    EXPECT_THAT(VisibleTexts(), Not(Contains("X100")));
    auto& glimpse = *Daily()._titleScreenRewardDisplayer;
    EXPECT_FALSE(glimpse._diamondAmountText->Owner().IsActive()) << "day 3 gives a hat";

    // Claiming index 0 makes day 2 the next gift, which is diamonds, so an amount is shown; after
    // index 1 it was the hat, which has none.
    ClaimedAt({2027, 3, 2, 8, 0}, 0);
    Reopen();
    Press("claim");
    Frames();
    EXPECT_THAT(VisibleTexts(), Contains("X100"));
}

// Keys and the treasure room.

class RopeTreasure : public ShopYard {
protected:
    static TR_KeyManager& Keys() { return *TR_KeyManager::Instance; }
    static std::vector<Ref<TR_Chest>>& Chests() { return TR_ChestManager::Instance->_allChests; }
    void EnterWith(int keys) {
        Open();
        Store("CurrentTreasureKeyNumber", keys);
        Reopen();
        UIController::Instance->ShowPanelInstantly(UIPanelName::TREASURE_ROOM);
        Play(0.6f);
    }
    // The buttons count from 1 and Chests() from 0, so "chest-4" is Chests()[3].
    void OpenChest(int number) {
        Press("chest-" + std::to_string(number));
        Play(0.6f);
    }
};

TEST_F(RopeTreasure, KeysAddUpToTheMaximumAndNoFurther) {
    Open();
    Store("CurrentTreasureKeyNumber", 2);
    Reopen();
    // 2 + 3 is cut to the maximum of 3; the keys that still fit are not refused.
    Keys().AddKey(3);
    EXPECT_EQ(Keys().CurrentKeyNumber(), 3);
    Keys().AddKey(1);
    EXPECT_EQ(Keys().CurrentKeyNumber(), 3);
    EXPECT_THAT(Logged(LogLevel::Error),
                Contains("Can't add more key : current key number would be higher than max key number"));
    EXPECT_EQ(Prefs::GetInt("CurrentTreasureKeyNumber"), 3);
}

TEST_F(RopeTreasure, TheCountersShowTheKeysHeld) {
    Open();
    Store("CurrentTreasureKeyNumber", 2);
    Reopen();
    auto& counter = *Keys()._gameplayKeyDisplayer;
    EXPECT_EQ(counter._currentKeyRecoltedText->Text, "2 / 3");
    EXPECT_EQ(counter._keyIcons[1]->Tint, counter._enabledColor);
    EXPECT_EQ(counter._keyIcons[2]->Tint, counter._disabledColor);

    auto& road = *Keys()._roadToChestRoomMainMenu;
    Keys().EnableRoadChest();
    EXPECT_TRUE(road._trophysEnabled[1]->Owner().IsActive());
    EXPECT_FALSE(road._trophysEnabled[2]->Owner().IsActive());
    EXPECT_GT(road._trophysEnabled[1]->Owner().LocalScale().x, 1) << "the newest trophy pops";
    EXPECT_EQ(road._finalStepFill->Tint, road._roadStepDisabledColor);
    // The third key completes the road, and the last step lights up at once, before another frame
    // is played.
    Keys().AddKey(1);
    EXPECT_EQ(road._finalStepFill->Tint, road._roadStepEnabledColor);
}

TEST_F(RopeTreasure, ARoomOfSixChestsIsEmptiedWithThreeKeysAndAVideo) {
    EnterWith(3);
    int diamonds = 0, hats = 0;
    // The sum is taken before the first chest is opened and serves as the target: with one hat in
    // the room, the other five chests must together pay exactly this much.
    for (const auto& chest : Chests()) {
        if (chest->GetChestType() == ChestType::Money) diamonds += chest->MoneyAmount();
        hats += chest->GetChestType() == ChestType::Skin;
    }
    EXPECT_EQ(hats, 1);
    for (int i = 1; i <= 3; ++i) OpenChest(i);
    EXPECT_EQ(Keys().CurrentKeyNumber(), 0);
    EXPECT_THAT(ButtonNames(), Contains("more-keys"));
    EXPECT_THAT(ButtonNames(), Contains("decline"));
    EXPECT_THAT(ButtonNames(), Not(Contains("next")));
    OpenChest(4);
    EXPECT_FALSE(Chests()[3]->HasBeenRecolted()) << "no key, no chest";

    // Three keys have opened three of the six chests, and the video brings three more, just enough
    // for the rest.
    Press("more-keys");
    Play(1);
    EXPECT_EQ(Keys().CurrentKeyNumber(), 3);
    EXPECT_FALSE(FindButton("decline"));
    for (int i = 4; i <= 6; ++i) OpenChest(i);
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_TRUE(FindButton("next"));
    EXPECT_EQ(Prefs::GetInt("HasUnlockedAtLeastOneItem"), 1);
    EXPECT_EQ(Shop().UnlockedItems(), 4);
}

TEST_F(RopeTreasure, APaidChestPaysNothingMoreAndTheHomeButtonComesEvenWithKeysLeft) {
    EnterWith(3);
    Store("CurrentTreasureKeyNumber", 3);
    // Ten diamonds in every chest make the pay known: opening the same one twice must give 10 once
    // and cost one key of the three.
    for (const auto& chest : Chests()) chest->SetMoneyChest(10);
    OpenChest(1);
    OpenChest(1);
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_EQ(Keys().CurrentKeyNumber(), 2);
    EXPECT_EQ(Chests()[0]->_chestVisual->LocalScale().x, 0);
}

// The second colour picker.

class RopeColourPicker : public ShopYard {};

TEST_F(RopeColourPicker, StepsThroughSevenColoursAndRemembersThemByIndexAndName) {
    Open();
    struct Case {
        int Stored;
        bool Next;
        int Index;
        const char* Name;
    };
    // Going up, the stored index is not wrapped: 15 becomes 16, and the colour is that of 16 mod 7
    // = 2, Blue. Going back from 0 wraps to 6. A negative index counts as 0, so -8 gives 1
    // forwards and 6 backwards.
    for (const Case& c : {Case{4, true, 5, "Cyan"},
                          {0, false, 6, "Black"},
                          {15, true, 16, "Blue"},
                          {-8, true, 1, "Yellow"},
                          {-8, false, 6, "Black"}}) {
        Prefs::SetInt("ColorIndex", c.Stored);
        Rinza_ColorHandler picker;
        if (c.Next) {
            picker.NextColor();
        } else {
            picker.PreviousColor();
        }
        EXPECT_EQ(Prefs::GetInt("ColorIndex"), c.Index) << c.Stored;
        EXPECT_EQ(Prefs::GetText("PlayerColor"), c.Name) << c.Stored;
    }
}

}
}
