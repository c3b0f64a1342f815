#pragma once

#include "engine/core/component.h"

namespace recess {
class Graphic;
class UIRect;
}

namespace recess::tanks {

/// Keeps a tracker's arrow on the edge of the screen, pointing at its target, while the tracker itself is off it.
class EdgeMark : public Component {
public:
    Ref<UIRect> Arrow;
    /// Kept free at the bottom left, and at the top right where the scores are: an arrow there, half as high as
    /// the turned arrow's box, stays below the third row.
    Vector2 LowMargin{60};
    Vector2 HighMargin{60, 330};

private:
    void OnLateFrame() override;
};

}
