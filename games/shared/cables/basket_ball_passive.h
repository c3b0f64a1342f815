#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

class Body;
class CableJoint;

/// The body of a ball that hangs from cables. It never sleeps, so that it falls the moment it is cut loose.
class BasketBallPassive : public Component {
public:
    /// The last one created.
    static inline Ref<BasketBallPassive> Instance;

    std::vector<Ref<CableJoint>> ConnectedCables;

    Body& R() const { return *r; }
    void Connect(CableJoint& c);
    /// When no cable is left, the ball gets a spin from its sideways speed.
    void Disconnect(CableJoint& c);

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Body> r;
};

}
