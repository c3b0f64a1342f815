#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/date_time.h"
#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"
#include "engine/storage/prefs.h"
#include "playtest/auto_player.h"
#include "tests/support/engine_test.h"

namespace recess {

/// Plays a scene as a person would and looks at what they would see; any engine fault fails the test.
/// `VisibleTexts`, `ShownPanels`, `FindButton`, `StateHash` and `WorldHash` of playtest/inspection.h go with it.
/// The calendar starts at 19:30 on 3 March 2027 and follows simulated time.
class PlayTest : public EngineTest {
protected:
    PlayTest();

    /// Quits any run, starts one of a registered scene on the test's data folder, and plays one frame.
    void Launch(std::string_view scene);
    /// The same for a scene of the test's own.
    void Launch(std::function<void()> build);
    void Relaunch();

    /// Writes a stored key, before or during a run.
    void Store(std::string_view key, PrefValue value);
    /// Quits any run and goes back to a first launch.
    void ForgetProgress();
    /// Adds to the settings of later launches: `Configure(R"({"ads": {"mode": "none"}})")`.
    void Configure(std::string_view json);

    void Tap(Vector2 position = Hand::ScreenCentre()) { Perform(m_Hand.Tap(position)); }
    void Hold(Vector2 position, float seconds) { Perform(m_Hand.Hold(position, seconds)); }
    void Drag(Vector2 from, Vector2 to, float seconds = 0.2f) { Perform(m_Hand.Drag(from, to, seconds)); }
    void TapKey(Key key) { Perform(m_Hand.TapKey(key)); }
    /// Taps a button as soon as it can be reached; fails the test if that takes longer than `patience` seconds.
    void Press(const std::string& name, float patience = 3);
    /// Plays frames until a gesture or another script has ended.
    void Perform(Sequence script);
    /// Plays until the condition holds, and answers whether it did in time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float seconds = 10);
    Outcome Autoplay(Goal goal, float seconds = 120, float jitter = 0);
    void Monkey(float seconds);

    static std::vector<std::string> ButtonNames();
    /// The calls to one service in this run: those of one kind, or all.
    static std::vector<ServiceEvent> Events(std::string_view service, std::string_view kind = {});
    static std::vector<std::string> EventNames(std::string_view service, std::string_view kind = {});
    /// The log of this run: the lines of one level, or all.
    static std::vector<std::string> Logged(std::optional<LogLevel> level = {});

    /// For later launches; set `Seed` here.
    RunOptions m_Options;
    /// The seed of the automatic player and the monkey. Unset, they take the game's.
    std::optional<std::uint64_t> m_PlayerSeed;
    /// For single events: `m_Hand.Down(position); Frames();`
    Hand m_Hand;

private:
    Files::TemporaryFolder m_Folder;
    SceneInfo m_Scene;
};

void PrintTo(Outcome outcome, std::ostream* out);

}
