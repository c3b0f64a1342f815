#pragma once

#include "engine/ui/label.h"

namespace recess::slicing_timing {

/// Shows how far along the tunnel its target has come, in whole metres.
class DistanceMeter : public Component {
public:
    Ref<Object> Target;

private:
    void OnFrame() override;
};

}
