#pragma once

#include <string>

#include "engine/ui/label.h"

namespace recess::slicing_timing {

/// The screens of a toy without an end: a title whose play button shows the gameplay panel, a touch surface under
/// them, and a line of text on the gameplay panel, which it answers.
Label& ToyPanels(std::string name, const char* howToPlay);

}
