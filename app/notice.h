#pragma once

#include <string>

namespace recess {

/// Tells the player something on a banner over the game, for some seconds. Several take their turns.
void ShowNotice(std::string message);

}
