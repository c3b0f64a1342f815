/*
 * Times the filling of a ball-shaped vessel while its wobble changes. The vessel is built once,
 * outside the timing, and the same output mesh is passed to each filling.
 */
#include <benchmark/benchmark.h>

#include "engine/render/liquid.h"

// What filling a liquid model costs for each picture, by the size of its mesh.
namespace recess {
namespace {

/// A closed ball of `rings` bands of `sides` quads.
Mesh Ball(int sides, int rings) {
    Mesh ball;
    const auto at = [&](int side, int ring) {
        const float longitude = 360.f * static_cast<float>(side) / static_cast<float>(sides);
        // Runs from -90 at ring 0 to 90 at the last ring.
        const float latitude = 180.f * static_cast<float>(ring) / static_cast<float>(rings) - 90;
        const Vector3 point(Rotated({std::cos(Radians(latitude)), 0}, longitude), std::sin(Radians(latitude)));
        // Swapping y and z puts the poles on the y axis. The radius is 1.
        return ball.AddVertex({Vector3(point.x, point.z, point.y), Vector3(point.x, point.z, point.y)});
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            ball.AddQuad(at(side, ring), at(side, ring + 1), at(side + 1, ring + 1), at(side + 1, ring));
        }
    }
    return ball;
}

void FillAVessel(benchmark::State& state) {
    // Half as many rings as sides: 16 gives 8 rings, so 128 quads.
    const Mesh vessel = Ball(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) / 2);
    Material look{.Shade = Shading::Liquid};
    look.SetFloat("_FillAmount", 0.3f);
    Mesh liquid;
    float wobble = 0;
    for (auto _ : state) {
        // Alternates between 0.05 and 0, so no iteration repeats the look of the one before.
        look.SetFloat("_WobbleX", wobble = -wobble + 0.05f);
        FillVessel(vessel, look, Matrix(1), liquid);
        benchmark::DoNotOptimize(liquid.Vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(vessel.TriangleCount());
}
BENCHMARK(FillAVessel)->Arg(16)->Arg(48);

}
}
