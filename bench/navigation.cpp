#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/physics.h"
#include "engine/runtime.h"

namespace recess {
namespace {

constexpr int kAgents = 100;
constexpr float kYard = 60;

/// Picks a new point of the yard each time its agent has arrived, as a wandering flock does.
class Wanderer : public Component {
public:
    static Vector3 AnyPoint() {
        return {Random().Float(-kYard / 2 + 2, kYard / 2 - 2), 0, Random().Float(-kYard / 2 + 2, kYard / 2 - 2)};
    }

    static void Wander(NavigationAgent& agent) {
        const bool done =
            agent.RemainingDistance() <= agent.StoppingDistance && (!agent.HasPath() || agent.Velocity() == Vector3(0));
        if (done) agent.SetDestination(AnyPoint());
    }

private:
    void OnFrame() override { Wander(Owner().Get<NavigationAgent>()); }
};

/// A yard with rows of pens to walk round, and the agents scattered over it.
void BuildYard() {
    Object& yard = NewObject("Yard");
    yard.Add<NavigationMesh>().Settings.CellSize = 0.3f;
    yard.AddChild("Floor").SetLocalPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(kYard, 1, kYard));
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            yard.AddChild("Pen")
                .SetLocalPosition({column * 11.f, 1, row * 11.f})
                .Add<BoxCollider>(Vector3(5, 2, row % 2 == 0 ? 1.f : 5.f));
        }
    }
    for (int i = 0; i < kAgents; ++i) {
        Object& sheep = NewObject("Sheep").SetPosition(Wanderer::AnyPoint());
        sheep.Add<NavigationAgent>().StoppingDistance = 0.5f;
        sheep.Add<Wanderer>();
    }
}

/// The agents' share of a frame: their walk, and the paths of those that set off again.
void HundredAgentsOnOneMesh(benchmark::State& state) {
    Runtime runtime({"yard", "", BuildYard});
    for (int i = 0; i < 120; ++i) runtime.Frame();
    const auto agents = FindAllInScene<NavigationAgent>();
    for (auto _ : state) {
        for (const Ref<NavigationAgent>& agent : agents) Wanderer::Wander(*agent);
        NavigationMesh::AdvanceAll();
    }
    int walking = 0;
    for (const Ref<NavigationAgent>& agent : agents) walking += agent->HasPath() ? 1 : 0;
    state.counters["walking"] = walking;
}
BENCHMARK(HundredAgentsOnOneMesh)->Unit(benchmark::kMicrosecond);

/// Whole frames of the same yard, with the wanderers picking new points.
void HundredAgentsFrame(benchmark::State& state) {
    Runtime runtime({"yard", "", BuildYard});
    for (int i = 0; i < 120; ++i) runtime.Frame();
    for (auto _ : state) runtime.Frame();
}
BENCHMARK(HundredAgentsFrame)->Unit(benchmark::kMicrosecond);

/// Baking the yard.
void BakeYard(benchmark::State& state) {
    Runtime runtime({"yard", "", BuildYard});
    runtime.Frame();
    NavigationMesh& surface = *FindInScene<NavigationMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(surface.Bake());
}
BENCHMARK(BakeYard)->Unit(benchmark::kMillisecond);

}
}
