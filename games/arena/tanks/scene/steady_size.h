#pragma once

#include "engine/core/component.h"

namespace recess::tanks {

/// Keeps its object the same size in the world while its parent grows, so that a tag stays readable on a big tank.
class SteadySize : public Component {
public:
    float Size = 1;

private:
    void OnLateFrame() override;
};

}
