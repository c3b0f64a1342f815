/*
 * Shows the arrow while the tracker lies outside its parent's area, holding it inside the margins
 * and turning it outward.
 */
#include "games/arena/tanks/scene/edge_mark.h"

#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace recess::tanks {

void EdgeMark::OnLateFrame() {
    const UIRect& rect = RectOf(Owner());
    const Vector2 area = RectOf(Owner().Parent()).Size();
    const Vector2 point = rect.AnchoredPosition();
    const bool onScreen = point.x >= 0 && point.y >= 0 && point.x <= area.x && point.y <= area.y;
    Arrow->Owner().SetActive(!onScreen);
    if (onScreen) return;
    const Vector2 edge = glm::clamp(point, LowMargin, area - HighMargin);
    Arrow->SetAnchoredPosition(edge - point);
    const Vector2 way = point - edge;
    // For a target straight above, atan2 gives 90 and the arrow stays unturned.
    Arrow->Owner().SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
}

}
