#include <benchmark/benchmark.h>

#include "engine/resources/text_resources.h"

namespace recess {
namespace {

/// What a word game's load spends on reading its list into lines.
void LoadWordList(benchmark::State& state) {
    const char* name = state.range(0) == 0 ? "all_words" : "common_words";
    std::size_t lines = 0;
    for (auto _ : state) lines = TextResources::LoadLines(name, 370'099).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LoadWordList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
}
