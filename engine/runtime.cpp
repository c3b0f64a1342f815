/*
 * Drives one run of a scene: the constructor sets up global state and loads the scene, Frame
 * advances it, and the destructor tears it down. Most of the state lives in World::Current() and
 * other globals, not in this object, so two runs cannot overlap. The order of calls in Frame
 * decides what each system sees of the others' work within a frame.
 */
#include "engine/runtime.h"

#include "engine/animation/animator.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/input/input_feed.h"
#include "engine/math/date_time.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/step.h"
#include "engine/platform/service_callbacks.h"
#include "engine/platform/settings.h"
#include "engine/storage/saved_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_routing.h"

namespace recess {
namespace {

void ResetClassWideState() {
    detail::Scoped::ResetAll(Lifetime::Scene);
    detail::Scoped::ResetAll(Lifetime::Run);
}

}

// The saved data takes the scene's name before the scene is moved into the world. Generators are
// seeded before LoadScene, so that building the scene already draws from them.
Runtime::Runtime(SceneInfo scene, RunOptions options)
    : m_SavedData(std::make_unique<SavedData>(options.DataFolder, scene.Name)) {
    ResetClassWideState();
    Journal::Clear();
    Settings::Apply(options.Settings);
    CurrentDevices() = std::move(options.Desktop);
    Random() = Generator(options.Seed);
    // Inverting the bits gives a different seed, so the two generators do not start alike: 1
    // becomes 18446744073709551614.
    EffectsRandom() = Generator(options.EffectsSeed.value_or(~options.Seed));
    World::Current().Scene = std::move(scene);
    LoadScene();
}

Runtime::~Runtime() {
    // Sent while the objects still exist. m_SavedData is a member and outlives this body, so quit
    // steps can still store progress.
    World::Current().SendQuit();
    World::Current().ClearAll();
    ResetClassWideState();
}

void Runtime::Frame() {
    World& world = World::Current();
    AdvanceClocks();
    Calendar::Advance(1.0 / 60);
    RunServiceCallbacks();

    world.RunFirstFrames();

    // May run no times, once or several times in a frame, so per-frame work does not belong here.
    while (BeginPhysicsStep()) {
        InputFeed::BeginPhysicsStep();
        world.RunPhysicsSteps();
        physics::Step(Time::Delta());
        ResumeSequences(/*afterPhysicsStep=*/true);
        InputFeed::EndPhysicsStep();
    }

    InputFeed::BeginFrame();
    RoutePointers();

    world.RunFrameSteps();
    RunDelayedCalls();
    ResumeSequences();
    UpdateTweens();
    NavigationMesh::AdvanceAll();
    Animator::AdvanceAll();
    physics::SmoothBodies();
    world.RunLateSteps();
    ParticleSystem::AdvanceAll();

    world.DestroyDoomed();
    // Whatever appeared in this frame is set up before it is first drawn.
    world.RunFirstFrames();

    // Cleared before loading, so that a reload asked for during the load is kept for the next
    // frame.
    if (std::exchange(world.ReloadRequested, false)) {
        LoadScene();
        world.RunFirstFrames();
    }
    // After the load, as what the old scene's last steps and the new one's first steps store belongs to this frame.
    Save();
    Canvas::LayOutAll();
}

void Runtime::SetFocus(bool focused) {
    // Hearing the same state again does nothing.
    if (std::exchange(m_Focused, focused) == focused) return;
    if (!focused) InputFeed::ReleaseAll();
    World::Current().SendFocus(focused);
    // A hidden window plays no more frames, and may be killed as it is.
    Save();
}

bool Runtime::QuitRequested() const {
    return World::Current().QuitRequested;
}

void Runtime::Save() {
    m_SavedData->Store().Commit();
    // The log gets the cause as well; the player's notice is the message alone.
    for (const StoreProblem& problem : m_SavedData->Store().TakeProblems()) {
        Log::Error(fmt::format("{} ({})", problem.Message, problem.Cause));
        m_Notices.push_back(problem.Message);
    }
}

// Serves the first load and each reload. Old objects go first, then scene state is reset, and only
// then is the new scene built, so nothing it sets up is wiped. State with the Run lifetime is not
// reset here.
void Runtime::LoadScene() {
    const auto began = std::chrono::steady_clock::now();
    World& world = World::Current();
    world.ClearScene();
    detail::Scoped::ResetAll(Lifetime::Scene);
    RestartSceneClock();
    {
        const Assembly assembly;
        Guard(nullptr, "building the scene", world.Scene.Build);
    }
    m_LastLoadMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}
