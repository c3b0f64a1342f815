#include <benchmark/benchmark.h>

#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"

namespace recess {
namespace {

/// What saving adds to a frame that changed that many keys.
void CommitChangedKeys(benchmark::State& state) {
    const Files::TemporaryFolder folder;
    PrefStore store(folder.Path());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int key = 0; key < state.range(0); ++key) store.Set(std::to_string(key), frame);
        store.Commit();
    }
}
BENCHMARK(CommitChangedKeys)->Arg(0)->Arg(1)->Arg(20)->UseRealTime();

}
}
