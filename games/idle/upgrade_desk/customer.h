#pragma once

#include "engine/core/component.h"

namespace recess {

class Animator;

}

namespace recess::idle {

/// Walks up to the desk, waits, and carries a cup away. It is switched off between visits.
class Customer final : public Component {
public:
    Ref<Animator> Motion;
    /// Shown once served.
    Ref<Object> Cup;
    /// Shown while it is this customer's turn.
    Ref<Object> Order;

    /// Begins a visit.
    void Enter(Vector3 position);
    void WalkTo(Vector3 goal, float speed);
    bool HasArrived() const;
    /// Takes the cup and walks off, which ends the visit.
    void Leave(Vector3 exit);

private:
    void OnFrame() override;

    Vector3 m_Goal{0};
    float m_Speed = 0;
    bool m_Served = false;
};

}
