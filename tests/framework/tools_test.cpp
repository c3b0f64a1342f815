/*
 * Checks the number formatter, the shuffle and the developer tools: overlay, key editor,
 * screenshot maker and test collider. The formatter needs no scene, while the others launch one
 * first and are judged by what they leave behind, such as stored keys, logged lines or a capture
 * request.
 */
#include "engine/physics/collider.h"
#include "engine/render/capture.h"
#include "framework/debug/debug_tools.h"
#include "framework/util/extensions.h"
#include "framework/util/value_convertor.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

class Tools : public FrameworkTest {};

TEST_F(Tools, LargeNumbersGetTheirSuffixBeforeRounding) {
    // 999,950 is below a million, so it is divided by 1,000 and only then rounded from 999.95 to
    // 1000.0K. A value of 2.5e15 and a negative one are written out in full.
    for (const auto& [value, text] : {std::pair{999.4, "999"},
                                      {1000, "1.0K"},
                                      {999'950, "1000.0K"},
                                      {1.5e6, "1.5M"},
                                      {1e9, "1.0B"},
                                      {25.55e12, "25.6T"},
                                      {2.5e15, "2500000000000000"},
                                      {-5000, "-5000"}}) {
        EXPECT_EQ(ValueConvertor::ConvertDoubleToString(value), text);
    }
}

TEST_F(Tools, AShuffleReachesEveryOrderAndDrawsNothingForOneElement) {
    LaunchEmpty();
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        IListExtensions::Shuffle(letters);
        orders.insert(letters);
    }
    // A set is sorted, so the six orders can be listed alphabetically. With an even shuffle, 100
    // tries miss one of them less than once in a million runs.
    EXPECT_THAT(orders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));

    const auto state = Random().State();
    std::vector one{1};
    IListExtensions::Shuffle(one);
    // An unchanged state means that shuffling a single element does not shift later random draws.
    EXPECT_EQ(Random().State(), state);
}

TEST_F(Tools, TheOverlayIsForDevelopersOnly) {
    Launch(AddDeveloperOverlay);
    EXPECT_FALSE(FindInScene<DEBUG_FPSWidget>());
    Configure(R"({"developer": true})");
    // The setting is made before this second launch, since the overlay is decided on while the
    // scene is built.
    Launch(AddDeveloperOverlay);
    EXPECT_THAT(FindInScene<DEBUG_FPSWidget>()->Text(), testing::MatchesRegex(R"([0-9]+\.[0-9] ms \([0-9]+ fps\))"));
}

TEST_F(Tools, TheKeyEditorStoresByTypeAndNeedsAKey) {
    LaunchEmpty();
    auto& editor = Make<DEBUG_StoredKeys>();
    editor.ValueInt = 7;
    editor.ValueFloat = 2.5f;
    editor.SetValue();
    EXPECT_FALSE(Prefs::Has(""));
    editor.Key = "k";
    editor.SetValue();
    // The type has not been set yet, so the whole number is the one stored although both values
    // are filled in. The later float write adds no line to the log.
    EXPECT_EQ(Prefs::GetInt("k"), 7);
    editor.type = DEBUG_StoredKeys::typeValue::Float;
    editor.SetValue();
    EXPECT_EQ(Prefs::GetFloat("k"), 2.5f);
    editor.DeleteAll();
    EXPECT_FALSE(Prefs::Has("k"));
    EXPECT_THAT(Errors(), ElementsAre("Forgot to set the Key", "Setting Key : k with value : 7", "All Delete"));
}

TEST_F(Tools, ScreenshotsAreNamedByNumberMinuteAndSecond) {
    LaunchEmpty();
    Calendar::Set({2027, 1, 1, 10, 7, 5});
    auto& maker = Make<DEBUG_ScreenshotMaker>();
    maker.screenshotName = "menu";
    for (int shot = 0; shot < 3; ++shot) maker.TakeScreenshot();
    // The digits are the shot number counted from zero, the minute and the second, without
    // padding: third shot 2, minute 7, second 5.
    EXPECT_EQ(TakeCaptureRequest().value().File.filename(), "Screenshot_menu_275.png");
}

TEST_F(Tools, TheTestColliderSwitchesOffWhatLandsOnIt) {
    LaunchEmpty();
    Make<BoxCollider>().Owner().Add<DEBUG_PhysicsTest>();
    Object& ball = NewObject("Ball").SetPosition(kUp * 2.f);
    ball.Add<SphereCollider>();
    ball.Add<Body>();
    Play(1);
    EXPECT_FALSE(ball.IsActive());
}

}
}
