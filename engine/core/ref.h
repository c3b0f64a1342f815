#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace recess {

/// Names a slot of the entity table. It goes stale, for good, when the slot's generation moves on.
struct Handle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Objects and components start on a line of the cache, so that a frame reads the fields it needs in one.
inline constexpr std::size_t kCacheLine = 64;

/// What a `Ref` can point at: an `Object` or a `Component`.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle Id() const { return m_Id; }
    /// Grows with every entity made. Sort by this, never by address.
    std::uint64_t Serial() const { return m_Serial; }
    /// False once destroyed. The memory stays readable until the frame ends.
    bool Exists() const;

    /// Entities of one size share slabs of their own, one after another in the order they are made, and a destroyed
    /// one's place goes to the next of its size. A frame then walks the components of a scene, and their objects, in
    /// a few dense runs of memory instead of scattered over the heap. Only the main thread makes entities.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* place, std::size_t size);
    static void operator delete(void* place, std::size_t size, std::align_val_t alignment);

protected:
    Entity();
    Entity(const Entity& original);

private:
    friend class World;

    /// Empties every `Ref` to this entity.
    void Retire();

    Handle m_Id;
    std::uint64_t m_Serial;
};

namespace detail {

/// Every use of a `Ref` reads one, so it holds no more than that needs: the ids promised to copies are kept apart.
struct Slot {
    Entity* Occupant = nullptr;
    std::uint32_t Generation = 0;
};

/// Slot 0 is never occupied, so an unset handle needs no test of its own.
extern Slot* g_Slots;
extern bool g_Copying;
/// Grows whenever an entity is destroyed. While it stands still, a pointer that was checked stays good.
extern std::uint64_t g_Retirements;

inline Entity* Resolve(Handle id) {
    const Slot& slot = g_Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Occupant : nullptr;
}

Handle TranslateForCopy(Handle id);
[[noreturn]] void FaultOnEmptyRef();

}

inline bool Entity::Exists() const {
    return detail::Resolve(m_Id) != nullptr;
}

/// The only way to keep an object or a component. It reads as empty once its target is destroyed, and using an
/// empty one is an engine fault. `T` may be an incomplete type, or an interface that a component implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        if (!target) return;
        const Entity* entity = nullptr;
        if constexpr (std::derived_from<U, Entity>) {
            entity = target;
        } else {
            entity = dynamic_cast<const Entity*>(target);
        }
        if (!entity) return;
        m_Id = entity->Id();
        m_Offset = static_cast<std::int32_t>(reinterpret_cast<const char*>(static_cast<T*>(target)) -
                                             reinterpret_cast<const char*>(entity));
    }

    template <class U>
    requires(std::is_polymorphic_v<U>&& std::convertible_to<U*, T*>) Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// When a tree of objects is copied, references into the tree come to point at the copy.
    Ref(const Ref& other)
        : m_Id(detail::g_Copying ? detail::TranslateForCopy(other.m_Id) : other.m_Id), m_Offset(other.m_Offset) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// The target, or null. Do not keep the pointer.
    T* Get() const {
        Entity* entity = detail::Resolve(m_Id);
        return entity ? reinterpret_cast<T*>(reinterpret_cast<char*>(entity) + m_Offset) : nullptr;
    }
    T& operator*() const {
        T* target = Get();
        if (!target) detail::FaultOnEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return detail::Resolve(m_Id) != nullptr; }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(detail::Resolve(m_Id));
    }

    /// All empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Handle m_Id;
    std::int32_t m_Offset = 0;
};

template <class T>
requires std::is_polymorphic_v<T> Ref(T&)
->Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}
