#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"
#include "tests/app/process.h"

namespace recess {

/// Runs the real program in a window on a display of its own, and works it with the real mouse and keys.
/// Time is real here, so wait with `Eventually`. Positions are game-screen pixels.
class WindowTest : public testing::Test {
protected:
    void SetUp() override;

    /// Starts build/recess with a seed of 1 on the test's data folder, and waits for its first picture.
    void Launch(const std::string& scene, glm::ivec2 size = {270, 480});
    /// The same for the scene of build/tests/window_probe.
    void LaunchProbe(glm::ivec2 size = {270, 480});
    /// Closes the program and answers its exit status.
    int Quit() { return m_Game->Stop(); }

    void MoveTo(Vector2 position);
    void Click(Vector2 position);
    /// Released while still moving.
    void Drag(Vector2 from, Vector2 to);
    void Resize(glm::ivec2 size);
    /// Runs xdotool, where "%1" is the window: `Xdotool({"key", "space"})`.
    std::string Xdotool(std::vector<std::string> arguments);

    /// Gestures that the game missed, because a panel was still sliding in or out, are simply made again.
    static bool AfterRepeated(const std::function<void()>& gestures, const std::function<bool()>& condition) {
        constexpr int kAttempts = 6;
        constexpr double kPatience = 3;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            gestures();
            if (Eventually(condition, kPatience)) return true;
        }
        return false;
    }

    /// What the display shows there now.
    Color ColorAt(Vector2 position) const;
    /// A key as it stands on disk now.
    template <class T>
    T Stored(const std::string& key) const {
        const PrefStore store(DataFolder());
        const auto found = store.Values().find(key);
        return found == store.Values().end() ? T{} : std::get<T>(found->second);
    }

    static std::filesystem::path BuildFolder();
    std::filesystem::path DataFolder() const { return m_Folder.Path() / "data"; }
    /// The command with the test's display and no sound device.
    std::vector<std::string> OnDisplay(std::vector<std::string> command) const;

    Files::TemporaryFolder m_Folder;
    std::optional<Process> m_Server;
    std::optional<Process> m_Game;

private:
    void Open(const std::filesystem::path& program, const std::string& scene, glm::ivec2 size);
    glm::ivec2 OnDesktop(Vector2 position) const;

    std::string m_Display;
    std::string m_Window;
    glm::ivec2 m_Origin{0};
    glm::ivec2 m_Size{0};
};

}
