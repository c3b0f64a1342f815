#include "games/slicing_timing/common/out_of_sight.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace recess::slicing_timing {
namespace {

/// Looking is cheap, but there may be many pieces.
constexpr int kFramesBetweenLooks = 10;

/// Whether the main camera could see a point this close to the middle of the picture.
bool InSight(Vector3 point, float margin) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return true;
    const Vector3 seen = camera->WorldToViewport(point);
    return seen.z > 0 && seen.x > -margin && seen.x < 1 + margin && seen.y > -margin && seen.y < 1 + margin;
}

}

void GoneOutOfSight::OnFrame() {
    if (++m_Frames % kFramesBetweenLooks != 0) return;
    const Vector3 at = Owner().Position();
    if (at.y < Depth || !InSight(at, Margin)) Destroy(Owner());
}

}
