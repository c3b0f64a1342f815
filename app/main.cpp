#include <chrono>
#include <iostream>
#include <thread>

#include "app/notice.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/log_file.h"
#include "engine/platform/window.h"

namespace recess {
namespace {

using Clock = std::chrono::steady_clock;
using Interval = std::chrono::duration<double>;

void PlayUntilClosed(Window& window, Runtime& runtime, AudioOutput& audio) {
    FramePacer pacer;
    // Two frames a picture, when pictures are dear: 30 a second.
    pacer.SetLeastFramesPerPicture(window.DrawsSlowly() ? 2 : 1);
    bool wasHidden = false;
    Clock::time_point before = Clock::now();
    for (window.ReadEvents(); !window.IsClosed() && !runtime.QuitRequested(); window.ReadEvents()) {
        runtime.SetFocus(window.HasFocus());
        if (std::exchange(wasHidden, window.IsHidden()) != window.IsHidden()) audio.SetSuspended(window.IsHidden());
        const Clock::time_point now = Clock::now();
        const Interval passed = now - std::exchange(before, now);
        if (window.IsHidden()) continue;

        const int frames = pacer.FramesDue(passed.count());
        if (frames == 0) {
            std::this_thread::sleep_for(Interval(pacer.SecondsUntilDue()));
            continue;
        }
        for (int i = 0; i < frames && !runtime.QuitRequested(); ++i) runtime.Frame();
        for (std::string& message : runtime.TakeNotices()) ShowNotice(std::move(message));
        window.Draw();
    }
}

int Play(LaunchOptions launch) {
    std::string error;
    const auto window = Window::Open("Recess", launch.Size, error);
    if (!window) {
        std::cerr << "recess: " << error << '\n';
        return EXIT_FAILURE;
    }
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
    return line.Launch ? Play(*line.Launch) : line.ExitStatus;
}
