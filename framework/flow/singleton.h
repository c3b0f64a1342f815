#pragma once

#include <typeinfo>

#include "engine/core/component.h"

namespace recess {

/// The name of a class without its namespace.
std::string PlainTypeName(const std::type_info& type);

/// The base of a manager that is found or made on first use: `class Hud : public Singleton<Hud>`.
///
/// Once a `T` is destroyed there is no instance for the rest of the run, so a game with such a manager carries on
/// in its scene and never reloads it. A subclass that overrides the quit or destroyed step calls the base.
template <class T>
class Singleton : public Component {
public:
    /// The scene's `T`, or empty after shut-down.
    static Ref<T> Instance() {
        if (*m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '" + PlainTypeName(typeid(T)) + "' already destroyed. Returning null.");
            return {};
        }
        if (!m_Instance) m_Instance = FindInScene<T>();
        if (!m_Instance) m_Instance = NewObject(PlainTypeName(typeid(T)) + " (Singleton)").template Add<T>();
        return m_Instance;
    }

protected:
    void OnQuit() override { m_ShuttingDown = true; }
    void OnDestroyed() override { m_ShuttingDown = true; }

private:
    static inline RunScoped<bool> m_ShuttingDown;
    static inline Ref<T> m_Instance;
};

}
