#include "games/slicing_timing/cable_swing/cable_pull.h"

namespace recess::slicing_timing {

void PullOnCable(Body& body, Vector3 anchor, std::optional<float> fixedSpeed, std::optional<float> force) {
    if (fixedSpeed) body.SetVelocity(Unit(body.Velocity()) * *fixedSpeed);
    if (!force) return;
    // Across the cable's (x, y) part, laid in the (z, y) plane of the swing.
    const Vector3 d = anchor - body.Owner().Position();
    body.AddForce({0, -*force * d.x, *force * d.y});
}

}
