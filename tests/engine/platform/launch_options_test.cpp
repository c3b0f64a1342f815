/*
 * Feeds argument lists to the command-line reader and checks the launch, the exit status and the
 * text it returns, and also tests the log file. Two scene lists at namespace scope supply the
 * scenes that the arguments name. The fixture's helpers clear both streams before each read and
 * write settings to one file in a temporary folder, so a test can read many times over. Refusals
 * go through one helper that holds them to the same form.
 */
#include "engine/platform/launch_options.h"

#include <sstream>

#include "engine/platform/log_file.h"
#include "engine/platform/settings.h"
#include "engine/storage/files.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;

// The program lists these families in this order, and the game starts with "rope" when no scene is
// named.
const SceneList<"Jumping"> kJumping{{"rope", "Tap to jump.", [] {}}};
const SceneList<"Playground"> kPlayground{{"hopscotch", "Hop.", [] {}}};

class Launching : public EngineTest {
protected:
    // The list is taken by value so that the program's name can go in front, where argv has it.
    // Both streams are emptied first, so that a test sees the text of its latest read alone.
    CommandLine Read(std::vector<const char*> arguments, Program program = Program::Playtest) {
        arguments.insert(arguments.begin(), "program");
        m_Out.str("");
        m_Errors.str("");
        return ReadCommandLine(program, arguments, m_Out, m_Errors);
    }

    // Each call overwrites the same file, and the pointer stays good as long as the fixture does.
    // Write() gives something false when it succeeds.
    const char* SettingsFile(std::string_view json) {
        EXPECT_FALSE(Files::Write(m_File, json));
        return m_File.c_str();
    }

    // A refusal has no launch, status 2 and exactly one line break. The bad settings below carry
    // the word "hush" as a value, so finding it here would mean that a value was quoted.
    void ExpectRefusal(const std::vector<const char*>& arguments, const std::string& complaint) {
        const CommandLine line = Read(arguments);
        EXPECT_FALSE(line.Launch) << complaint;
        EXPECT_EQ(line.ExitStatus, 2) << complaint;
        EXPECT_THAT(m_Errors.str(), AllOf(HasSubstr(complaint), Contains('\n').Times(1), Not(HasSubstr("hush"))));
    }

    Files::TemporaryFolder m_Folder;
    // Must stay below the folder, as members are initialised in the order of their declaration.
    std::string m_File = m_Folder.Path() / "settings.json";
    std::ostringstream m_Out, m_Errors;
};

TEST_F(Launching, OptionsReachTheRun) {
    const char* settings = SettingsFile(R"({"ads": {"mode": "none"}, "developer": true})");
    const auto launch = Read({"hopscotch", "--seed", "7", "--size", "360x800", "--now", "2027-03-03T19:30:00",
                              "--data-dir", m_Folder.Path().c_str(), "--settings", settings})
                            .Launch;
    ASSERT_TRUE(launch) << m_Errors.str();
    EXPECT_EQ(launch->Scene.Name, "hopscotch");
    EXPECT_EQ(launch->Run.Seed, 7u);
    EXPECT_EQ(launch->Size, glm::ivec2(360, 800));
    EXPECT_EQ(launch->Now, DateTime(2027, 3, 3, 19, 30));

    Start([] {}, launch->Run);
    EXPECT_EQ(Files::DataFolder(), m_Folder.Path());
    EXPECT_TRUE(Settings::Flag("developer"));
    EXPECT_EQ(Settings::Text("ads.mode"), "none");
    EXPECT_EQ(Settings::Number("ads.clip_seconds"), 3) << "the rest of a group keeps its defaults";
    // A start without options goes back to the default settings, so nothing leaks from one run
    // into the next.
    Start();
    EXPECT_EQ(Settings::Text("ads.mode"), "house");
}

TEST_F(Launching, OnlyTheGameDefaultsToTheUsersProgress) {
    // Points the user's data folder at the temporary one, even if the variable was set already, so
    // that real progress is not touched.
    setenv("XDG_DATA_HOME", m_Folder.Path().c_str(), 1);
    const auto game = Read({}, Program::Game).Launch.value();
    EXPECT_EQ(game.Scene.Name, "rope");
    EXPECT_EQ(game.Run.DataFolder, m_Folder.Path() / "recess");
    EXPECT_EQ(Read({"rope"}).Launch.value().Run.DataFolder, "");
    // Reading the arguments merely works out the folder; it must not create it.
    EXPECT_TRUE(std::filesystem::is_empty(m_Folder.Path()));
}

// By family first; the driver's list, for scripts, also names the family, with tabs between the fields.
TEST_F(Launching, ListsTheScenesByFamily) {
    const CommandLine line = Read({"--list"}, Program::Game);
    EXPECT_FALSE(line.Launch);
    EXPECT_EQ(line.ExitStatus, 0);
    EXPECT_EQ(m_Out.str(), "rope       Tap to jump.\nhopscotch  Hop.\n");
    Read({"--list"});
    EXPECT_EQ(m_Out.str(), "rope\tJumping\tTap to jump.\nhopscotch\tPlayground\tHop.\n");
}

TEST_F(Launching, ABadOptionGetsOneClearLine) {
    ExpectRefusal({"tag"}, "unknown scene \"tag\"; the scenes are: rope, hopscotch");
    ExpectRefusal({}, "no scene given");
    ExpectRefusal({"rope", "--fast"}, "--fast");
    ExpectRefusal({"rope", "--seed"}, "--seed");
    ExpectRefusal({"rope", "--seed", "-1"}, "--seed");
    ExpectRefusal({"rope", "--size", "540"}, "--size");
    ExpectRefusal({"rope", "--size", "99999x0"}, "--size");
    ExpectRefusal({"rope", "--now", "2027-02-30T10:00:00"}, "--now");
    // Has to come before the next check, which creates this file. Here the file is missing; there
    // it exists, but is no folder.
    ExpectRefusal({"rope", "--settings", m_File.c_str()}, m_File);
    ExpectRefusal({"rope", "--data-dir", SettingsFile("")}, "--data-dir");
}

TEST_F(Launching, ABadSettingIsNamedButNeverQuoted) {
    std::string deep;
    // Moving the string lets each step append to the same buffer instead of copying it. A reader
    // that went one call deeper for each of the 50,000 levels, with no limit, could run out of
    // stack.
    for (int i = 0; i < 50'000; ++i) deep = std::move(deep) + "{\"a\":";
    deep += "1" + std::string(50'000, '}');
    const std::pair<std::string, const char*> cases[]{
        {"", "not valid JSON"},
        {"{\n\"ads\": {\"key\": \"hush}}", "not valid JSON at line 2"},
        {"[1]", "not a JSON object"},
        {deep, "nested too deeply"},
        {R"({"ads": {"clip_seconds": 1e999}})", "too large"},
        {R"({"ads": {"mood\n": "hush"}})", R"("ads.mood\n" is not a setting)"},
        {R"({"ads": "hush"})", "\"ads\" must be an object"},
        {R"({"developer": 1})", "\"developer\" must be true or false"},
        {R"({"ads": {"mode": "hush"}})", "house, none, close-early, fail-load, fail-display"},
        {R"({"ads": {"clip_seconds": 0}})", "\"ads.clip_seconds\" must be from 0.01"},
        {R"({"web": {"timeout_seconds": 2.51e-320}})", "\"web.timeout_seconds\" must be from 0.01"},
        {R"({"remote": {"jumps": 1.5}})", "\"remote.jumps\" must be a whole number"},
        {R"({"remote": {"jumps": 3e10}})", "\"remote.jumps\" must be a whole number"},
        {R"({"links": {"games": {"rope": "file:///hush"}}})", "must be an http or https address"},
    };
    for (const auto& [json, complaint] : cases) ExpectRefusal({"rope", "--settings", SettingsFile(json)}, complaint);
}

TEST_F(Launching, TheLogFileKeepsTheLatestLinesWithinItsLimit) {
    const LogFile log(m_Folder.Path(), false);
    // About 3 MB in all. The size check below adds up each file in the folder, so lines moved to a
    // second file count too.
    for (int i = 0; i < 1000; ++i) Log::Info(std::string(3000, 'x'));
    // The braces must come through as they are, not be read as a place for an argument.
    Log::Warning("the {last} line");
    EXPECT_THAT(*Files::Read(m_Folder.Path() / LogFile::kFileName), EndsWith("warning: the {last} line\n"));
    std::size_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(m_Folder.Path())) total += file.file_size();
    EXPECT_LE(total, 2 * LogFile::kSizeLimit);

    // Nothing can be created below /dev/null, as it is no folder. Logging that cannot start must
    // not stop the program.
    EXPECT_NO_THROW(LogFile("/dev/null/unwritable", false));
}

}
}
