#pragma once

#include "engine/render/camera.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_panel.h"

// What the three prototypes have around their play: managers, themes, screens and sounds.
namespace recess::prototypes {

struct Frame {
    /// List the ground's renderers in its `Grounds`.
    LevelManager& Levels;
    UIPanel& Gameplay;
    /// Takes touches during play. It has no pointer handler yet.
    Object& Surface;
};

Frame AddFrame(std::string title, std::string howToPlay);

/// Lets the camera be shaken.
void AddShake(Camera& camera);

/// The number of the level, from 0 to `hardest`.
int Difficulty(int hardest);
/// Gives the same numbers for the same level.
Generator LevelGenerator();

}
