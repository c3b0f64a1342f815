/*
 * Times whole runtime frames over scenes filled with many moving objects or many tweens. Each
 * benchmark passes a builder to one helper, which creates the runtime and times its frames.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "engine/tween/tween.h"

// What a frame costs as objects and tweens multiply. Read the results as ratios within one run.
namespace recess {
namespace {

class Drifter : public Component {
    void OnFrame() override { Owner().SetLocalPosition(Owner().LocalPosition() + kUp * Time::Delta()); }
};

void PlayFrames(benchmark::State& state, std::function<void()> build) {
    Runtime runtime({"bench", "", std::move(build)});
    // This frame stays outside the timing.
    runtime.Frame();
    for (auto _ : state) runtime.Frame();
}

void Components(benchmark::State& state) {
    PlayFrames(state, [&] {
        for (int i = 0; i < state.range(0); ++i) NewObject("active").Add<Drifter>();
        for (int i = 0; i < state.range(1); ++i) NewObject("inactive").SetActive(false).Add<Drifter>();
    });
}
// The first two cases differ only in 10,000 inactive objects, so their difference is what inactive
// objects cost.
BENCHMARK(Components)->ArgNames({"active", "inactive"})->Args({1'000, 0})->Args({1'000, 10'000})->Args({10'000, 0});

void Tweens(benchmark::State& state) {
    PlayFrames(state, [&] {
        for (int i = 0; i < state.range(0); ++i) TweenLocalPosition(NewObject("mover"), kUp, 1).PingPong();
    });
}
BENCHMARK(Tweens)->Arg(1'000)->Arg(10'000);

}
}
