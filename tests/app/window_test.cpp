/*
 * Gives each test an X server of its own, which keeps its picture in a file, and runs the game
 * there. Input goes out through short xdotool processes, and pixels are read back from the
 * server's file. SetUp has to come first, as it learns the display name that later commands are
 * given. Input and pixel reads share OnDesktop, so m_Size and m_Origin must match the window
 * whenever either is used.
 */
#include "tests/app/window_test.h"

#include <fstream>

namespace recess {
namespace {

constexpr glm::ivec2 kDesktop{1280, 1280};

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}

void WindowTest::SetUp() {
    std::filesystem::create_directory(DataFolder());
    // The server picks a free display and names it, and keeps its picture in a file.
    m_Server.emplace(std::vector<std::string>{"sh", "-c", "exec \"$@\" 2>/dev/null", "sh", "Xvfb", "-displayfd", "1",
                                              "-noreset", "-fbdir", m_Folder.Path(), "-screen", "0",
                                              fmt::format("{}x{}x24", kDesktop.x, kDesktop.y)},
                     m_Folder.Path() / "server.txt");
    // Waiting for the line's end avoids taking a half-written number, such as the 1 of 12.
    ASSERT_TRUE(Eventually([&] { return m_Server->Output().ends_with('\n'); })) << "Xvfb did not start";
    m_Display = ":" + FirstLine(m_Server->Output());
}

void WindowTest::Launch(const std::string& scene, glm::ivec2 size) {
    Open(BuildFolder() / "recess", scene, size);
}

void WindowTest::LaunchProbe(glm::ivec2 size) {
    Open(BuildFolder() / "tests/window_probe", "probe", size);
}

void WindowTest::Open(const std::filesystem::path& program, const std::string& scene, glm::ivec2 size) {
    m_Game.reset();
    m_Window.clear();
    m_Size = size;
    m_Game.emplace(OnDisplay({program, scene, "--data-dir", DataFolder(), "--seed", "1", "--verbose", "--size",
                              fmt::format("{}x{}", size.x, size.y)}),
                   m_Folder.Path() / "game.txt");
    // The bare display is black. Two points are tried because a scene may be black at one of them.
    const auto isShown = [&] { return ColorAt({540, 960}) != kBlack || ColorAt({20, 20}) != kBlack; };
    // Needed before isShown is first called, since ColorAt depends on it. A 270 by 480 window
    // starts at (505, 400).
    m_Origin = (kDesktop - size) / 2;
    ASSERT_TRUE(Eventually(isShown)) << "no picture: " << m_Game->Output();
    m_Window = FirstLine(Xdotool({"search", "--onlyvisible", "--name", "^Recess$"}));
    Xdotool({"windowfocus", "--sync", "%1"});
}

void WindowTest::MoveTo(Vector2 position) {
    const glm::ivec2 point = OnDesktop(position);
    Xdotool({"mousemove", std::to_string(point.x), std::to_string(point.y)});
}

void WindowTest::Click(Vector2 position) {
    MoveTo(position);
    Xdotool({"click", "1"});
}

void WindowTest::Drag(Vector2 from, Vector2 to) {
    constexpr int kSteps = 6;
    MoveTo(from);
    std::vector<std::string> script{"mousedown", "1"};
    for (int step = 1; step <= kSteps; ++step) {
        const glm::ivec2 point = OnDesktop(Lerp(from, to, static_cast<float>(step) / kSteps));
        // The pauses are part of one xdotool script, so the moves stay about 0.02 s apart and no
        // process start comes between the last move and the release.
        script.insert(script.end(), {"sleep", "0.02", "mousemove", std::to_string(point.x), std::to_string(point.y)});
    }
    script.insert(script.end(), {"mouseup", "1"});
    Xdotool(script);
}

void WindowTest::Resize(glm::ivec2 size) {
    // m_Origin stays as it is, because resizing leaves the top left corner in place.
    m_Size = size;
    Xdotool({"windowsize", "--sync", "%1", std::to_string(size.x), std::to_string(size.y)});
}

std::string WindowTest::Xdotool(std::vector<std::string> arguments) {
    // Only a whole argument equal to "%1" is replaced, not one that contains it.
    std::ranges::replace(arguments, "%1", m_Window);
    arguments.insert(arguments.begin(), "xdotool");
    Process tool(OnDisplay(arguments), m_Folder.Path() / "xdotool.txt");
    EXPECT_EQ(tool.Wait(), 0) << testing::PrintToString(arguments) << tool.Output();
    return tool.Output();
}

Color WindowTest::ColorAt(Vector2 position) const {
    // The file ends with the pixels: rows from the top, as blue, green, red and one unused byte.
    const glm::ivec2 point = OnDesktop(position);
    std::ifstream picture(m_Folder.Path() / "Xvfb_screen0", std::ios::binary);
    // Counting back from the end makes the header's length irrelevant: (1279, 1279) is 1 * 1280 -
    // 1279 = 1 pixel, or 4 bytes, before it.
    picture.seekg(-4 * ((kDesktop.y - point.y) * kDesktop.x - point.x), std::ios::end);
    const int blue = picture.get(), green = picture.get(), red = picture.get();
    return {red / 255.f, green / 255.f, blue / 255.f};
}

std::filesystem::path WindowTest::BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

std::vector<std::string> WindowTest::OnDisplay(std::vector<std::string> command) const {
    // The display's and the driver's libraries do not free all they take before a process ends.
    command.insert(command.begin(), {"env", "DISPLAY=" + m_Display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                     "ASAN_OPTIONS=detect_leaks=0"});
    return command;
}

// Worked out apart from the engine, so that a mistake there shows.
glm::ivec2 WindowTest::OnDesktop(Vector2 position) const {
    // At 270 by 480 the scale is 0.25, so (900, 300) becomes (225, 405) in the window, with y
    // turned to run downwards, and (730, 805) on the desktop.
    const float scale = std::min(m_Size.x / 1080.f, m_Size.y / 1920.f);
    const Vector2 inWindow(m_Size.x / 2.f + (position.x - 540) * scale, m_Size.y - position.y * scale);
    return m_Origin + glm::ivec2(glm::round(inWindow));
}

}
