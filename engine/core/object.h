#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/layer.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace recess {

class Component;

/// Which pose an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a pose, children and components. See scene.h for making, copying and finding them.
/// Setters answer the object, so that a builder can chain them.
class alignas(kCacheLine) Object final : public Entity {
public:
    Object(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const { return m_Name; }
    Object& SetName(std::string name);
    const std::string& Tag() const { return m_Tag; }
    bool HasTag(std::string_view tag) const { return m_Tag == tag; }
    Object& SetTag(std::string tag);
    Layer GetLayer() const { return m_Layer; }
    Object& SetLayer(Layer layer);
    Object& SetLayerWithChildren(Layer layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// True when this object and all its ancestors are switched on.
    bool IsActive() const { return m_Active; }
    /// The components' created, enabled and disabled steps run inside this call.
    Object& SetActive(bool active);
    /// True from its or an ancestor's `Destroy` until the object is gone at the end of the frame.
    bool IsDoomed() const { return m_Doomed || (m_Parent && m_Parent->IsDoomed()); }

    // The tree.

    /// Empty for an object at the top of the scene.
    Ref<Object> Parent() const;
    /// An empty parent moves the object to the top of the scene.
    Object& SetParent(const Ref<Object>& parent, Keep keep = Keep::WorldPose);
    /// Makes an empty child at this object's origin, on its layer.
    Object& AddChild(std::string name);
    int ChildCount() const { return Count(m_Children); }
    /// An index out of range is an engine fault.
    Object& Child(int index) const;
    /// A snapshot, safe to keep while the tree changes.
    std::vector<Ref<Object>> Children() const;
    /// The children without copying, for walks that change nothing.
    std::span<const std::unique_ptr<Object>> ChildrenView() const { return m_Children; }
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> FindChild(std::string_view name) const;
    /// True for `ancestor` itself and everything below it.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    Object& SetSiblingIndex(int index);

    // Components. A look-up finds subclasses and implemented interfaces.

    /// On an active object, outside an `Assembly`, the component's created and enabled steps run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        });
        return added;
    }

    /// The first `T` on this object, or empty.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// The first `T` on this object; having none is an engine fault.
    template <class T>
    T& Get() const {
        return *Find<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        AppendOwn(found);
        return found;
    }
    /// Looks at this object, then at its ancestors.
    template <class T>
    Ref<T> FindInParents() const {
        for (const Object* object = this; object; object = object->m_Parent) {
            if (auto found = object->Find<T>()) return found;
        }
        return {};
    }
    /// Looks at this object, then at its descendants, depth first.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        if (auto found = Find<T>()) return found;
        for (const auto& child : m_Children) {
            if (!child->Matches(search)) continue;
            if (auto found = child->FindInChildren<T>(search)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        AppendTree(found, search);
        return found;
    }
    /// The components without copying, for walks that change nothing.
    std::span<const std::unique_ptr<Component>> ComponentsView() const { return m_Components; }

    // The pose. Without "Local" it is in world space. A value that is not finite is an engine fault.

    Vector3 LocalPosition() const { return m_LocalPosition; }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    Vector3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    Vector3 LocalScale() const { return m_LocalScale; }
    Object& SetLocalPosition(Vector3 position);
    Object& SetLocalRotation(Quaternion rotation);
    Object& SetLocalEuler(Vector3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    Object& SetLocalScale(Vector3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vector3(scale)); }

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    /// The world scale along the object's own axes; approximate under a turned, unevenly scaled parent.
    Vector3 Scale() const;
    Object& SetPosition(Vector3 position);
    Object& SetRotation(Quaternion rotation);
    Object& SetEuler(Vector3 degrees) { return SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }

    /// Moves by a world offset.
    Object& Move(Vector3 offset) { return SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    Object& Turn(Vector3 degrees) { return SetLocalRotation(m_LocalRotation * FromEuler(degrees)); }
    /// Turns in place about a world axis.
    Object& TurnAbout(Vector3 axis, float degrees) { return SetRotation(AroundAxis(axis, degrees) * Rotation()); }
    /// Carries the object round a world axis through `centre`, turning it along.
    Object& Orbit(Vector3 centre, Vector3 axis, float degrees);
    /// Points the forward axis along `direction`; a zero direction changes nothing.
    Object& Face(Vector3 direction, Vector3 upHint = kUp);
    Object& LookAt(Vector3 point, Vector3 upHint = kUp) { return Face(point - Position(), upHint); }

    Vector3 PointToWorld(Vector3 local) const { return Vector3(WorldMatrix() * Vector4(local, 1)); }
    /// An axis scaled to zero gives 0.
    Vector3 PointToLocal(Vector3 world) const;
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    const Matrix& WorldMatrix() const {
        if (m_PoseStale) RefreshPose();
        return m_WorldMatrix;
    }
    /// Where the object is drawn: the world matrix, shifted by its own and its ancestors' draw offsets.
    Matrix DrawMatrix() const;
    /// A world shift that only drawing sees; physics smooths bodies between its steps with it.
    void SetDrawOffset(Vector3 offset) { m_DrawOffset = offset; }

private:
    friend class Component;
    friend class World;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    explicit Object(std::string name);
    /// Takes the original's values, but neither its children nor its components.
    Object(const Object& original, Object* parent);

    void Attach(std::unique_ptr<Component> component, Copier copier);
    void MarkMoved();
    void RefreshPose() const;
    bool Matches(Search search) const { return m_ActiveSelf || search == Search::IncludeInactive; }

    template <class T>
    void AppendOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }
    template <class T>
    void AppendTree(std::vector<Ref<T>>& found, Search search) const {
        AppendOwn(found);
        for (const auto& child : m_Children) {
            if (child->Matches(search)) child->AppendTree(found, search);
        }
    }

    // What nearly every step touches comes first, to share a cache line.
    Vector3 m_LocalPosition{0};
    mutable bool m_PoseStale = true;
    bool m_Watched = false;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    Quaternion m_LocalRotation = kNoRotation;
    Vector3 m_LocalScale{1};
    Vector3 m_DrawOffset{0};
    mutable Matrix m_WorldMatrix{1};
    mutable Quaternion m_WorldRotation = kNoRotation;

    std::string m_Name;
    std::string m_Tag;
    Layer m_Layer;
    Object* m_Parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_Doomed = false;
    bool m_Dying = false;
};

}
