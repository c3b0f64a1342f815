#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace recess {

/// Names an object by itself, by one of its components, or by a `Ref` or pointer to either.
/// An empty one is an engine fault.
class ObjectArg {
public:
    ObjectArg(Object& object) : m_Object(object) {}
    ObjectArg(const Component& component);
    template <class T>
    ObjectArg(const Ref<T>& ref) : ObjectArg(*ref) {}
    template <class T>
    ObjectArg(T* pointer) : ObjectArg(Ref<T>(pointer)) {}

    Object& operator*() const { return m_Object; }
    Object* operator->() const { return &m_Object; }

private:
    Object& m_Object;
};

// Making objects.

/// Makes an empty, active object at the top of the scene.
Object& NewObject(std::string name);
/// Makes an object outside the scene. It never becomes active and no search finds it, but its copies are live.
/// It ends with the scene.
Object& NewTemplate(std::string name);

/// Holds back the created and enabled steps of everything made while it lasts, so that fields can be set first;
/// they then run in the order in which the components were added. A scene is built inside one.
class Assembly {
public:
    Assembly();
    ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
};

/// Copies an object and everything below it, with the original's name, own active flag and local pose.
/// References into the original tree point into the copy.
Object& Copy(Object& original, const Ref<Object>& parent = {});
/// The same, with the copy standing at a world pose before its created steps run.
Object& Copy(Object& original, Vector3 position, Quaternion rotation, const Ref<Object>& parent = {});
/// The component of `copy` that corresponds to `original`, where `copy` is a copy of `original`'s object.
Component& Counterpart(const Component& original, Object& copy);

/// Copies a component's object and answers the component's copy.
template <std::derived_from<Component> T>
T& Copy(T& original, const Ref<Object>& parent = {}) {
    return static_cast<T&>(Counterpart(original, Copy(original.Owner(), parent)));
}
template <std::derived_from<Component> T>
T& Copy(T& original, Vector3 position, Quaternion rotation, const Ref<Object>& parent = {}) {
    return static_cast<T&>(Counterpart(original, Copy(original.Owner(), position, rotation, parent)));
}

// Ending them. An empty reference is ignored.

/// Destroys an object and its children at the end of the frame, or of the frame `delay` scaled seconds from now.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyNow(const Ref<Object>& object);
void DestroyChildren(Object& parent);
/// Destroys one component at the end of the frame and leaves its object.
void DestroyComponent(const Ref<Component>& component);
/// Moves an object to the top, where it and its children survive scene loads.
void KeepAcrossLoads(Object& object);

// Finding them. Only active objects are searched: kept ones first, then the scene, depth first.

/// The hidden parent of the scene's top objects, and that of the kept ones.
Object& SceneRoot();
Object& KeptRoot();

Ref<Object> FindByName(std::string_view name);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

template <class T>
Ref<T> FindInScene() {
    auto kept = KeptRoot().FindInChildren<T>();
    return kept ? kept : SceneRoot().FindInChildren<T>();
}
template <class T>
std::vector<Ref<T>> FindAllInScene() {
    auto found = KeptRoot().FindAllInChildren<T>();
    for (auto& component : SceneRoot().FindAllInChildren<T>()) found.push_back(std::move(component));
    return found;
}

/// Visits every kept object and every object of the scene, parents first. `visit` must not change the tree.
void ForEachObject(Search search, const std::function<void(Object&)>& visit);

// Scenes.

struct SceneInfo {
    std::string Name;
    /// One line that says how it is played.
    std::string HowToPlay;
    std::function<void()> Build;
    /// The heading it is shown under, beside the others of its family. Its list sets it.
    std::string Family;
};

/// A family's name, given as a text in a template argument.
struct FamilyName {
    static constexpr std::size_t kLongest = 40;

    template <std::size_t Size>
    requires(Size <= kLongest) consteval FamilyName(const char (&name)[Size]) { std::copy_n(name, Size, Text); }

    char Text[kLongest]{};
};

void RegisterScenes(std::string_view family, std::initializer_list<SceneInfo> scenes);

/// Registers scenes. Each family of games defines one of these, in its scenes.cpp:
/// `const SceneList<"Rope"> kScenes{{"rope", "Tap to jump the rope.", BuildArena}};`
template <FamilyName Family = "">
struct SceneList {
    SceneList(std::initializer_list<SceneInfo> scenes) { RegisterScenes(Family.Text, scenes); }
};

/// Every registered scene, by family and then by name.
const std::vector<SceneInfo>& AllScenes();
/// Null for an unknown name.
const SceneInfo* FindScene(std::string_view name);
const SceneInfo& CurrentScene();

/// Builds the scene anew at the end of the frame. A run plays one scene, so this is also the way back to the first.
void ReloadScene();
/// Asks the program to end after this frame.
void RequestQuit();

}
