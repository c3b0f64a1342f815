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
// Each scene is measured in a process of its own, first without drawing and then with it. It exits with 1 when a
// scene misses one of the limits that it prints.
namespace recess {
namespace {

constexpr float kLongestLevel = 150;
constexpr int kLeastFrames = 3600;
constexpr int kWarmReloads = 20;
constexpr int kReloads = 200;
constexpr int kFramesBetweenPictures = 90;

// What a scene may cost without drawing.
constexpr double kMostFrameMs = 2;
/// For the arenas, and for a full flock of sheep walking on their navigation mesh.
constexpr double kMostCrowdedFrameMs = 4;
constexpr double kLeastSpeed = 20;
constexpr double kMostMegabytes = 100;
constexpr double kMostGrowthMegabytes = 5;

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
    for (const auto start = Time::Frame(); Time::Frame() < start + kLeastFrames;) {
        Outcome outcome{};
        Sequence player = AutoPlayer::Perform({Goal::Play, kLongestLevel}, outcome);
        while (player.Advance()) playFrame();
        ReloadScene();
        runtime.Frame();
    }
}

/// The limits that a scene misses, or "ok".
std::string Verdict(std::string_view scene, std::size_t frames, double p99, double speed, double memory,
                    double growth) {
    std::vector<std::string> missed;
    // A player that stops at once leaves nothing to measure, which is no pass.
    if (frames == 0) missed.push_back("a frame played");
    const bool crowded = scene.ends_with("-arena") || scene == "sheep-herding";
    const double mostFrameMs = crowded ? kMostCrowdedFrameMs : kMostFrameMs;
    if (p99 >= mostFrameMs) missed.push_back(fmt::format("99th < {} ms", mostFrameMs));
    if (speed < kLeastSpeed) missed.push_back(fmt::format("x real >= {}", kLeastSpeed));
    if (memory >= kMostMegabytes) missed.push_back(fmt::format("memory < {} MB", kMostMegabytes));
    if (growth >= kMostGrowthMegabytes) missed.push_back(fmt::format("growth < {} MB", kMostGrowthMegabytes));
    return missed.empty() ? "ok" : fmt::format("misses {}", fmt::join(missed, ", "));
}

/// Prints the costs without drawing, and answers the verdict on them.
std::string MeasureSimulation(const SceneInfo& scene) {
    Runtime runtime(scene);
    std::vector<double> frames;
    PlayLevels(runtime, [&] {
        const auto start = Clock::now();
        runtime.Frame();
        frames.push_back(MillisecondsSince(start));
    });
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
    const double p99 = Percentile(frames, 0.99), growth = ResidentMegabytes() - warmMemory;
    fmt::print("{:<20}{:>8.3f}{:>8.3f}{:>8.0f}{:>9.1f}{:>8.0f}{:>8.1f}", scene.Name, Percentile(frames, 0.5), p99,
               speed, Percentile(loads, 0.5), memory, growth);
    return Verdict(scene.Name, frames.size(), p99, speed, memory, growth);
}

void MeasureDrawing(const SceneInfo& scene, const std::string& verdict) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) return fmt::print("  {}  {}\n", error, verdict);
    Runtime runtime(scene);
    DrawStats most;
    std::vector<double> times;
    PlayLevels(runtime, [&] {
        runtime.Frame();
        if (Time::Frame() % kFramesBetweenPictures != 1) return;
        const DrawStats stats = renderer->Draw(540, 960);
        most.DrawCalls = std::max(most.DrawCalls, stats.DrawCalls);
        most.Triangles = std::max(most.Triangles, stats.Triangles);
        times.push_back(stats.Milliseconds);
    });
    fmt::print("{:>8}{:>11}{:>9.1f}  {}\n", most.DrawCalls, most.Triangles, Percentile(times, 0.5), verdict);
}

bool MeasureApart(const SceneInfo& scene) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const std::string verdict = MeasureSimulation(scene);
        MeasureDrawing(scene, verdict);
        std::exit(verdict == "ok" ? 0 : 2);
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}
}

int main(int argc, char** argv) {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    fmt::print("{:<20}{:>16}{:>8}{:>9}{:>16}{:>28}\n", "", "frame ms", "x real", "load", "memory MB",
               "drawing at 540x960");
    fmt::print("{:<20}{:>8}{:>8}{:>8}{:>9}{:>8}{:>8}{:>8}{:>11}{:>9}  {}\n", "scene", "median", "99th", "time", "ms",
               "in use", "growth", "calls", "triangles", "ms", "limits");
    bool sound = true;
    for (const auto& scene : recess::AllScenes()) {
        if (wanted.empty() || std::ranges::count(wanted, scene.Name) > 0) sound &= recess::MeasureApart(scene);
    }
    return sound ? 0 : 1;
}
