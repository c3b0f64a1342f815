/*
 * Plays an idle shop through buying, leaving and coming back, and checks that money is paid the
 * right number of times. Absence is made by moving the calendar on and then relaunching or
 * restoring focus, which makes the game work out its offline earnings. Those are collected plainly
 * or raised by watching an ad, and the ad mode is set by configuration before launch. Cash is read
 * from the stored preferences, so the checks cover what is saved and not only what is shown.
 */
#include <fmt/format.h>

#include <climits>
#include <regex>

#include "engine/render/camera.h"
#include "framework/settings/sound_manager.h"
#include "tests/support/play_test.h"

namespace recess::idle {
namespace {

using testing::Contains;
using testing::ElementsAre;

class UpgradeDesk : public PlayTest {
protected:
    void Open() { Launch("upgrade-desk"); }
    // Moves the clock on without playing any frames, so hours pass for the game at once.
    static void StayAway(double hours) { Calendar::Set(Calendar::Now() + TimeSpan::FromHours(hours)); }
    /// Leaves 1080 to collect, before the doubling.
    void ReturnToAFullTill() {
        // Offline level 2 earns 540 a level, so 1080. The game is opened once before the absence
        // so that there is a visit to count from. Five hours pay no more per level than the three
        // in the first test, so the till is full.
        ForgetProgress();
        Store("Key_Offline", 2);
        Open();
        StayAway(5);
        Relaunch();
    }
    static int Cash() { return Prefs::GetInt("Key_CurrentCash"); }
};

TEST_F(UpgradeDesk, ANewPlayerBuysUpgradesComesBackLaterAndCollects) {
    Configure(R"({"ads": {"mode": "none"}})");
    Open();
    EXPECT_FALSE(FindByName("Awning"));
    Autoplay(Goal::Play, 90);
    for (const char* key : {"Key_Lemonade", "Key_Customers", "Key_Offline"}) EXPECT_GT(Prefs::GetInt(key), 0) << key;
    for (const char* piece : {"Awning", "CafeTable", "VendingMachine"}) EXPECT_TRUE(FindByName(piece)) << piece;
    EXPECT_FALSE(Prefs::Has("LM_CurrentLevel")) << "other games share that level";
    // A rate that stays at nothing after all that buying tells the player nothing.
    int rates = 0;
    for (const std::string& text : VisibleTexts()) {
        std::smatch rate;
        // Matches rates such as +$12/s or +$3/min and captures the digits. Other texts are passed
        // over.
        if (!std::regex_search(text, rate, std::regex(R"(\+\$([0-9]+)/(s|min))"))) continue;
        ++rates;
        EXPECT_GT(std::stoi(rate[1]), 0) << text;
    }
    // Guards the loop above, which would check nothing if no rate were on screen.
    EXPECT_GT(rates, 0);

    StayAway(3);
    Relaunch();
    EXPECT_TRUE(FindByName("Awning"));
    EXPECT_THAT(ShownPanels(), Contains("OFFLINE_REWARD"));
    // Worked out before collecting, as the cash changes then. The 2 is the doubling that a plain
    // collect gives.
    const int expected = Cash() + 2 * 540 * Prefs::GetInt("Key_Offline");
    Press("collect");
    Frames();
    EXPECT_EQ(Cash(), expected);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
}

TEST_F(UpgradeDesk, OnlyAWaitingCustomerPays) {
    Open();
    Press("play");
    Play(0.3f);
    for (int i = 0; i < 5; ++i) Tap();
    // Five quick taps earn 4 in all, the price of one customer. A second later the next one is
    // waiting and pays 4 more.
    EXPECT_EQ(Cash(), 4);
    Play(1);
    Tap();
    EXPECT_EQ(Cash(), 8);
}

TEST_F(UpgradeDesk, OfflineEarningsArePaidOnceInEveryAdMode) {
    for (const std::string_view mode : {"house", "close-early", "fail-display", "fail-load", "none"}) {
        SCOPED_TRACE(mode);
        Configure(fmt::format(R"({{"ads": {{"mode": "{}"}}}})", mode));
        ReturnToAFullTill();
        Play(1);
        // The button is not there in every mode, so it is pressed only if found.
        if (FindButton("triple")) Press("triple");
        Play(4);
        if (mode != "house") Press("collect");
        Play(1);
        // A finished ad pays 8 * 1080 = 8640. Where it fails, closes early or is missing, the
        // offer must survive so that collect still pays 2 * 1080 = 2160.
        EXPECT_EQ(Cash(), (mode == "house" ? 8 : 2) * 1080);
        EXPECT_THAT(ButtonNames(), Contains("play"));
        // However the ad ended, the camera must draw again and the ambient sound must play.
        EXPECT_NE(Camera::Main()->CullingMask, kNoLayers);
        EXPECT_FALSE(SoundManager::Instance->AmbiantSound->IsPaused());
    }
}

TEST_F(UpgradeDesk, EarningsAreOfferedAgainOnReturnAndDuringPlay) {
    ReturnToAFullTill();
    Press("triple");
    Press("play", 5);

    m_Runtime->SetFocus(false);
    StayAway(5);
    m_Runtime->SetFocus(true);
    Press("triple");
    Play(4);
    // Two boosted payments of 8 * 1080 each, the second earned by losing focus and returning
    // without a relaunch.
    EXPECT_EQ(Cash(), 16 * 1080);

    StayAway(5);
    Frames();
    // Time passing during play must not interrupt it with a panel. The earnings wait behind a
    // button, and collecting them adds 2 * 1080.
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
    Press("earnings");
    Press("collect");
    EXPECT_EQ(Cash(), 18 * 1080);
}

TEST_F(UpgradeDesk, ARefusedUpgradeOffersCashForAVideo) {
    Open();
    Press("play");
    Press("upgrade-lemonade");
    Press("close");
    // The first refusal is closed without taking anything, to show that the offer comes back on
    // the next one.
    Press("upgrade-lemonade");
    Press("offer-cash");
    Play(4);
    EXPECT_EQ(Cash(), 40);
    Press("upgrade-lemonade");
    // The video's 40 pays for the upgrade, which costs 20.
    EXPECT_EQ(Cash(), 20);
    EXPECT_THAT(ShownPanels(), ElementsAre("GAMEPLAY"));
}

TEST_F(UpgradeDesk, PlaysOnWithAnyStoredValues) {
    // Both ends of the integer range can overflow in sums, and text sits where a number is
    // expected. The game must still reach play and stand up to random input.
    for (const PrefValue& value : {PrefValue(INT_MIN), PrefValue(INT_MAX), PrefValue("rubbish")}) {
        for (const char* key : {"Key_CurrentCash", "Key_Lemonade", "Key_Customers", "Key_Offline", "LM_CurrentLevel",
                                "Offline_LastChangeTime", "CurrentGameNumber", "MM_rewardedTotalCount"}) {
            Store(key, value);
        }
        Open();
        Autoplay(Goal::Play, 5);
        EXPECT_THAT(ShownPanels(), Contains("GAMEPLAY"));
        Monkey(20);
    }
}

}
}
