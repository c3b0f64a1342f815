#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/render/capture.h"
#include "engine/runtime.h"
#include "playtest/auto_player.h"

// Prints what each scene costs while its automatic player plays it: bench_scenes [SCENE...]
// Each scene is measured without drawing and then with it, each in a process of its own. It exits with 1 when a scene
// misses one of the limits that it prints.
namespace recess {
namespace {

constexpr float kLongestLevel = 150;
constexpr int kLeastFrames = 3600;
constexpr int kWarmReloads = 20;
constexpr int kReloads = 200;
constexpr int kFramesBetweenPictures = 90;

// What a scene may cost without drawing: a frame at the 99th percentile, and a load.
constexpr double kMostFrameMs = 2;
constexpr double kMostCrowdedFrameMs = 4;
constexpr double kMostLoadMs = 30;
constexpr double kMostWordsLoadMs = 100;
constexpr double kLeastSpeed = 20;
constexpr double kMostMegabytes = 100;
constexpr double kMostGrowthMegabytes = 5;
// A typical picture at 540x960, and any picture after the first: a slower one is seen as a stutter.
constexpr double kMostDrawMs = 33;
constexpr double kMostStutterMs = 50;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Plays level after level, each to its last second, until a minute of them has passed.
void PlayLevels(Runtime& runtime, const std::function<void()>& playFrame) {
    // The first frame, as the driver's `load` plays it, before the player looks.
    runtime.Frame();
    for (const auto start = Time::Frame(); Time::Frame() < start + kLeastFrames;) {
        Outcome outcome{};
        Sequence player = AutoPlayer::Perform({Goal::Play, kLongestLevel}, outcome);
        while (player.Advance()) playFrame();
        ReloadScene();
        runtime.Frame();
    }
}

/// The arenas and the flock move many bodies at once.
bool IsCrowded(const SceneInfo& scene) {
    return scene.Family == "Arenas" || scene.Name == "sheep-herding";
}

/// The word games read their word lists as they load.
bool ReadsWords(const SceneInfo& scene) {
    return scene.Family == "Words";
}

/// The limits that a scene misses, or "ok".
std::string Verdict(const std::vector<std::string>& missed) {
    return missed.empty() ? "ok" : fmt::format("misses {}", fmt::join(missed, ", "));
}

/// Prints the costs without drawing, and adds the limits they miss to `missed`.
void MeasureSimulation(const SceneInfo& scene, std::vector<std::string>& missed) {
    Runtime runtime(scene);
    std::vector<double> frames;
    PlayLevels(runtime, [&] {
        const auto start = Clock::now();
        runtime.Frame();
        frames.push_back(MillisecondsSince(start));
    });
    if (frames.empty()) missed.push_back("a level that plays");
    const double speed = Count(frames) * Time::kFrame * 1000 / std::reduce(frames.begin(), frames.end());
    const double memory = ResidentMegabytes();

    std::vector<double> loads;
    double warmMemory = 0;
    for (int reload = -kWarmReloads; reload < kReloads; ++reload) {
        if (reload == 0) warmMemory = ResidentMegabytes();
        ReloadScene();
        for (int frame = 0; frame < 10; ++frame) runtime.Frame();
        loads.push_back(runtime.LastLoadMilliseconds());
    }
    const double p99 = Percentile(frames, 0.99), loadP99 = Percentile(loads, 0.99);
    const double growth = ResidentMegabytes() - warmMemory;
    fmt::print("{:<24}{:>8.3f}{:>8.3f}{:>8.0f}{:>9.1f}{:>8.1f}{:>8.0f}{:>8.1f}", scene.Name, Percentile(frames, 0.5),
               p99, speed, Percentile(loads, 0.5), loadP99, memory, growth);

    const double mostFrameMs = IsCrowded(scene) ? kMostCrowdedFrameMs : kMostFrameMs;
    const double mostLoadMs = ReadsWords(scene) ? kMostWordsLoadMs : kMostLoadMs;
    if (p99 >= mostFrameMs) missed.push_back(fmt::format("99th < {} ms", mostFrameMs));
    if (speed < kLeastSpeed) missed.push_back(fmt::format("x real >= {}", kLeastSpeed));
    if (loadP99 >= mostLoadMs) missed.push_back(fmt::format("load < {} ms", mostLoadMs));
    if (memory >= kMostMegabytes) missed.push_back(fmt::format("memory < {} MB", kMostMegabytes));
    if (growth >= kMostGrowthMegabytes) missed.push_back(fmt::format("growth < {} MB", kMostGrowthMegabytes));
}

void MeasureDrawing(const SceneInfo& scene, std::vector<std::string>& missed) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) {
        missed.push_back(error);
        return;
    }
    renderer->Prepare(540, 960);
    Runtime runtime(scene);
    DrawStats most;
    std::vector<double> times;
    double slowest = 0;
    PlayLevels(runtime, [&] {
        runtime.Frame();
        if (Time::Frame() % kFramesBetweenPictures != 1) return;
        const DrawStats stats = renderer->Draw(540, 960);
        most.DrawCalls = std::max(most.DrawCalls, stats.DrawCalls);
        most.Triangles = std::max(most.Triangles, stats.Triangles);
        if (!times.empty()) slowest = std::max(slowest, stats.Milliseconds);
        times.push_back(stats.Milliseconds);
    });
    const double p99 = Percentile(times, 0.99);
    fmt::print("{:>8}{:>11}{:>8.1f}{:>8.1f}{:>8.1f}{:>8.1f}", most.DrawCalls, most.Triangles, Percentile(times, 0.5),
               p99, times.empty() ? 0 : times.front(), slowest);
    if (Percentile(times, 0.5) >= kMostDrawMs) missed.push_back(fmt::format("drawing < {} ms", kMostDrawMs));
    if (slowest >= kMostStutterMs) missed.push_back(fmt::format("pictures after the first < {} ms", kMostStutterMs));
}

/// Runs `measure` in a process of its own, so that what one measurement leaves behind (painted pictures, laid out
/// glyphs, warm caches) does not flatter the next, and returns the limits that it missed.
std::vector<std::string> MeasureApart(const std::function<void(std::vector<std::string>&)>& measure) {
    std::fflush(stdout);
    int channel[2];
    if (pipe(channel) != 0) return {"a pipe to measure through"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::vector<std::string> missed;
        measure(missed);
        std::fflush(stdout);
        const std::string said = fmt::format("{}", fmt::join(missed, "\n"));
        const bool told = write(channel[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        std::_Exit(told ? 0 : 1);
    }
    close(channel[1]);
    std::string said;
    std::array<char, 512> buffer{};
    for (ssize_t got = 0; (got = read(channel[0], buffer.data(), buffer.size())) > 0;) said.append(buffer.data(), got);
    close(channel[0]);
    int status = 1;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {"a measurement that ends"};
    }
    std::vector<std::string> missed;
    for (std::size_t start = 0; start < said.size();) {
        const std::size_t end = std::min(said.find('\n', start), said.size());
        missed.push_back(said.substr(start, end - start));
        start = end + 1;
    }
    return missed;
}

/// Drawing is measured apart from the simulation: as in the game, the renderer is there before the scene loads.
bool Measure(const SceneInfo& scene) {
    std::vector<std::string> missed = MeasureApart([&](auto& missed) { MeasureSimulation(scene, missed); });
    std::ranges::move(MeasureApart([&](auto& missed) { MeasureDrawing(scene, missed); }), std::back_inserter(missed));
    fmt::print("  {}\n", Verdict(missed));
    return missed.empty();
}

}
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    fmt::print("{:<24}{:>16}{:>8}{:>17}{:>16}{:>51}\n", "", "frame ms", "x real", "load ms", "memory MB",
               "drawing at 540x960");
    fmt::print("{:<24}{:>8}{:>8}{:>8}{:>9}{:>8}{:>8}{:>8}{:>8}{:>11}{:>8}{:>8}{:>8}{:>8}  {}\n", "scene", "median",
               "99th", "time", "median", "99th", "in use", "growth", "calls", "triangles", "median", "99th", "first",
               "later", "limits");
    bool sound = true;
    for (const auto& scene : recess::AllScenes()) {
        if (wanted.empty() || std::ranges::count(wanted, scene.Name) > 0) sound &= recess::Measure(scene);
    }
    return sound ? 0 : 1;
}
