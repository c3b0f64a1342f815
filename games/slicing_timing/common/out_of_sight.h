#pragma once

#include "engine/core/component.h"

namespace recess::slicing_timing {

/// Destroys its object once the main camera no longer sees it, or once it has sunk out of sight below `Depth`, so
/// that pieces thrown about do not pile up.
class GoneOutOfSight : public Component {
public:
    float Depth = -4;
    /// How far outside the picture its middle may go, as a share of the picture.
    float Margin = 0.15f;

private:
    void OnFrame() override;

    int m_Frames = 0;
};

}
