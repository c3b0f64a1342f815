/*
 * Covers the card that advertises other games and the key that clears the screen for recording.
 * The card is checked through its visible title, the link it opens and the event it reports, with
 * reloads in between. The recording mode is checked by looking at what remains visible and
 * pressable after one key.
 */
#include "framework/flow/level_manager.h"
#include "kit/widgets/widgets.h"
#include "services/promotion/capture_mode.h"
#include "services/screens/cross_promo_card.h"
#include "services/setup.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CrossPromotion : public PlayTest {
protected:
    void Open() {
        Launch([this] { m_Promo = CrossPromoCard(kit::SafeArea(kit::Interface()), {}); });
    }

    Ref<CrossPromoManager> m_Promo;
};

TEST_F(CrossPromotion, GamesTakeTurnsAcrossLoadsAndClicks) {
    // The links are listed in another order than the titles are expected in, so the turn does not
    // follow the configuration.
    Configure(R"({"links": {"games": {"upgrade-desk": "https://example.org/desk",
                                      "hoop-tower": "https://example.org/tower",
                                      "cut-and-dunk": "https://example.org/cut"}}})");
    Open();
    // Three reloads use up all three titles, so the click below meets the first one again and
    // moves on to the second.
    for (const char* title : {"Hoop Tower", "Cut and Dunk", "Upgrade Desk"}) {
        EXPECT_THAT(VisibleTexts(), ElementsAre(title));
        ReloadScene();
        Frames(2);
    }
    Press("cross-promo");
    EXPECT_THAT(EventNames("link"), ElementsAre("https://example.org/tower"));
    EXPECT_THAT(EventNames("analytics", "design"), ElementsAre("CrossPromo:Clicked:Hoop Tower"));
    EXPECT_THAT(VisibleTexts(), ElementsAre("Cut and Dunk"));
}

TEST_F(CrossPromotion, WithoutALinkTheCardIsHiddenAndHarmless) {
    Open();
    EXPECT_THAT(ButtonNames(), IsEmpty());
    // With no button to press, the methods are called directly; neither may open a link.
    m_Promo->DisplayNextGame();
    m_Promo->Action();
    EXPECT_THAT(Events("link"), IsEmpty());
}

using CaptureMode = PlayTest;

TEST_F(CaptureMode, TheKeyHidesAllButTheTouchZoneAndForcesTheTheme) {
    Launch([] {
        UIController& ui = kit::Interface();
        kit::TouchSurface(ui, "Control").Add<Button>();
        kit::PrimaryButton(ui, "play", "PLAY");
        NewObject("Levels").Add<LevelManager>();
        UAManager& capture = AddCaptureMode();
        capture.framesImages = {NewObject("Frame")};
        capture.overridingLevelTheme = NewObject("Theme").Add<LevelTheme>();
    });
    // The frame is already out of sight before the key is pressed.
    EXPECT_FALSE(FindByName("Frame"));
    EXPECT_THAT(VisibleTexts(), ElementsAre("PLAY"));

    TapKey(Key::H);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_THAT(ButtonNames(), ElementsAre("Control"));
    EXPECT_EQ(LevelManager::Instance->CurrentTheme, FindInScene<LevelTheme>());
}

}
}
