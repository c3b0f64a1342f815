/*
 * Plays rewarded clips with the local ad service and compares the events it raises, and their
 * order, with what each configured mode should give. The fixture starts a scene with one button,
 * subscribes to the service's events, then loads and shows a clip; the tests move time on and look
 * at the recorded names and the buttons within reach. The names from six events go into one list,
 * so their order across events is kept. The last test looks for keys in the journal instead.
 */
#include "engine/platform/ads.h"

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/analytics.h"
#include "engine/platform/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/queries.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;
using Heard = std::vector<std::string>;

const std::string kUnit = "unit";

class LocalAds : public EngineTest {
protected:
    /// Starts a scene with one button, loads a video and asks for it to be shown.
    void RequestVideo(std::string_view mode) {
        // The doubled braces are the formatter's escapes: "none" gives {"ads": {"mode": "none",
        // "clip_seconds": 2}}.
        const auto settings = Settings::Parse(fmt::format(R"({{"ads": {{"mode": "{}", "clip_seconds": 2}}}})", mode));
        Start([] { AddImage(NewOverlayCanvas("game", 100), "play", Vector2(400)).Owner().Add<Button>(); },
              {.Settings = *settings});
        Listen();
        Ads().LoadRewarded(kUnit);
        EXPECT_THAT(m_Heard, IsEmpty()) << "nothing is raised inside a call";
        Frames();
        // With "none" and "fail-load" nothing becomes ready, so there is nothing to show. A clip
        // that was asked for is used up at once, so the check below holds either way.
        if (Ads().IsRewardedReady(kUnit)) Ads().ShowRewarded(kUnit);
        EXPECT_FALSE(Ads().IsRewardedReady(kUnit));
    }

    static std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (const auto& button : ReachableButtons()) names.push_back(button.Name);
        return names;
    }

    Heard m_Heard;

private:
    void Listen() {
        m_Heard.clear();
        Object& ear = NewObject("ear");
        // The subscriptions have to outlive ReloadScene(), or the events after a reload would go
        // unheard.
        KeepAcrossLoads(ear);
        const auto note = [this](const char* what) { return [this, what] { m_Heard.push_back(what); }; };
        Ads().OnLoaded.Add(ear, note("loaded"));
        Ads().OnLoadFailed.Add(ear, note("load failed"));
        Ads().OnDisplayed.Add(ear, note("displayed"));
        Ads().OnDisplayFailed.Add(ear, note("display failed"));
        Ads().OnRewarded.Add(ear, note("rewarded"));
        Ads().OnHidden.Add(ear, note("hidden"));
    }
};

TEST_F(LocalAds, EachModeEndsWithTheGameInReach) {
    const std::pair<const char*, Heard> cases[]{
        {"house", {"loaded", "displayed", "rewarded", "hidden"}}, {"none", {}},
        {"close-early", {"loaded", "displayed", "hidden"}},       {"fail-load", {"load failed"}},
        {"fail-display", {"loaded", "display failed"}},
    };
    for (const auto& [mode, expected] : cases) {
        RequestVideo(mode);
        Play(2.2f);
        EXPECT_EQ(m_Heard, expected) << mode;
        EXPECT_THAT(Buttons(), ElementsAre("play")) << mode;
    }
}

TEST_F(LocalAds, TheClipTakesAllInputAndOutlastsAPauseAndAReload) {
    RequestVideo("house");
    // The clip must count down while game time stands still. After 0.5 of its 2 seconds, 1.5 are
    // left and the label rounds up to "2"; after 1.5 it says "1", and the last 0.6 passes the end.
    Time::SetScale(0);
    Play(0.5f);
    EXPECT_THAT(VisibleLabelTexts(), Contains("2"));
    ReloadScene();
    Play(1);
    InputFeed::KeyDown(recess::Key::Space);
    Frames();
    EXPECT_FALSE(Input::KeyHeld(recess::Key::Space));
    EXPECT_THAT(Buttons(), ElementsAre("close"));
    EXPECT_THAT(VisibleLabelTexts(), Contains("1"));
    EXPECT_THAT(m_Heard, Not(Contains("rewarded")));
    Play(0.6f);
    EXPECT_THAT(m_Heard, Contains("rewarded"));
}

TEST_F(LocalAds, ClosingTheClipGivesNoReward) {
    RequestVideo("house");
    Play(1);
    const Vector2 close = ReachableButtons().at(0).Position;
    InputFeed::PointerDown(close);
    InputFeed::PointerUp(close);
    // Waiting well past the 2 seconds would bring out a reward that was merely late.
    Play(3);
    EXPECT_THAT(m_Heard, ElementsAre("loaded", "displayed", "hidden"));
}

TEST_F(LocalAds, KeysAreNeverRecorded) {
    Start();
    const std::string adKey = Settings::Text("ads.key"), developerKey = Settings::Text("attribution.developer_key");
    ASSERT_THAT(adKey, SizeIs(86));
    ASSERT_THAT(developerKey, SizeIs(22));
    Ads().Initialize(adKey);
    Attribution().SetDeveloperKey(developerKey);
    Attribution().Launch(developerKey, "receiver");
    Frames();

    std::string recorded;
    for (const auto& event : Journal::Events())
        recorded += PrintToString(std::tie(event.Name, event.Value, event.Values));
    for (const auto& line : Journal::Lines()) recorded += line.Text;
    // Finding "receiver" shows that the launch was recorded, without which the absence of the keys
    // would mean little.
    EXPECT_THAT(recorded, AllOf(HasSubstr("receiver"), Not(HasSubstr(adKey)), Not(HasSubstr(developerKey))));
}

}
}
