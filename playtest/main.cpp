/*
 * Reads the command line, opens the log and runs the driver on standard input and output, passing
 * on its exit status.
 */
#include <iostream>

#include "engine/platform/log_file.h"
#include "playtest/driver.h"

int main(int argc, char** argv) {
    using namespace recess;
    const CommandLine line = ReadCommandLine(Program::Playtest, {argv, argv + argc}, std::cout, std::cerr);
    if (!line.Launch) return line.ExitStatus;
    // Named, so that it lives until RunDriver returns.
    const LogFile log(line.Launch->Run.DataFolder, line.Launch->Verbose);
    return RunDriver(*line.Launch, std::cin, std::cout);
}
