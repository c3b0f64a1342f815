/*
 * Offers the scene-wide calls for making, copying, finding and ending objects, most of which pass
 * to the current `World`. The searches by name and tag share one walk, `ForEachObject`, which goes
 * through the kept tree and then the scene's. The list of registered scenes is held here, outside
 * any world.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace recess {
namespace {

// Made on first call, so scene lists that register during static initialization find it ready,
// whichever source file is initialized first.
std::vector<SceneInfo>& Registry() {
    static std::vector<SceneInfo> scenes;
    return scenes;
}

void VisitBelow(const Object& parent, Search search, const std::function<void(Object&)>& visit) {
    for (const auto& child : parent.ChildrenView()) {
        // Skipping an inactive object skips everything below it as well.
        if (search == Search::ActiveOnly && !child->IsActive()) continue;
        visit(*child);
        VisitBelow(*child, search, visit);
    }
}

template <class Test>
Ref<Object> FindFirst(Test test) {
    Ref<Object> found;
    ForEachObject(Search::ActiveOnly, [&](Object& object) {
        // The walk cannot be stopped early, so `!found` keeps the first match and spares the later
        // objects the test.
        if (!found && test(object)) found = object;
    });
    return found;
}

}

ObjectArg::ObjectArg(const Component& component) : m_Object(component.Owner()) {}

Object& SceneRoot() {
    return World::Current().SceneRoot();
}
Object& KeptRoot() {
    return World::Current().KeptRoot();
}

Object& NewObject(std::string name) {
    return SceneRoot().AddChild(std::move(name));
}
Object& NewTemplate(std::string name) {
    return World::Current().TemplateRoot().AddChild(std::move(name));
}

Assembly::Assembly() {
    World::Current().BeginAssembly();
}
Assembly::~Assembly() {
    World::Current().EndAssembly();
}

Object& Copy(Object& original, const Ref<Object>& parent) {
    if (!original.Exists()) RaiseFault(fmt::format("\"{}\" is destroyed and cannot be copied", original.Name()));
    const Assembly assembly;
    return World::Current().CopyTree(original, parent ? *parent : SceneRoot());
}

Object& Copy(Object& original, Vector3 position, Quaternion rotation, const Ref<Object>& parent) {
    // The inner `Copy` opens and closes an assembly of its own. This outer one keeps the created
    // steps waiting until the pose is set.
    const Assembly assembly;
    return Copy(original, parent).SetPosition(position).SetRotation(rotation);
}

// Pairs components of exactly the same type by their order: the second of its type on the
// original's object answers the second of that type on `copy`. It relies on both objects still
// listing them alike, and faults when the copy has too few.
Component& Counterpart(const Component& original, Object& copy) {
    const auto isAlike = [&](const auto& component) { return typeid(*component) == typeid(original); };
    auto originals = original.Owner().ComponentsView() | std::views::filter(isAlike);
    auto source = originals.begin();
    for (const auto& candidate : copy.ComponentsView() | std::views::filter(isAlike)) {
        // The copy may have gained components of this type since; stop before reading past the
        // original's.
        if (source == originals.end()) break;
        if ((source++)->get() == &original) return *candidate;
    }
    RaiseFault(fmt::format("\"{}\" holds no copy of that {}", copy.Name(), original.TypeName()));
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) World::Current().DestroyLater(*object, delay);
}

void DestroyNow(const Ref<Object>& object) {
    if (object) World::Current().DestroyNow(*object);
}

void DestroyChildren(Object& parent) {
    // `Destroy` waits for the end of the frame, so the list of children does not change under this
    // loop.
    for (const auto& child : parent.ChildrenView()) Destroy(*child);
}

void DestroyComponent(const Ref<Component>& component) {
    if (component) World::Current().DestroyLater(*component);
}

void KeepAcrossLoads(Object& object) {
    object.SetParent(KeptRoot());
}

void ForEachObject(Search search, const std::function<void(Object&)>& visit) {
    VisitBelow(KeptRoot(), search, visit);
    VisitBelow(SceneRoot(), search, visit);
}

Ref<Object> FindByName(std::string_view name) {
    return FindFirst([name](const Object& object) { return object.Name() == name; });
}

Ref<Object> FindByTag(std::string_view tag) {
    return FindFirst([tag](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> FindAllByTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    ForEachObject(Search::ActiveOnly, [&](Object& object) {
        if (object.HasTag(tag)) found.emplace_back(object);
    });
    return found;
}

void RegisterScenes(std::string_view family, std::initializer_list<SceneInfo> scenes) {
    // Taken by value, since the elements of an initializer list are const; the family is set on
    // this copy, which is then moved.
    for (SceneInfo scene : scenes) {
        scene.Family = family;
        Registry().push_back(std::move(scene));
    }
    // The whole list is sorted after each registration, so its order does not hang on which family
    // registered first.
    std::ranges::sort(Registry(), {}, [](const SceneInfo& scene) { return std::tie(scene.Family, scene.Name); });
}

const std::vector<SceneInfo>& AllScenes() {
    return Registry();
}

// The pointer leads into the registry, so it does not outlast a later `RegisterScenes`, which adds
// and sorts. If two families share a name, the family that sorts first answers.
const SceneInfo* FindScene(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &SceneInfo::Name);
    return found == Registry().end() ? nullptr : &*found;
}

const SceneInfo& CurrentScene() {
    return World::Current().Scene;
}
void ReloadScene() {
    World::Current().ReloadRequested = true;
}
void RequestQuit() {
    World::Current().QuitRequested = true;
}

}
