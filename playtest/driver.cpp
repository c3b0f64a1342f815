/*
 * Plays a scene by text commands, one per line, and answers each with one line of JSON.
 * `RunDriver` reads the lines and hands them to `Driver::Execute`, which finds the command in a
 * table, checks its arguments against the form there and calls the handler. Handlers that let time
 * pass do so through `PlayOut`, which alternates script steps with game frames; between commands
 * the game stands still. The runtime exists from the first `load` on, while settings and the clock
 * can be prepared before it.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/input/input_feed.h"
#include "engine/math/format.h"
#include "engine/render/capture.h"
#include "engine/storage/saved_data.h"
#include "playtest/arguments.h"
#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "playtest/reports.h"

namespace recess {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr double kDefaultHour = 12;

/// The fields of an answer, besides "ok".
using Answer = Result<Json>;

Answer Done(Json fields = Json::object()) {
    return fields;
}

// Empty if the text does not parse as that type. Type "text" takes any value, an empty one
// included.
std::optional<PrefValue> ParsePrefValue(std::string_view type, const std::string& text) {
    if (type == "int") return ParseInt(text);
    if (type == "float") return ParseFloat(text);
    return text;
}

class Driver {
public:
    explicit Driver(const LaunchOptions& options)
        : m_Scene(options.Scene), m_Run(options.Run), m_Size(options.Size.value_or(kDefaultSize)) {
        // Without a given folder, saved data goes to a temporary one that lasts as long as the
        // driver, so it survives a second `load`.
        if (m_Run.DataFolder.empty()) m_Run.DataFolder = m_TemporaryFolder.emplace().Path();
        Screen::FitWindow(m_Size.x, m_Size.y);
        // Games store and show the time, so on the device's clock no two runs would have the same hash.
        Calendar::Set(options.Now.value_or(Calendar::Now().Date() + TimeSpan::FromHours(kDefaultHour)));
    }

    Answer Execute(std::string_view name, std::string_view line) {
        const Command* command = FindCommand(name);
        if (!command) return Failure{fmt::format("unknown command \"{}\"", name)};
        const auto arguments = Arguments::Read(command->Form, line);
        if (!arguments) return Failure{fmt::format("{} {}: {}", name, command->Form, arguments.Error())};
        // Past this point a handler may use `m_Runtime` unchecked, unless its table entry says
        // that it needs no run.
        if (command->NeedsRun && !m_Runtime) return Failure{fmt::format("{}: nothing is loaded yet", name)};
        return (this->*command->Handler)(*arguments);
    }

    void Quit() {
        if (!m_Runtime) return;
        // The runtime goes before the journal is read, so faults noted during its teardown count
        // too. The flag adds up over all loads.
        m_Runtime.reset();
        m_Faulted |= !Journal::Faults().empty();
    }

    bool Faulted() const { return m_Faulted; }

private:
    struct Command {
        std::string_view Name;
        std::string_view Form;
        Answer (Driver::*Handler)(const Arguments&);
        bool NeedsRun = true;
    };

    static const Command* FindCommand(std::string_view name) {
        // The forms are read by `Arguments::Read`, and handlers take arguments by their place in
        // them: for "drag", `X2` is 2 and `SECONDS` is 4. Reordering a form means changing its
        // handler. The table is static, so the pointers into it stay good.
        static const std::vector<Command> commands{
            {"set", "int|float|text KEY [VALUE]", &Driver::Set, false},
            {"now", "TIME", &Driver::SetTime, false},
            {"load", "", &Driver::Load, false},
            {"wait", "SECONDS", &Driver::PlaySeconds},
            {"frames", "N", &Driver::PlayFrames},
            {"down", "X Y", &Driver::Down},
            {"move", "X Y", &Driver::Move},
            {"up", "X Y", &Driver::Up},
            {"tap", "X Y", &Driver::Tap},
            {"drag", "X1 Y1 X2 Y2 SECONDS", &Driver::Drag},
            {"press", "NAME", &Driver::Press},
            {"key", "NAME [down|up]", &Driver::UseKey},
            {"type", "TEXT", &Driver::Type},
            {"focus", "on|off", &Driver::Focus},
            {"autoplay", "win|lose|play SECONDS [JITTER]", &Driver::Autoplay},
            {"monkey", "SECONDS", &Driver::Monkey},
            {"state", "", &Driver::State},
            {"find", "NAME", &Driver::Find},
            {"shot", "FILE", &Driver::Shot},
            {"perf", "", &Driver::Perf},
        };
        const auto found = std::ranges::find(commands, name, &Command::Name);
        return found == commands.end() ? nullptr : &*found;
    }

    Answer Set(const Arguments& arguments) {
        const auto value = ParsePrefValue(arguments.Text(0), arguments.Text(2));
        if (!value) return Failure{fmt::format("set: \"{}\" is no {}", arguments.Text(2), arguments.Text(0))};
        std::optional<SavedData> beforeRun;
        // Before the first load no runtime has the saved data open, so it is opened here for this
        // one command, in the folder that the run will use. Later on, the value goes straight into
        // the running game's store.
        if (!m_Runtime) beforeRun.emplace(m_Run.DataFolder);
        PrefStore& store = SavedData::Current().Store();
        store.Set(arguments.Text(1), *value);
        // Committed at once, so that a failure to write turns up among the problems below and in
        // this command's answer.
        store.Commit();
        const auto problems = store.TakeProblems();
        return problems.empty() ? Done() : Failure{"set: " + problems.front().Cause};
    }

    Answer SetTime(const Arguments& arguments) {
        const auto now = DateTime::Parse(arguments.Text(0));
        if (!now) return Failure{fmt::format("now: \"{}\" is no time", arguments.Text(0))};
        Calendar::Set(*now);
        return Done();
    }

    Answer Load(const Arguments&) {
        // The old run is torn down, and its faults noted, before a new one starts. The new hand
        // forgets any finger or key that was still down.
        Quit();
        m_Hand = Hand();
        m_Runtime.emplace(m_Scene, m_Run);
        return OneFrame();
    }

    Answer PlaySeconds(const Arguments& arguments) { return Perform(WaitFrames(FramesIn(arguments.Number(0)))); }
    // The form has already limited the count to whole numbers, so rounding just turns the float
    // back into the same integer.
    Answer PlayFrames(const Arguments& arguments) { return Perform(WaitFrames(RoundToInt(arguments.Number(0)))); }

    Answer Down(const Arguments& arguments) {
        // The touch is set first and a frame played after it, so the game has seen it by the time
        // the answer is given.
        m_Hand.Down(arguments.Point(0));
        return OneFrame();
    }

    Answer Move(const Arguments& arguments) {
        m_Hand.MoveTo(arguments.Point(0));
        return OneFrame();
    }

    Answer Up(const Arguments& arguments) {
        m_Hand.Up(arguments.Point(0));
        return OneFrame();
    }

    Answer Tap(const Arguments& arguments) { return Perform(m_Hand.Tap(arguments.Point(0))); }

    Answer Drag(const Arguments& arguments) {
        return Perform(m_Hand.Drag(arguments.Point(0), arguments.Point(2), arguments.Number(4)));
    }

    Answer Press(const Arguments& arguments) {
        const std::string& name = arguments.Text(0);
        // Checked beforehand because `Perform` answers with success however its script went.
        if (!FindButton(name)) return Failure{fmt::format("press: button \"{}\" is absent or covered", name)};
        return Perform(m_Hand.Press(name));
    }

    Answer UseKey(const Arguments& arguments) {
        const auto key = KeyNamed(arguments.Text(0));
        if (!key) return Failure{fmt::format("key: unknown key \"{}\"", arguments.Text(0))};
        // Without "down" or "up" the key is tapped. A key set down stays so over the commands that
        // follow, until "up" or a new `load`.
        if (arguments.Text(1).empty()) return Perform(m_Hand.TapKey(*key));
        m_Hand.SetKey(*key, arguments.Text(1) == "down");
        return OneFrame();
    }

    Answer Type(const Arguments& arguments) {
        InputFeed::Type(arguments.Text(0));
        return OneFrame();
    }

    Answer Focus(const Arguments& arguments) {
        m_Runtime->SetFocus(arguments.Text(0) == "on");
        return OneFrame();
    }

    Answer Autoplay(const Arguments& arguments) {
        if (!AutoPlayer::ExistsFor(m_Scene.Name)) return Failure{"autoplay: this scene has no automatic player"};
        const std::string& aim = arguments.Text(0);
        // The form lets through just these three words, so what is neither "win" nor "lose" is
        // "play".
        const Goal goal = aim == "win" ? Goal::Win : aim == "lose" ? Goal::Lose : Goal::Play;
        Outcome outcome{};
        // The sequence writes to the local `outcome` by reference, so it has to be played out
        // before this method returns. "playing" in the answer means that no end was reached, as
        // when the time runs out.
        PlayOut(AutoPlayer::Perform({goal, arguments.Number(1), arguments.Number(2), m_Run.Seed}, outcome));
        return Done({{"outcome", ToText(outcome)}});
    }

    Answer Monkey(const Arguments& arguments) {
        return Perform(PlayLikeAMonkey(*m_Runtime, arguments.Number(0), m_Run.Seed));
    }

    Answer State(const Arguments&) { return ReportState(); }
    Answer Find(const Arguments& arguments) { return Done({{"objects", ReportObjects(arguments.Text(0))}}); }

    Answer Shot(const Arguments& arguments) {
        const auto drawn = Draw();
        if (!drawn) return Failure{"shot: " + drawn.Error()};
        // As the last text in its form, the file name may contain blanks.
        const std::string& file = arguments.Text(0);
        return m_Renderer->Read().Save(file) ? Done() : Failure{fmt::format("shot: cannot write \"{}\"", file)};
    }

    Answer Perf(const Arguments&) {
        // The first picture also compiles shaders and uploads meshes.
        const auto warmUp = Draw();
        if (!warmUp) return Failure{"perf: " + warmUp.Error()};
        const DrawStats drawn = *Draw();
        // Taking the samples empties the list, so each report covers the frames since the one
        // before it. Loading does not empty it.
        return Done({{"frame_ms", ReportSpread(std::exchange(m_FrameMilliseconds, {}))},
                     {"load_ms", m_Runtime->LastLoadMilliseconds()},
                     {"draw_calls", drawn.DrawCalls},
                     {"triangles", drawn.Triangles},
                     {"draw_ms", drawn.Milliseconds}});
    }

    Result<DrawStats> Draw() {
        std::string error;
        // Opened for the first picture, so a run without "shot" or "perf" needs no renderer. After
        // a failure the pointer is still null, and the next picture tries again.
        if (!m_Renderer) m_Renderer = OffscreenRenderer::Open(error);
        if (!m_Renderer) return Failure{error};
        return m_Renderer->Draw(m_Size.x, m_Size.y);
    }

    Answer OneFrame() { return Perform(WaitFrames(1)); }

    Answer Perform(Sequence script) {
        PlayOut(std::move(script));
        return Done();
    }

    void PlayOut(Sequence script) {
        using Clock = std::chrono::steady_clock;
        // The script moves before the frame, so its input is in place when the game runs. Once it
        // ends, no further frame is played.
        while (script.Advance()) {
            const auto start = Clock::now();
            m_Runtime->Frame();
            // Covers the game's frame alone, not the script's step. The steady clock is not moved
            // by changes to the system time.
            m_FrameMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    SceneInfo m_Scene;
    RunOptions m_Run;
    glm::ivec2 m_Size;
    std::optional<Files::TemporaryFolder> m_TemporaryFolder;
    std::unique_ptr<OffscreenRenderer> m_Renderer;
    // Declared after the folder and the renderer, and therefore destroyed before them.
    std::optional<Runtime> m_Runtime;
    Hand m_Hand;
    std::vector<double> m_FrameMilliseconds;
    bool m_Faulted = false;
};

std::string AnswerLine(const Answer& answer) {
    // A finished autoplay gives {"ok":true,"outcome":"won"}; a failure has "error" in place of the
    // fields.
    Json line{{"ok", static_cast<bool>(answer)}};
    line.update(answer ? *answer : Json{{"error", answer.Error()}});
    // Stored and typed texts may hold any bytes.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}

int RunDriver(const LaunchOptions& options, std::istream& commands, std::ostream& answers) {
    Driver driver(options);
    bool failed = false;
    for (std::string text; std::getline(commands, text);) {
        std::string_view line = text;
        // Lines written with Windows line ends keep a carriage return after `getline`, which would
        // otherwise become part of the last argument.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string_view name = TakeWord(line);
        // Blank lines and comments get no answer, so a caller that counts answers must leave them
        // out.
        if (name.empty() || name.starts_with('#')) continue;
        const Answer answer = driver.Execute(name, line);
        // A failed command does not stop the rest; it is remembered for the exit code.
        failed |= !answer;
        // `endl` flushes, so a program that waits for each answer before it sends the next command
        // is not left hanging.
        answers << AnswerLine(answer) << std::endl;
    }
    // Ends the last run before `Faulted` is asked, or its faults would be missing from the exit
    // code.
    driver.Quit();
    return failed || driver.Faulted() ? 1 : 0;
}

}
