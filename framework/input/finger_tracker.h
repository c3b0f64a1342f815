#pragma once

#include "engine/core/component.h"

namespace recess {

class TrailRenderer;

/// The streak that the touch zones draw under the finger. It starts hidden.
class FingerTracker : public Component {
public:
    static inline Ref<FingerTracker> Instance;

    Ref<TrailRenderer> FingerTrail;

    void ShowAt(Vector3 p);
    void Hide();
    void Clear();

private:
    void OnCreated() override;

    bool showing = false;
};

}
