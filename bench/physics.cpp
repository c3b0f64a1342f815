#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <ctime>
#include <deque>

#include "engine/runtime.h"

namespace recess {
namespace {

constexpr int kBoxes = 300;
constexpr int kSettlingSteps = 100;
constexpr float kFloorWidth = 100;
/// A slow-motion effect shrinks the step with the time scale, down to this.
constexpr float kShortestGameStep = 0.0002f;

/// A hundred stacks of three.
Vector3 BoxPlace(int index) {
    return {index % 10 * 1.5f, 0.5f + index / 100 * 1.05f, index / 10 % 10 * 1.5f};
}

void AddFloor() {
    NewObject("Floor").SetPosition({0, -0.5f, 0}).Add<BoxCollider>(Vector3(kFloorWidth, 1, kFloorWidth));
}

/// One box of the stacks, awake.
Object& AddBox(int index) {
    Object& box = NewObject("Box").SetPosition(BoxPlace(index));
    box.Add<BoxCollider>();
    box.Add<Body>().SleepSpeed = 0;
    return box;
}

class ContactCounter : public Component {
    void OnContactEnter(const Contact& contact) override { benchmark::DoNotOptimize(contact.Points.size()); }
    void OnContactStay(const Contact& contact) override { benchmark::DoNotOptimize(contact.Points.size()); }
};

void BuildBoxes() {
    Time::SetPhysicsStep(Time::kFrame);
    AddFloor();
    for (int i = 0; i < kBoxes; ++i) AddBox(i).Add<ContactCounter>();
}

/// The same boxes in a plain Bullet world, solved as the engine solves them: with the same number of friction
/// directions, and overlaps undone by moving the bodies apart without giving them speed, however shallow.
class BareBoxes {
public:
    BareBoxes() {
        btContactSolverInfo& solver = m_World.getSolverInfo();
        solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        solver.m_erp2 = 0.6;
        solver.m_splitImpulsePenetrationThreshold = 0;
        Add(m_Floor, 0, {0, -0.5f, 0});
        for (int i = 0; i < kBoxes; ++i) Add(m_Box, 1, BoxPlace(i));
    }

    void Step() { m_World.stepSimulation(Time::kFrame, 0); }

private:
    void Add(btBoxShape& shape, btScalar mass, Vector3 place) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = m_Bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.getWorldTransform().setOrigin({place.x, place.y, place.z});
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        m_World.addRigidBody(&body);
    }

    btBoxShape m_Floor{{kFloorWidth / 2, 0.5, kFloorWidth / 2}};
    btBoxShape m_Box{{0.5, 0.5, 0.5}};
    std::deque<btRigidBody> m_Bodies;
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
};

template <class Work>
double ProcessorMilliseconds(Work work) {
    const std::clock_t began = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC;
}

/// Steps both worlds in turn. The ratio should stay at or under 1.5.
void AwakeBoxesAgainstBareBullet(benchmark::State& state) {
    Runtime runtime({"boxes", "", BuildBoxes});
    BareBoxes bare;
    for (int i = 0; i < kSettlingSteps; ++i) {
        runtime.Frame();
        bare.Step();
    }
    double engineTime = 0, bareTime = 0;
    for (auto _ : state) {
        engineTime += ProcessorMilliseconds([&] { runtime.Frame(); });
        bareTime += ProcessorMilliseconds([&] { bare.Step(); });
    }
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineTime / bareTime;
}
BENCHMARK(AwakeBoxesAgainstBareBullet)->Unit(benchmark::kMillisecond);

/// What one colliding particle costs in a frame, as a point and as a ball.
void ShortCastAmongBoxes(benchmark::State& state) {
    Runtime runtime({"boxes", "", BuildBoxes});
    const float radius = static_cast<float>(state.range()) / 10;
    int index = 0;
    for (auto _ : state) {
        const Ray ray{BoxPlace(index++ % kBoxes) + kLeft * 0.75f, kRight};
        benchmark::DoNotOptimize(Physics::CastSphere(ray, radius, 0.5f));
    }
}
BENCHMARK(ShortCastAmongBoxes)->Arg(0)->Arg(1);

/// A frame at the shortest physics step that a game sets, 83 steps, among `state.range()` of the boxes.
void FrameAtTheShortestStep(benchmark::State& state) {
    const auto boxes = static_cast<int>(state.range());
    Runtime runtime({"boxes", "", [boxes] {
                         AddFloor();
                         for (int i = 0; i < boxes; ++i) AddBox(i);
                         Time::SetPhysicsStep(kShortestGameStep);
                     }});
    runtime.Frame();
    for (auto _ : state) runtime.Frame();
}
BENCHMARK(FrameAtTheShortestStep)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}
}
