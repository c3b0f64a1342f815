#pragma once

#include "engine/core/component.h"

namespace recess::slicing_timing {

/// Shows in the label on its object how many cuts the slicer has made.
class CutCounter : public Component {
    void OnFrame() override;
};

}
