#pragma once

#include "games/rope/game_manager.h"
#include "games/rope/themes.h"

namespace recess::rope {

/// The four arena themes of three places each, and the tutorial's, all switched off for the theme manager to pick.
void AddArenaThemes(ThemeManager_Rinza& themes);

/// The one place of the plain and endless modes, whose rope the manager keeps, with the plain themes' colours.
void AddPlainStage(ThemeManager_Rinza& themes, GameManager_Rinza& manager);

/// The world point that every arena is centred on.
inline constexpr Vector3 kArenaCentre{0, 0, 0};
/// Where the plain mode's row is centred, and where a revive drops its player from above.
inline constexpr Vector3 kPlainCentre{0, 0, 0.4f};

}
