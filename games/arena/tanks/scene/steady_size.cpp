/*
 * Cancels the parent's x scale: Size 1.3 under 2 gives 0.65.
 */
#include "games/arena/tanks/scene/steady_size.h"

namespace recess::tanks {

void SteadySize::OnLateFrame() {
    const float parent = Owner().Parent() ? Owner().Parent()->Scale().x : 1;
    if (parent > 0) Owner().SetLocalScale(Size / parent);
}

}
