#pragma once

#include <istream>
#include <ostream>

#include "engine/platform/launch_options.h"

namespace recess {

/// Plays a scene from the commands in README.md, answering each with a line of JSON. Answers the exit status:
/// 1 if a command failed or an engine fault occurred, else 0.
int RunDriver(const LaunchOptions& options, std::istream& commands, std::ostream& answers);

}
