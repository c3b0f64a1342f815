/*
 * Declares the arena's builder and the hint for its title screen.
 */
#pragma once

namespace recess::tanks {

inline constexpr const char* kTankArenaHowToPlay =
    "Drag to drive: your gun fires by itself. Tap the rocket to fire a missile.";

void BuildTankArenaScene();

}
