#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"

namespace recess::slicing_timing {

/// The screens of a toy without an end: a title whose play button shows the gameplay panel, a touch surface under
/// them, and a line of text on the gameplay panel, which it answers. The `polled` components, which read the pointer or
/// the keys, start on the frame after the play button's click.
Label& ToyPanels(std::string name, const char* howToPlay,
                 std::initializer_list<std::reference_wrapper<Component>> polled = {});

/// A button beside the toy's line of text that plays the toy again from its title, for a toy that has come to an end
/// of its own; hidden until the toy shows it.
Object& AgainButton(Label& line);

}
