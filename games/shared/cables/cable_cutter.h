#pragma once

#include "engine/core/component.h"
#include "framework/input/roles.h"

namespace recess {

/// The scene's one cutter: cuts the cables that a piece of a swipe crosses, seen in the x-y plane.
class CableCutter : public Component, public SwipeCutter {
public:
    static inline Ref<CableCutter> Instance;

    void TryCutAll(Vector3 a, Vector3 b) override;
    /// Looks only at the first thing on the way from `a`.
    void TryCut(Vector3 a, Vector3 b);
    /// Cuts each cable half way between its anchor and the `BasketBallPassive`.
    void CutEveryCableInlevel();
    void StopCut() {}

private:
    void OnCreated() override;
};

}
