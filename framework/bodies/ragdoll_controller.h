#pragma once

#include "engine/core/component.h"

namespace recess {

enum class Direction { Right, Left };

/// The role of whoever knows which way ragdolls are flung. It sets `Instance` in its created step.
class RagdollDirector {
public:
    static inline Ref<RagdollDirector> Instance;

    virtual Direction RagdollDirection() const = 0;

protected:
    ~RagdollDirector() = default;
};

/// Drops an animated character as a ragdoll. It sits on the character's root, with an animator and a body;
/// the limbs below carry bodies of their own.
class RagdollController : public Component {
public:
    /// An opponent's limbs lie under the root's first child.
    bool _isOpponent = false;

    /// The limbs fall; the root stays where it is.
    void EnableRagdoll();
    /// Flings every limb up and sideways, and disables this component. The scene must hold a `RagdollDirector`.
    void AddForceToRagdoll();
    void DisableRagdoll();
};

}
