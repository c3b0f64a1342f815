#pragma once

#include "engine/physics/body.h"

namespace recess {

/// Moves the body on its object along the world's forward axis as the finger moves up and down.
class CoreControl : public Component {
public:
    enum class MovementMode {
        TRANSLATE,
        FORCE,
        /// Translates during the drag and carries on by force after it.
        HYBRID
    };

    static inline Ref<CoreControl> Instance;

    MovementMode Movement = MovementMode::TRANSLATE;
    /// Distance, and force, for each pixel of drag.
    float MoveSpeed = 1;
    float MoveForce = 1;
    ForceMode MoveForceMode = ForceMode::Force;

    /// One drag step of `z` pixels.
    void Move(float z);
    void EndMove();

private:
    void OnCreated() override;

    void Push(float z) { r->AddForce(kForward * z * MoveForce, MoveForceMode); }

    Ref<Body> r;
    float lastZ = 0;
};

}
