#pragma once

#include <optional>

#include "engine/core/component.h"

// What the 3D and the 2D world have in common.
namespace recess::physics {

inline constexpr float kStandardGravity = 9.81f;
inline constexpr float kLeastMass = 1e-6f;
/// A touch ends only when the gap has grown this wide, so that it does not flicker.
inline constexpr float kReleaseGap = 0.04f;
/// Slower impacts do not bounce, so that a bouncing body comes to rest.
inline constexpr float kLeastBounceSpeed = 1;

inline float DragFactor(float drag, float step) {
    return Clamp01(1 - drag * step);
}

/// The first enabled `T` on the object or above it.
template <class T>
Ref<T> NearestEnabled(Object& start) {
    for (Ref<Object> object = start; object; object = object->Parent()) {
        if (const Ref<T> found = object->Find<T>(); found && found->IsEnabled()) return found;
    }
    return {};
}

/// Draws an object shifted by `offset`, whatever the offsets of its ancestors.
inline void DrawShifted(Object& object, Vector3 offset) {
    if (const Ref<Object> parent = object.Parent()) offset -= Vector3(parent->DrawMatrix()[3]) - parent->Position();
    object.SetDrawOffset(offset);
}

enum class Phase { Begin, Stay, End };

inline std::optional<Phase> PhaseOf(bool touched, bool touches) {
    if (touches) return touched ? Phase::Stay : Phase::Begin;
    return touched ? std::optional(Phase::End) : std::nullopt;
}

/// The component steps for the three phases of one kind of touch.
template <class Argument>
struct TouchSteps {
    const char* Name;
    void (Component::*Steps[3])(Argument&);

    /// Tells the collider's object and its body's, once each.
    void Send(Phase phase, Object& colliderObject, const Ref<Component>& body, Argument& argument) const {
        SendTo(colliderObject, phase, argument);
        if (body && &body->Owner() != &colliderObject) SendTo(body->Owner(), phase, argument);
    }

private:
    /// By index and without a snapshot, since every resting body comes here at every step.
    void SendTo(Object& object, Phase phase, Argument& argument) const {
        const std::size_t count = object.ComponentsView().size();
        for (std::size_t i = 0; object.Exists() && i < std::min(count, object.ComponentsView().size()); ++i) {
            Component& component = *object.ComponentsView()[i];
            if (!component.WasCreated()) continue;
            Guard(&component, Name, [&] { (component.*Steps[static_cast<int>(phase)])(argument); });
        }
    }
};

}
