#pragma once

#include "engine/ui/label.h"

namespace recess::slicing_timing {

/// Shows the farthest its target has come along the tunnel, in whole metres, so that a swing back takes nothing off.
class DistanceMeter : public Component {
public:
    Ref<Object> Target;

private:
    void OnFrame() override;

    int m_Farthest = 0;
};

}
