#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>

#include "engine/math/date_time.h"
#include "engine/runtime.h"

namespace recess {

enum class Program { Game, Playtest };

/// What a command line asks for, checked: the scene exists and the settings are sound.
struct LaunchOptions {
    SceneInfo Scene;
    /// Unless told otherwise, the game has the user's data folder and a random seed; the driver has none and 1.
    RunOptions Run;
    /// The size of the picture; none leaves it to the program.
    std::optional<glm::ivec2> Size;
    /// Only the driver can set the calendar.
    std::optional<DateTime> Now;
    bool Verbose = false;
};

/// Either something to launch, or the status to exit with.
struct CommandLine {
    static constexpr int kBadOptionsStatus = 2;

    std::optional<LaunchOptions> Launch;
    int ExitStatus = 0;
};

/// Reads a program's arguments, its own name first. Help and the list of scenes go to `out`, and a complaint to
/// `errors` as one line. Nothing on disk is changed.
CommandLine ReadCommandLine(Program program, std::span<const char* const> arguments, std::ostream& out,
                            std::ostream& errors);

}
