#pragma once

#include "framework/settings/toggles.h"
#include "kit/widgets/placement.h"

namespace recess::kit {

/// A gear named "settings" that slides out the buttons "sound", "music" and "vibration" below it, from the nearer
/// side of the screen. The scene needs a `SoundManager`, made before or after this.
ToggleSettingsMenu& SettingsMenu(ObjectArg parent, Spot spot = AtTopLeft(110, 100));

}
