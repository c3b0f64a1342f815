/*
 * Switches both systems' emission together. Switching on also plays them; switching off only ends
 * emission, without stopping or clearing either system. Null sparks are ignored.
 */
#include "games/slicing_timing/common/sparks.h"

namespace recess::slicing_timing {

void SwitchSparks(const Ref<ParticleSystem>& sparks, bool on) {
    if (!sparks) return;
    sparks->EmissionEnabled = on;
    if (on) sparks->Play();
    if (sparks->Owner().ChildCount() == 0) return;
    if (const auto second = sparks->Owner().Child(0).Find<ParticleSystem>()) {
        second->EmissionEnabled = on;
        if (on) second->Play();
    }
}

}
