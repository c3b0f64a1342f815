/*
 * Drives a small probe program on a real display and judges it by what it stores on disk, the
 * colors it shows, its output and its exit status. The usual order is launch, act with mouse or
 * keys, then poll, because the program answers in its own time. The data folder lasts for a whole
 * test, so stored values carry over from one launch to the next.
 */
#include <sstream>
#include <thread>

#include "tests/app/window_test.h"

namespace recess {
namespace {

using testing::MatchesRegex;

constexpr Vector2 kButton{900, 300};
constexpr Vector2 kField{300, 900};
constexpr Color kButtonColor{1, 0, 0};

class RealWindow : public WindowTest {
protected:
    bool Becomes(const std::string& key, int value) {
        return Eventually([&] { return Stored<int>(key) == value; });
    }
    bool Becomes(const std::string& key, const std::string& value) {
        return Eventually([&] { return Stored<std::string>(key) == value; });
    }
};

TEST_F(RealWindow, AClickLandsWhereTheButtonIsSeenWhateverTheWindowsShape) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    int clicks = 0;
    // Exactly 9:16, taller, and wide enough for bars.
    for (auto [size, height] : {std::pair{glm::ivec2(270, 480), 1920}, {{300, 700}, 2520}, {{700, 400}, 1920}}) {
        Resize(size);
        // The tall window shows 1080 * 700 / 300 = 2520; the wide one keeps 1920 and gets its bars
        // at the sides.
        ASSERT_TRUE(Becomes("height", height));
        EXPECT_TRUE(Eventually([&] { return ColorAt(kButton + 45.f) == kButtonColor; })) << size.x;
        EXPECT_NE(ColorAt(kButton + 75.f), kButtonColor);
        // This point is off the button, so the click must not count. Becomes might catch the right
        // number in passing, but the total checked after Quit would then be too high.
        Click(kButton + 75.f);
        Click(kButton + 45.f);
        EXPECT_TRUE(Becomes("clicks", ++clicks)) << size.x;
    }
    // The window is still 700 by 400, where the screen is only 225 wide: both points lie about 42
    // pixels outside it.
    EXPECT_EQ(ColorAt({-200, 300}), ColorAt({1280, 1500})) << "the bars";
    EXPECT_EQ(Quit(), 0);
    EXPECT_EQ(Stored<int>("clicks"), clicks);
    EXPECT_EQ(Stored<int>("quit"), 1);
}

TEST_F(RealWindow, PassesOnDragsKeysAndTypedText) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    // At 270 by 480 a window pixel is 4 screen pixels, so 800 and 1600 fall on whole pixels and
    // can be compared exactly.
    Drag({200, 1400}, {800, 1600});
    EXPECT_TRUE(Becomes("x", 800) && Becomes("y", 1600) && Becomes("held", 0));
    EXPECT_TRUE(Becomes("flicked", 1));

    std::string expected;
    for (auto [typed, name] :
         {std::pair{"Escape", "Escape"}, {"space", "Space"}, {"Left", "Left"}, {"l", "L"}, {"7", "7"}}) {
        Xdotool({"key", typed});
        // The probe stores all keys so far, so the whole history is compared: "Escape Space "
        // after the second round.
        ASSERT_TRUE(Becomes("keys", expected += name + std::string(" "))) << typed;
    }

    Click(kField);
    ASSERT_TRUE(Becomes("editing", 1));
    Xdotool({"type", "Lily"});
    Xdotool({"key", "BackSpace"});
    EXPECT_TRUE(Becomes("typed", "Lil"));
    // What was typed into the field must not show up as game keys too.
    EXPECT_EQ(Stored<std::string>("keys"), expected);
}

TEST_F(RealWindow, RestsWhileHiddenAndLetsGoOfThePointer) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    MoveTo({540, 1400});
    Xdotool({"mousedown", "1"});
    ASSERT_TRUE(Becomes("held", 1));

    Xdotool({"windowunmap", "--sync", "%1"});
    ASSERT_TRUE(Becomes("focus", "lost")) << "saved although no frame follows";
    int frame = 0;
    // A last frame may still be stored after the hiding, so this tries again until half a second
    // passes with no new frame and less than 0.02 s of processor time, 4% of one core.
    EXPECT_TRUE(Eventually([&] {
        frame = Stored<int>("frame");
        const double used = m_Game->ProcessorSeconds();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return Stored<int>("frame") == frame && m_Game->ProcessorSeconds() - used < 0.02;
    }));

    Xdotool({"windowmap", "--sync", "%1"});
    EXPECT_TRUE(Eventually([&] { return Stored<int>("frame") > frame; }));
    // No mouseup is sent in this test, so the program has to let go by itself.
    EXPECT_TRUE(Becomes("held", 0));
}

TEST_F(RealWindow, SavesTheScreenAtTheSizeAskedForAndGoesOnAtItsOwn) {
    // Here the scale is 400 / 1920 and the screen takes 225 by 400 of the window. The capture
    // doubles that to 450 by 800, which is 0x01c2 by 0x0320 in the file's header.
    ASSERT_NO_FATAL_FAILURE(LaunchProbe({500, 400}));
    Xdotool({"key", "p"});
    Click(kButton);
    ASSERT_TRUE(Becomes("clicks", 1));
    ASSERT_TRUE(Eventually([&] { return Files::Exists(DataFolder() / "capture.png"); }));
    EXPECT_EQ(ColorAt(kButton), kButtonColor);
    Quit();
    // The header holds 450 by 800: twice the screen, without the bars.
    EXPECT_EQ(Files::Read(DataFolder() / "capture.png")->substr(16, 8), std::string("\0\0\x01\xc2\0\0\x03\x20", 8));
}

TEST_F(RealWindow, TellsThePlayerOfADamagedStore) {
    constexpr Vector2 kOnBanner{60, 1840};
    const auto showsBanner = [&] { return ColorAt(kOnBanner).r > ColorAt(kOnBanner).b; };
    ASSERT_FALSE(Files::Write(DataFolder() / PrefStore::kFileName, std::string(5000, 'x')));
    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    EXPECT_TRUE(Eventually(showsBanner));

    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    EXPECT_FALSE(showsBanner());
}

TEST_F(RealWindow, SaysPlainlyWhenThereIsNoDisplayOrNoGraphics) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"env", "DISPLAY="}, "no display"},
        // Nor does a system library warn first that it has no runtime folder to look for a server in.
        {{"env", "-u", "XDG_RUNTIME_DIR", "-u", "WAYLAND_DISPLAY", "DISPLAY="}, "no display"},
        {{"env", "SDL_VIDEODRIVER=offscreen"}, "no display"},
        {{"env", "MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3.0"},
    };
    for (auto [command, complaint] : cases) {
        const std::string name = testing::PrintToString(command);
        command.insert(command.end(), {BuildFolder() / "tests/window_probe", "probe", "--data-dir", DataFolder()});
        // OnDisplay puts its own env in front, so the env of the case runs second and its DISPLAY
        // wins.
        Process game(OnDisplay(command), m_Folder.Path() / "game.txt");
        EXPECT_EQ(game.Wait(), 1) << name;
        // The pattern has to match the whole output, so a second line from anyone fails the test.
        EXPECT_THAT(game.Output(), MatchesRegex(fmt::format("recess: [^\n]*{}[^\n]*\n", complaint))) << name;
        EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
    }
}

// As a window manager may do, and as `xdotool windowclose` does: every later request on the window fails.
TEST_F(RealWindow, EndsAsFromItsCloseButtonWhenAnotherProgramDestroysTheWindow) {
    // The window goes at another moment of the game's frame each time.
    for (int attempt = 0; attempt < 4; ++attempt) {
        PrefStore(DataFolder()).Set("quit", 0);
        ASSERT_NO_FATAL_FAILURE(LaunchProbe());
        Click(kButton + 45.f);
        // The count is kept across launches: the third attempt, with attempt at 2, expects 3.
        ASSERT_TRUE(Becomes("clicks", attempt + 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * attempt));
        Xdotool({"windowclose", "%1"});
        // Wait sends no signal, unlike Quit, so the program must end because its window is gone.
        EXPECT_EQ(m_Game->Wait(), 0) << m_Game->Output();
        EXPECT_EQ(Stored<int>("quit"), 1);
        std::istringstream lines(m_Game->Output());
        for (std::string line; std::getline(lines, line);) {
            EXPECT_THAT(line, MatchesRegex(R"(20[0-9-]+ [0-9:.]+ (debug|info|warning|error): .*)"));
        }
    }
}

TEST_F(RealWindow, SaysNothingButItsOwnLogOnStandardErrorWithOrWithoutSound) {
    ASSERT_NO_FATAL_FAILURE(LaunchProbe());
    EXPECT_EQ(Quit(), 0);
    // The window is launched with its log echoed: a line of its own starts with the date.
    std::istringstream lines(m_Game->Output());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_THAT(line, MatchesRegex(R"(20[0-9-]+ [0-9:.]+ (debug|info|warning|error): .*)"));
    }
}

}
}
