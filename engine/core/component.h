#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/run_scoped.h"
#include "engine/core/scene.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/random.h"

namespace recess {

class Collider;
class Collider2D;
struct Contact;
struct Contact2D;
struct ParticleHit;

/// Names a running sequence; 0 names none.
using SequenceId = std::uint64_t;

/// A piece of behaviour on an object. Override the steps that it needs.
///
/// Components take each step in the order in which they were added to the scene. A copy of an object copies its
/// components with their copy constructors: the values as they stand, but no delayed call and no sequence.
class alignas(kCacheLine) Component : public Entity {
public:
    /// The object that carries this component. Not available in a constructor.
    Object& Owner() const { return *m_Owner; }
    const std::string& Name() const { return m_Owner->Name(); }
    bool HasTag(std::string_view tag) const { return m_Owner->HasTag(tag); }
    /// The name of the component's class, without its namespace.
    std::string TypeName() const;

    /// The component's own switch.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// True between the enabled and the disabled step.
    bool IsLive() const { return m_Live; }
    bool WasCreated() const { return m_Created; }

    /// Calls a method of this component, or a lambda, after scaled seconds: also on an inactive object, and never
    /// inside this call. Calls of one name stack.
    template <class Function>
    void CallAfter(std::string_view name, float seconds, Function function) {
        Schedule(name, seconds, -1, Bind(std::move(function)));
    }
    /// As `CallAfter`, and then again every `interval` seconds, at most once a frame.
    template <class Function>
    void CallEvery(std::string_view name, float firstAfter, float interval, Function function) {
        Schedule(name, firstAfter, std::max(interval, 0.f), Bind(std::move(function)));
    }
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs a sequence at once up to its first wait. It ends early when this component is destroyed or its object
    /// is switched off; on an inactive object it does not start.
    SequenceId Run(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    // Sent by physics and particles, also to a disabled component.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnContactEnter2D(const Contact2D&) {}
    virtual void OnContactStay2D(const Contact2D&) {}
    virtual void OnContactExit2D(const Contact2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    /// The particles of one system that struck `other` in this frame.
    virtual void OnParticleHit(Object& /*other*/, std::span<const ParticleHit>) {}

protected:
    Component() = default;
    Component(const Component& original) : Entity(original), m_Enabled(original.m_Enabled) {}

    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnDisabled() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Only for a component that was created. Its siblings and children can still be read.
    virtual void OnDestroyed() {}

    /// For the engine's own components: asks for the two notices below. They may only take note, not change the scene.
    void WatchObject() { m_Owner->m_Watched = true; }
    /// The world pose changed, for the first time since it was last read.
    virtual void OnMoved() {}
    /// The object or an ancestor has a new parent, or the object a new layer.
    virtual void OnReparented() {}

private:
    friend class Object;
    friend class World;

    // Override these like the others. The defaults note that the step is unused, so that it costs nothing.
    virtual void OnFrame() { m_UnusedSteps |= kFrameStep; }
    virtual void OnLateFrame() { m_UnusedSteps |= kLateStep; }
    virtual void OnPhysicsStep() { m_UnusedSteps |= kPhysicsStep; }

    template <class Class, class Result>
    std::function<void()> Bind(Result (Class::*method)()) {
        return [self = static_cast<Class*>(this), method] { (self->*method)(); };
    }
    std::function<void()> Bind(std::function<void()> function) { return function; }
    void Schedule(std::string_view name, float delay, float interval, std::function<void()> function);

    static constexpr std::uint8_t kFrameStep = 1, kLateStep = 2, kPhysicsStep = 4;

    Object* m_Owner = nullptr;
    Object::Copier m_Copier = nullptr;
    std::uint8_t m_UnusedSteps = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Doomed = false;
    bool m_Dying = false;
    bool m_HostsSequences = false;
};

/// Sends a step to every created component of an active object; a fault ends only that component's step.
template <class... Params, class... Args>
void Send(Object& object, const char* stepName, void (Component::*step)(Params...), Args&&... args) {
    for (const auto& component : object.FindAll<Component>()) {
        if (!component || !component->WasCreated()) continue;
        Guard(component.Get(), stepName, [&] { (component.Get()->*step)(args...); });
    }
}

/// A field that a copy of its component does not take over, such as a handle into a library.
template <class T>
struct NotCopied {
    T Value{};

    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) = delete;

    T& operator*() { return Value; }
    const T& operator*() const { return Value; }
    T* operator->() { return &Value; }
    const T* operator->() const { return &Value; }
};

}
