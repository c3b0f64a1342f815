#pragma once

#include "engine/core/component.h"

namespace recess::prototypes {

/// Shows the `SlingshotPlayer`'s arrow during a drag and puts it away at the release, which makes the shot.
class Aim : public Component {
public:
    Event<> Released;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Release();

    bool m_Dragging = false;
};

}
