/*
 * Takes the components of a run through their lifecycle: created, enabled, first frame, repeated
 * steps, disabled, destroyed. A change of activity first settles the flags of a whole tree and
 * then runs the steps that follow, oldest component first. Since a step may destroy other
 * components, the lists hold `Ref`s that are tested again just before use. Destruction runs the
 * last steps, retires the entity and moves it to the graveyard, so its memory outlives the step
 * that asked for it.
 */
#include "engine/core/world.h"

namespace recess {
namespace {

RunScoped<World> g_World;

/// Puts components in the order in which they were added, dropping those that are gone.
void SortByAge(std::vector<Ref<Component>>& components) {
    // The empty references must go first, because the sort looks through each one for its serial.
    std::erase_if(components, [](const auto& component) { return !component; });
    std::ranges::sort(components, {}, [](const auto& component) { return component->Serial(); });
}

// The member must be in the list, as the search result is used directly. Ownership moves out
// before the erase, which then removes only an empty pointer and leaves the entity alive.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& member) {
    const auto place = std::ranges::find(list, &member, &std::unique_ptr<T>::get);
    auto extracted = std::move(*place);
    list.erase(place);
    return extracted;
}

}

// A root has no parent to take its activity from, and `UpdateActiveFlags` reads the parent, so the
// flags of the roots are set by hand here.
World::World()
    : m_SceneRoot(new Object("Scene")), m_KeptRoot(new Object("Kept")), m_TemplateRoot(new Object("Templates")) {
    m_SceneRoot->m_Active = m_KeptRoot->m_Active = true;
    m_TemplateRoot->m_ActiveSelf = false;
}

World& World::Current() {
    return *g_World;
}

Object& World::CopyTree(Object& original, Object& parent) {
    // Hand out every new id first, so that each `Ref` can translate itself while its component is copied.
    std::vector<std::pair<const Component*, Object*>> components;
    std::vector<const Entity*> originals;
    const auto copyObjects = [&](auto& self, const Object& source, Object& into) -> std::unique_ptr<Object> {
        detail::ReserveCopyId(*originals.emplace_back(&source));
        std::unique_ptr<Object> copy(new Object(source, &into));
        for (const auto& component : source.m_Components) {
            // Doomed components and doomed children are left out of the copy and get no id. The
            // top object is copied without that test.
            if (component->m_Doomed) continue;
            detail::ReserveCopyId(*originals.emplace_back(component.get()));
            components.emplace_back(component.get(), copy.get());
        }
        for (const auto& child : source.m_Children) {
            if (!child->m_Doomed) copy->m_Children.push_back(self(self, *child, *copy));
        }
        return copy;
    };
    auto tree = copyObjects(copyObjects, original, parent);

    // Components are copied by age across the whole tree, not object by object, so the copies are
    // made in the order in which the originals were added.
    std::ranges::sort(components, {}, [](const auto& pair) { return pair.first->Serial(); });
    detail::g_Copying = true;
    for (const auto& [source, owner] : components) {
        Guard(source, "copy", [&] {
            Component& copy = *owner->m_Components.emplace_back(source->m_Copier(*source));
            copy.m_Owner = owner;
            // Handing on the copier lets the copy be copied in its turn.
            copy.m_Copier = source->m_Copier;
        });
    }
    detail::g_Copying = false;
    for (const Entity* entity : originals) detail::ForgetCopyId(*entity);

    // The tree joins its parent only once its components are in place, and only then are flags
    // worked out and steps run.
    Object& copy = *parent.m_Children.emplace_back(std::move(tree));
    RefreshActivity(copy);
    return copy;
}

void World::UpdateActiveFlags(Object& object, Components& affected) {
    const bool active = object.m_ActiveSelf && object.m_Parent->m_Active;
    // An unchanged flag ends the descent, since nothing below can change either. If a parent goes
    // inactive, a child that had switched itself off is already inactive, and its subtree is
    // skipped.
    if (active == object.m_Active) return;
    object.m_Active = active;
    for (const auto& component : object.m_Components) {
        affected.emplace_back(*component);
        if (!active) component->StopAllSequences();
    }
    for (const auto& child : object.m_Children) UpdateActiveFlags(*child, affected);
}

// Flags are settled for the whole tree before the first step runs, so that no step sees a
// half-updated tree.
void World::RefreshActivity(Object& top) {
    Components affected;
    UpdateActiveFlags(top, affected);
    SortByAge(affected);
    for (const auto& component : affected) {
        if (component) RefreshActivity(*component);
    }
}

void World::RefreshActivity(Component& component) {
    const Object& owner = component.Owner();
    // Asked anew after each step, because the disabled or created step may itself deactivate or
    // destroy the component.
    const auto inPlay = [&] { return owner.m_Active && !owner.m_Dying && !component.m_Dying; };
    if (!inPlay() || !component.m_Enabled) Disable(component);
    if (!inPlay()) return;
    // Disabling happens at once even during an assembly; the created and enabled steps wait for
    // its end. Being listed twice does no harm, as the flags let each step run once.
    if (m_AssemblyDepth > 0) {
        m_Assembled.emplace_back(component);
        return;
    }
    // The flag is set before the call, so a nested refresh cannot create twice. A component that
    // is not enabled still gets its created step.
    if (!std::exchange(component.m_Created, true)) Guard(&component, "created", [&] { component.OnCreated(); });
    if (inPlay() && component.m_Enabled) Enable(component);
}

void World::Enable(Component& component) {
    if (std::exchange(component.m_Live, true)) return;
    // Before its first frame a component is in no roster. `RunFirstFrames` adds it then; one
    // enabled again later rejoins directly.
    if (component.m_Started) {
        JoinRosters(component);
    } else {
        m_AwaitingFirstFrame.emplace_back(component);
    }
    Guard(&component, "enabled", [&] { component.OnEnabled(); });
}

void World::Disable(Component& component) {
    if (std::exchange(component.m_Live, false)) Guard(&component, "disabled", [&] { component.OnDisabled(); });
}

void World::JoinRosters(Component& component) {
    // A set bit means that the step is not needed. `RunStep` reads the same bit after each call,
    // to answer whether the component stays in the roster.
    if (!(component.m_UnusedSteps & Component::kFrameStep)) m_FrameSteppers.Add(component);
    if (!(component.m_UnusedSteps & Component::kLateStep)) m_LateSteppers.Add(component);
    if (!(component.m_UnusedSteps & Component::kPhysicsStep)) m_PhysicsSteppers.Add(component);
}

void World::NotifyReparented(Object& top) {
    if (top.m_Watched) {
        for (const auto& component : top.m_Components) component->OnReparented();
    }
    // Children are visited even if this object is not watched.
    for (const auto& child : top.m_Children) NotifyReparented(*child);
}

void World::EndAssembly() {
    // Only the outermost assembly releases the waiting steps. The depth must be zero by then, or
    // `RefreshActivity` would just queue the components again.
    if (--m_AssemblyDepth > 0) return;
    auto assembled = std::exchange(m_Assembled, {});
    SortByAge(assembled);
    for (const auto& component : assembled) {
        if (component) RefreshActivity(*component);
    }
}

void World::RunFirstFrames() {
    // A first frame may enable further components; they get theirs in this same call.
    while (!m_AwaitingFirstFrame.empty()) {
        auto waiting = std::exchange(m_AwaitingFirstFrame, {});
        SortByAge(waiting);
        for (const auto& ref : waiting) {
            Component* component = ref.Get();
            // A component disabled meanwhile just drops out: it is still not started, so `Enable`
            // queues it again. One queued twice is stopped by `m_Started`.
            if (!component || !component->m_Live || component->m_Started) continue;
            if (component->m_Doomed || component->Owner().IsDoomed()) continue;
            component->m_Started = true;
            JoinRosters(*component);
            Guard(component, "first frame", [&] { component->OnFirstFrame(); });
        }
    }
}

void World::RunStep(Roster<Component>& roster, std::uint8_t flag, const char* name, void (Component::*step)()) {
    // Nearly every step reads its object; its line is asked for while earlier components take theirs.
    roster.ForEachKept(
        [&](Component& component) {
            Guard(&component, name, [&] { (component.*step)(); });
            return !(component.m_UnusedSteps & flag);
        },
        [](const Component& component) { __builtin_prefetch(component.m_Owner); });
}

void World::RunPhysicsSteps() {
    RunFirstFrames();
    RunStep(m_PhysicsSteppers, Component::kPhysicsStep, "physics step", &Component::OnPhysicsStep);
}

void World::RunFrameSteps() {
    RunFirstFrames();
    RunStep(m_FrameSteppers, Component::kFrameStep, "frame", &Component::OnFrame);
}

void World::RunLateSteps() {
    // First frames are not run here, so a component first enabled during the frame steps has no
    // late step until `RunFirstFrames` has taken it.
    RunStep(m_LateSteppers, Component::kLateStep, "late frame", &Component::OnLateFrame);
}

template <class Step>
void World::Broadcast(const char* name, Step step) {
    auto components = FindAllInScene<Component>();
    SortByAge(components);
    for (const auto& component : components) {
        if (component && component->m_Created) Guard(component.Get(), name, [&] { step(*component); });
    }
}

void World::SendFocus(bool focused) {
    Broadcast("focus", [focused](Component& component) { component.OnFocus(focused); });
}

void World::SendQuit() {
    Broadcast("quit", [](Component& component) { component.OnQuit(); });
}

void World::DestroyLater(Object& object, float delay) {
    // Written as a negation so that NaN also counts as no delay. With a delay the object is not
    // yet doomed and can still be copied: 2 seconds asked for at time 10 falls due at 12.
    if (!(delay > 0)) object.m_Doomed = true;
    m_DoomedObjects.push_back({object, Time::PreciseNow() + (delay > 0 ? delay : 0)});
}

void World::DestroyLater(Component& component) {
    component.m_Doomed = true;
    m_DoomedComponents.emplace_back(component);
}

void World::DestroyDoomed() {
    // Destroy steps may doom more, so go round until nothing is due.
    for (bool again = true; again;) {
        const auto components = std::exchange(m_DoomedComponents, {});
        std::vector<Ref<Object>> objects;
        std::erase_if(m_DoomedObjects, [&](const Doom& doom) {
            // An entry whose target is already gone counts as due, which clears it from the list.
            const bool due = !doom.Target || Time::HasReached(doom.When);
            if (due) objects.push_back(doom.Target);
            return due;
        });
        for (const auto& component : components) {
            if (component) DestroyNow(*component);
        }
        for (const auto& object : objects) {
            if (object) DestroyNow(*object);
        }
        again = !components.empty() || !objects.empty();
    }
    m_Graveyard.clear();
}

void World::RunLastSteps(Component& component) {
    component.StopAllSequences();
    Disable(component);
    if (component.m_Created) Guard(&component, "destroyed", [&] { component.OnDestroyed(); });
}

void World::MarkDying(Object& object, Components& dying) {
    // Roots are not marked as dying, so they can take new objects after `ClearRoot`. The exchange
    // below gathers each component once, which lets the repeated passes come to an end.
    object.m_Dying = object.m_Parent != nullptr;
    for (const auto& component : object.m_Components) {
        if (!std::exchange(component->m_Dying, true)) dying.emplace_back(*component);
    }
    for (const auto& child : object.m_Children) MarkDying(*child, dying);
}

void World::RunLastSteps(Object& top) {
    // A destroy step may hang more objects into the dying tree.
    for (bool again = true; again;) {
        Components dying;
        MarkDying(top, dying);
        SortByAge(dying);
        for (const auto& component : dying) {
            if (component) RunLastSteps(*component);
        }
        again = !dying.empty();
    }
}

void World::Retire(Object& object) {
    object.m_Active = false;
    object.Retire();
    for (const auto& component : object.m_Components) component->Retire();
    for (const auto& child : object.m_Children) Retire(*child);
}

void World::DestroyNow(Object& object) {
    if (object.m_Dying || !object.m_Parent) return;
    RunLastSteps(object);
    // A destroy step may have destroyed an ancestor, and this object with it; then there is
    // nothing left to extract.
    if (!object.Exists()) return;
    Retire(object);
    m_Graveyard.push_back(Extract(object.m_Parent->m_Children, object));
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component.m_Dying, true)) return;
    RunLastSteps(component);
    component.Retire();
    m_Graveyard.push_back(Extract(component.Owner().m_Components, component));
}

void World::ClearRoot(Object& root) {
    RunLastSteps(root);
    for (auto& child : std::exchange(root.m_Children, {})) {
        Retire(*child);
        m_Graveyard.push_back(std::move(child));
    }
}

void World::ClearScene() {
    ClearRoot(*m_SceneRoot);
    ClearRoot(*m_TemplateRoot);
    m_Graveyard.clear();
}

void World::ClearAll() {
    ClearScene();
    ClearRoot(*m_KeptRoot);
    // Destroy steps of kept objects may have put new objects into the scene. This second round
    // removes them and also frees what the kept root left in the graveyard.
    ClearScene();
}

}
