#pragma once

#include "engine/core/component.h"

namespace recess::prototypes {

/// The rules around the `SlingshotPlayer2D`: a shot is previewed only while it is aimed, and water ends the level.
class Climb : public Component {
public:
    float WaterLevel = 0;
    Event<> Released;

private:
    void OnFrame() override;
};

}
