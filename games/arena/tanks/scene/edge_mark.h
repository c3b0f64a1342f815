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
    float Margin = 60;

private:
    void OnLateFrame() override;
};

}
