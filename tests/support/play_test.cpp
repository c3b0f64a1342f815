/*
 * Launches scenes on a data folder of the test's own and plays them frame by frame with gestures,
 * scripts or automatic players. Both forms of Launch keep the scene and go through Relaunch, so a
 * later Relaunch repeats it with the stored data and current options. Gestures and players are
 * sequences that Perform advances, one frame per step. The lookups at the end read the journal.
 */
#include "tests/support/play_test.h"

#include "engine/platform/settings.h"
#include "engine/storage/saved_data.h"
#include "playtest/monkey.h"

namespace recess {

PlayTest::PlayTest() {
    m_Options.DataFolder = m_Folder.Path();
    Calendar::Set(DateTime(2027, 3, 3, 19, 30));
    Screen::FitWindow(1080, 1920);
    Screen::SetUnsafeEdges(0, 0);
}

void PlayTest::Launch(std::string_view scene) {
    const SceneInfo* found = FindScene(scene);
    // Without a run the rest of the test could only crash.
    if (!found) throw std::invalid_argument(fmt::format("no scene is called \"{}\"", scene));
    m_Scene = *found;
    Relaunch();
}

void PlayTest::Launch(std::function<void()> build) {
    m_Scene = {"test", "", std::move(build)};
    Relaunch();
}

// EndRun comes first so that the old run answers for its faults. The new Hand carries over no
// touch from that run.
void PlayTest::Relaunch() {
    EndRun();
    m_Hand = Hand();
    m_Runtime.emplace(m_Scene, m_Options);
    Frames();
}

void PlayTest::Store(std::string_view key, PrefValue value) {
    std::optional<SavedData> beforeRun;
    // Outside a run no saved data is open, so it is opened on the test's folder for this call
    // alone and closed again on return, before a launch needs it.
    if (!m_Runtime) beforeRun.emplace(m_Options.DataFolder);
    SavedData::Current().Store().Set(key, std::move(value));
}

void PlayTest::ForgetProgress() {
    // The run must end before the wipe, so that anything it writes on quitting is removed too.
    EndRun();
    std::filesystem::remove_all(m_Folder.Path());
    std::filesystem::create_directory(m_Folder.Path());
}

void PlayTest::Configure(std::string_view json) {
    const auto settings = Settings::Parse(json);
    // Settings that do not parse fail the test and leave the options as they were. Good ones are
    // laid over those of earlier calls.
    ASSERT_TRUE(settings) << settings.Error();
    m_Options.Settings.Overlay(*settings);
}

void PlayTest::Press(const std::string& name, float patience) {
    // When time runs out, the failure lists the buttons that could be reached, and no tap is made.
    ASSERT_TRUE(PlayUntil([&] { return FindButton(name).has_value(); }, patience))
        << "no button \"" << name << "\" among " << testing::PrintToString(ButtonNames());
    Perform(m_Hand.Press(name));
}

void PlayTest::Perform(Sequence script) {
    while (script.Advance()) Frames();
}

bool PlayTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. Three frames allow
    // four tests, and zero seconds still allow one without playing a frame.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Frames();
    }
    return true;
}

Outcome PlayTest::Autoplay(Goal goal, float seconds, float jitter) {
    Outcome outcome = Outcome::Playing;
    if (AutoPlayer::ExistsFor(m_Scene.Name)) {
        // The script writes its result into the local outcome, which is complete once Perform
        // returns. Without a player the test fails but goes on, and the answer stays Playing.
        Perform(AutoPlayer::Perform({goal, seconds, jitter, m_PlayerSeed.value_or(m_Options.Seed)}, outcome));
    } else {
        ADD_FAILURE() << "\"" << m_Scene.Name << "\" has no automatic player";
    }
    return outcome;
}

void PlayTest::Monkey(float seconds) {
    Perform(PlayLikeAMonkey(*m_Runtime, seconds, m_PlayerSeed.value_or(m_Options.Seed)));
}

std::vector<std::string> PlayTest::ButtonNames() {
    std::vector<std::string> names;
    for (const auto& button : ReachableButtons()) names.push_back(button.Name);
    return names;
}

std::vector<ServiceEvent> PlayTest::Events(std::string_view service, std::string_view kind) {
    std::vector<ServiceEvent> events;
    for (const ServiceEvent& event : Journal::Events()) {
        if (event.Service == service && (kind.empty() || event.Kind == kind)) events.push_back(event);
    }
    return events;
}

std::vector<std::string> PlayTest::EventNames(std::string_view service, std::string_view kind) {
    std::vector<std::string> names;
    for (const ServiceEvent& event : Events(service, kind)) names.push_back(event.Name);
    return names;
}

std::vector<std::string> PlayTest::Logged(std::optional<LogLevel> level) {
    std::vector<std::string> texts;
    for (const LogLine& line : Journal::Lines()) {
        if (!level || line.Level == level) texts.push_back(line.Text);
    }
    return texts;
}

void PrintTo(Outcome outcome, std::ostream* out) {
    *out << ToText(outcome);
}

}
