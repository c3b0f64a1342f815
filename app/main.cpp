/*
 * Starts the game from its command line and runs it until the window closes or the game asks to
 * quit. The window comes first, since a failure there ends the program with a message; then come
 * the log, the audio and the runtime. The loop reads window events, asks the pacer how many frames
 * the elapsed time is worth, runs that many, hands waiting notices to the banner and draws one
 * picture.
 */
#include <time.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/notice.h"
#include "engine/audio/audio_output.h"
#include "engine/core/journal.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/log_file.h"
#include "engine/platform/window.h"

namespace recess {
namespace {

using Clock = std::chrono::steady_clock;
using Interval = std::chrono::duration<double>;

/// How long ago the kernel started this process, loading its libraries included, to the hundredth of a second.
std::optional<double> SecondsSinceLaunch() {
    std::ifstream file("/proc/self/stat");
    // An unreadable file gives an empty string: `rfind` finds nothing, adding 1 wraps to 0, and
    // the reads below fail, so the result is empty.
    std::string stat((std::istreambuf_iterator<char>(file)), {});
    // The name in brackets may hold spaces; the start is the 20th field after it, in clock ticks since boot.
    std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    std::string field;
    // Skips 19 fields, so that the next read takes the 20th.
    for (int i = 0; i < 19 && fields >> field;) ++i;
    double ticks = 0;
    timespec now{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    // With 100 ticks a second, a start at tick 500,000 and a clock at 5000.25 s give 0.25 s.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void PlayUntilClosed(Window& window, Runtime& runtime, AudioOutput& audio) {
    FramePacer pacer;
    // Two frames a picture, when pictures are dear: 30 a second.
    pacer.SetLeastFramesPerPicture(window.DrawsSlowly() ? 2 : 1);
    bool wasHidden = false, shown = false;
    Clock::time_point before = Clock::now();
    for (window.ReadEvents(); !window.IsClosed() && !runtime.QuitRequested(); window.ReadEvents()) {
        runtime.SetFocus(window.HasFocus());
        // Compares the last state with the present one, so audio is told only when the window
        // becomes hidden or visible again.
        if (std::exchange(wasHidden, window.IsHidden()) != window.IsHidden()) audio.SetSuspended(window.IsHidden());
        const Clock::time_point now = Clock::now();
        // `before` moves on even while the window is hidden, so the pacer never receives the
        // hidden time as one long gap to catch up.
        const Interval passed = now - std::exchange(before, now);
        if (window.IsHidden()) continue;

        const int frames = pacer.FramesDue(passed.count());
        if (frames == 0) {
            std::this_thread::sleep_for(Interval(pacer.SecondsUntilDue()));
            continue;
        }
        // A quit request stops the remaining frames of this batch.
        for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) runtime.Frame();
        for (std::string& message : runtime.TakeNotices()) ShowNotice(std::move(message));
        window.Draw();
        if (!std::exchange(shown, true)) {
            const auto launched = SecondsSinceLaunch();
            if (launched)
                Log::Info(fmt::format("The first picture was shown {:.0f} ms after the launch", *launched * 1000));
        }
    }
}

int Play(LaunchOptions launch) {
    std::string error;
    const auto window = Window::Open("Recess", launch.Size, error);
    if (!window) {
        std::cerr << "recess: " << error << '\n';
        return EXIT_FAILURE;
    }
    // Locals are destroyed in reverse order, so the runtime goes before the audio, the log and the
    // window.
    const LogFile log(launch.Run.DataFolder, launch.Verbose);
    AudioOutput audio;
    launch.Run.Desktop = DesktopDevices();
    Runtime runtime(launch.Scene, launch.Run);
    PlayUntilClosed(*window, runtime, audio);
    return EXIT_SUCCESS;
}

}
}

int main(int argc, char** argv) {
    using namespace recess;
    const CommandLine line = ReadCommandLine(Program::Game, {argv, argv + argc}, std::cout, std::cerr);
    // Without a launch to carry out, the status from reading the command line becomes the exit
    // code.
    return line.Launch ? Play(*line.Launch) : line.ExitStatus;
}
