#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/roster.h"

namespace recess {

/// Owns the objects of a run and takes their components through the lifecycle. Internal to the engine.
class World {
public:
    World();

    static World& Current();

    Object& SceneRoot() const { return *m_SceneRoot; }
    Object& KeptRoot() const { return *m_KeptRoot; }
    Object& TemplateRoot() const { return *m_TemplateRoot; }

    /// Copies a tree under `parent`; its created steps wait for the end of the surrounding assembly.
    Object& CopyTree(Object& original, Object& parent);
    /// Brings the active flags below `top` up to date and runs the steps that follow from that.
    void RefreshActivity(Object& top);
    /// Runs whichever of the created, enabled and disabled steps is due.
    void RefreshActivity(Component& component);
    void NotifyReparented(Object& top);

    void BeginAssembly() { ++m_AssemblyDepth; }
    void EndAssembly();

    void DestroyLater(Object& object, float delay);
    void DestroyLater(Component& component);
    void DestroyNow(Object& object);
    /// Destroys everything but the kept objects.
    void ClearScene();
    void ClearAll();

    // The phases of a frame.
    void RunFirstFrames();
    void RunPhysicsSteps();
    void RunFrameSteps();
    void RunLateSteps();
    void DestroyDoomed();

    void SendFocus(bool focused);
    void SendQuit();

    SceneInfo Scene;
    bool ReloadRequested = false;
    bool QuitRequested = false;

private:
    struct Doom {
        Ref<Object> Target;
        double When;
    };
    using Components = std::vector<Ref<Component>>;

    static void UpdateActiveFlags(Object& object, Components& affected);
    static void MarkDying(Object& object, Components& dying);
    static void RunStep(Roster<Component>& roster, std::uint8_t flag, const char* name, void (Component::*step)());
    static void Retire(Object& object);

    void Enable(Component& component);
    void Disable(Component& component);
    void JoinRosters(Component& component);
    void RunLastSteps(Component& component);
    void RunLastSteps(Object& top);
    void DestroyNow(Component& component);
    void ClearRoot(Object& root);
    template <class Step>
    void Broadcast(const char* name, Step step);

    std::unique_ptr<Object> m_SceneRoot;
    std::unique_ptr<Object> m_KeptRoot;
    std::unique_ptr<Object> m_TemplateRoot;

    int m_AssemblyDepth = 0;
    Components m_Assembled;
    Components m_AwaitingFirstFrame;
    Roster<Component> m_FrameSteppers;
    Roster<Component> m_LateSteppers;
    Roster<Component> m_PhysicsSteppers;

    std::vector<Doom> m_DoomedObjects;
    Components m_DoomedComponents;
    /// Destroyed, but perhaps still running a step: freed between steps.
    std::vector<std::unique_ptr<Entity>> m_Graveyard;
};

namespace detail {

/// Promises an id to the copy of `original`, so that references can be translated before the copy exists.
void ReserveCopyId(const Entity& original);
void ForgetCopyId(const Entity& original);

}

}
