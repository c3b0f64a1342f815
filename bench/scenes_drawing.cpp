#include <benchmark/benchmark.h>

#include "engine/render/capture.h"
#include "engine/runtime.h"

namespace recess {
namespace {

constexpr int kFramesToSettle = 60;

/// One picture of a scene's opening screen at 540x960. On a software driver it should stay under 33 ms.
void DrawScene(benchmark::State& state) {
    std::string error;
    const auto renderer = OffscreenRenderer::Open(error);
    if (!renderer) return state.SkipWithError(error.c_str());
    const SceneInfo& scene = AllScenes()[state.range(0)];
    Runtime runtime(scene);
    for (int i = 0; i < kFramesToSettle; ++i) runtime.Frame();
    // The first picture also compiles shaders and paints textures.
    const DrawStats stats = renderer->Draw(540, 960);
    for (auto _ : state) renderer->Draw(540, 960);
    state.SetLabel(scene.Name);
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["triangles"] = stats.Triangles;
}

}
}

// The scenes register themselves before `main`, in no known order, so they are counted only here.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (int scene = 0; scene < recess::Count(recess::AllScenes()); ++scene) {
        benchmark::RegisterBenchmark("DrawScene", recess::DrawScene)
            ->Arg(scene)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
}
