#pragma once

#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/level_builder.h"

// The world of the tower: the camera with the ball before it, the modules, the ground and what stands around.
namespace recess::hoop_tower {

/// The camera's rig, which shakes, with the camera on it.
Camera& AddTowerCamera();
/// The ball's template, and the ramp of waiting balls before the camera.
void AddBalls(GameManager_Brenx& game, Camera& camera);
/// The module and final-hoop templates, the themes and the materials that they tint.
void DressLevels(LevelManagerCylindre_Brenx& levels);
/// A hoop that takes the place of the tower, and sweeps or jumps after each goal.
void AddTarget(LevelManagerCylindre_Brenx& levels, bool sweeps);
/// The bonus level's hoop and its drifting stars.
void AddBonusLevel(LevelManagerCylindre_Brenx& levels);
void AddGround(LevelManagerCylindre_Brenx& levels);
/// Stands of cheering spectators.
void AddTribunes(GameManager_Brenx& game);

}
