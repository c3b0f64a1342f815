/*
 * Turns the arguments of either program into checked launch options or an exit status.
 * ReadCommandLine lets the CLI library fill Arguments with raw text, answers help and the scene
 * list itself, and passes the rest to Check. Check parses the values one after another, and the
 * first problem comes back as a Failure that is printed as one line. Values stay text until then,
 * so a complaint can quote what was typed.
 */
#include "engine/platform/launch_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "engine/math/format.h"
#include "engine/platform/settings.h"
#include "engine/storage/files.h"

namespace recess {
namespace {

constexpr const char* kDefaultScene = "rope";
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

/// The options as they were typed.
struct Arguments {
    std::string Scene;
    // An option left out stays empty, which the checks tell apart from one typed with an empty
    // value.
    std::optional<std::string> DataFolder, SettingsFile, Seed, Size, Now;
    bool List = false;
    bool Verbose = false;
};

// The parser keeps references to the fields of `typed` and writes to them during the parse, so
// `typed` must live until then.
void Declare(CLI::App& parser, Program program, Arguments& typed) {
    const bool game = program == Program::Game;
    parser.name(game ? "recess" : "playtest");
    parser.description(game ? "A yard full of small touch games."
                            : "Plays a scene without a window: a command per input line, a line of JSON per answer.");
    // Set before the option is declared, because capture_default_str takes the value of that
    // moment for the help text.
    if (game) typed.Scene = kDefaultScene;
    parser.add_option("SCENE", typed.Scene, "The scene to play")->type_name("")->capture_default_str();
    parser.add_flag("--list", typed.List,
                    game ? "List the scenes and how they are played"
                         : "List the scenes, each with its family and how it is played, a tab between them");
    parser.add_option("--data-dir", typed.DataFolder, "Where progress and the log are kept")->type_name("DIR");
    parser.add_option("--settings", typed.SettingsFile, "A JSON file laid over the default settings")
        ->type_name("FILE");
    parser.add_option("--seed", typed.Seed, "The seed of the random numbers")->type_name("N");
    parser.add_option("--size", typed.Size, "The size of the picture, such as 540x960")->type_name("WxH");
    // The game does not declare this, so its parser refuses --now and typed.Now stays empty there.
    if (!game) parser.add_option("--now", typed.Now, "The local time, such as 2027-03-03T19:30:00")->type_name("TIME");
    parser.add_flag("--verbose", typed.Verbose, "Show the log as it is written");
}

void ListScenes(Program program, std::ostream& out) {
    if (program == Program::Playtest) {
        for (const SceneInfo& scene : AllScenes()) {
            out << fmt::format("{}\t{}\t{}\n", scene.Name, scene.Family, scene.HowToPlay);
        }
        return;
    }
    std::size_t width = 0;
    // The first pass finds the longest name; the second pads each name to that width, so the
    // descriptions line up.
    for (const SceneInfo& scene : AllScenes()) width = std::max(width, scene.Name.size());
    for (const SceneInfo& scene : AllScenes()) out << fmt::format("{:{}}  {}\n", scene.Name, width, scene.HowToPlay);
}

Failure UnknownScene(const std::string& name) {
    std::vector<std::string> names;
    for (const SceneInfo& scene : AllScenes()) names.push_back(scene.Name);
    // The {:?} form quotes the name and escapes line breaks, which keeps the complaint on one
    // line.
    const std::string problem = name.empty() ? "no scene given" : fmt::format("unknown scene {:?}", name);
    return {fmt::format("{}; the scenes are: {}", problem, fmt::join(names, ", "))};
}

Failure Expected(std::string_view option, std::string_view form, const std::string& typed) {
    return {fmt::format("{} needs {}, not {:?}", option, form, typed)};
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be used up: "12x" stops early and is refused, as are an empty text, "-1"
    // and a number beyond 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // A side that is no number becomes 0, which falls below kSmallestSide, so the range check
    // refuses it as well. "540x960" gives (540, 960), while "32x960" is refused.
    const glm::ivec2 size(ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0));
    if (std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) return std::nullopt;
    return size;
}

Result<std::filesystem::path> CheckDataFolder(Program program, const std::optional<std::string>& typed) {
    if (typed) {
        std::error_code ignored;
        // A folder that does not exist yet is accepted; only something present that is not a
        // folder is refused. The error code keeps is_directory from throwing.
        const bool isFile = Files::Exists(*typed) && !std::filesystem::is_directory(*typed, ignored);
        if (typed->empty() || isFile) return Expected("--data-dir", "a folder", *typed);
        return std::filesystem::path(*typed);
    }
    // For the driver an empty path is a valid answer and means that no folder is used.
    if (program == Program::Playtest) return std::filesystem::path();
    if (const auto folder = Files::UserDataFolder()) return *folder;
    return Failure{"there is no home folder to keep progress in; give one with --data-dir"};
}

Result<RunOptions> CheckRun(Program program, const Arguments& typed) {
    RunOptions run;
    if (typed.Seed) {
        const auto seed = ParseSeed(*typed.Seed);
        if (!seed) return Expected("--seed", "a whole number from 0 up", *typed.Seed);
        run.Seed = *seed;
    } else if (program == Program::Game) {
        run.Seed = std::random_device()();
    }
    if (typed.SettingsFile) {
        const auto settings = Settings::Load(*typed.SettingsFile);
        if (!settings) return Failure{"settings file " + settings.Error()};
        run.Settings = *settings;
    }
    const auto folder = CheckDataFolder(program, typed.DataFolder);
    if (!folder) return Failure{folder.Error()};
    run.DataFolder = *folder;
    return run;
}

Result<LaunchOptions> Check(Program program, const Arguments& typed) {
    const auto run = CheckRun(program, typed);
    if (!run) return Failure{run.Error()};
    // A size left out is parsed as empty text and yields none, which is no error. Only a typed
    // value that fails to parse is refused; --now below works the same way.
    const auto size = ParseSize(typed.Size.value_or(""));
    if (typed.Size && !size) {
        return Expected("--size", fmt::format("WxH, each from {} to {}", kSmallestSide, kLargestSide), *typed.Size);
    }
    const auto now = DateTime::Parse(typed.Now.value_or(""));
    if (typed.Now && !now) return Expected("--now", "a time such as 2027-03-03T19:30:00", *typed.Now);
    // The scene is looked up last, so a bad option is reported before an unknown scene.
    const SceneInfo* scene = FindScene(typed.Scene);
    if (!scene) return UnknownScene(typed.Scene);
    return LaunchOptions{*scene, *run, size, now, typed.Verbose};
}

}

CommandLine ReadCommandLine(Program program, std::span<const char* const> arguments, std::ostream& out,
                            std::ostream& errors) {
    CLI::App parser;
    Arguments typed;
    Declare(parser, program, typed);
    const auto refuse = [&](std::string_view reason) {
        errors << fmt::format("{}: {}\n", parser.get_name(), reason);
        return CommandLine{.ExitStatus = CommandLine::kBadOptionsStatus};
    };

    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        out << parser.help();
        return {};
    } catch (const CLI::Error& error) {
        return refuse(error.what());
    }
    // This comes before Check, so the list appears even when no scene is given or another value
    // would be refused.
    if (typed.List) {
        ListScenes(program, out);
        return {};
    }
    const auto launch = Check(program, typed);
    return launch ? CommandLine{*launch} : refuse(launch.Error());
}

}
