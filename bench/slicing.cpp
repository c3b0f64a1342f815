#include "engine/slicing/slice.h"

#include <benchmark/benchmark.h>

namespace recess {
namespace {

/// A torus of 2,000 triangles lying in the xz plane, its tube 0.5 thick about a circle of radius 2.
Mesh Torus(bool faceted) {
    constexpr int kAround = 40, kTube = 25;
    Mesh torus;
    const auto at = [](int around, int tube) {
        const float a = 2 * kPi * float(around % kAround) / kAround, t = 2 * kPi * float(tube % kTube) / kTube;
        const float reach = 2 + 0.5f * std::cos(t);
        return Vector3(reach * std::cos(a), 0.5f * std::sin(t), reach * std::sin(a));
    };
    for (int around = 0; around < kAround; ++around) {
        for (int tube = 0; tube < kTube; ++tube) torus.AddVertex({at(around, tube)});
    }
    const auto index = [](int around, int tube) { return std::uint32_t((around % kAround) * kTube + tube % kTube); };
    for (int around = 0; around < kAround; ++around) {
        for (int tube = 0; tube < kTube; ++tube) {
            torus.AddQuad(index(around, tube), index(around, tube + 1), index(around + 1, tube + 1),
                          index(around + 1, tube));
        }
    }
    if (faceted) torus.MakeFaceted();
    return torus;
}

/// A cut across the hole, which leaves a ring-shaped cap with a hole in it on each side.
void SliceTorus(benchmark::State& state) {
    const Mesh torus = Torus(state.range(0) != 0);
    const Plane plane = Plane::Through({0.1f, 0.1f, 0}, {0.2f, 1, 0.1f});
    for (auto _ : state) {
        auto sliced = Slice(torus, plane);
        benchmark::DoNotOptimize(sliced);
    }
    state.counters["triangles"] = double(torus.TriangleCount());
}
BENCHMARK(SliceTorus)->ArgName("faceted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}
}
