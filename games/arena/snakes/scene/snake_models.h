#pragma once

#include "engine/core/object.h"
#include "kit/models/shape.h"

namespace recess {
class Camera;
}

namespace recess::snakes {

class GameManager_Pelko;
class IOLeaderboard_Pelko;
class LevelManager_Pelko;

/// A ball of width 1, white to take each theme's colour.
kit::Shape PlanetGround();
/// Flowers, stones and tufts over the whole planet, which snakes pass over.
void DecoratePlanet(Object& planet);
/// White, to take the snake's colour. A head is drawn at a scale of 2 and a segment at 1.
kit::Shape HeadBall();
kit::Shape SnakeEyes(Color pupils);
kit::Shape SegmentBead();
kit::Shape OrbGem(Color color);
kit::Shape OrbStar();

/// Four planets, each with its sky and light.
void AddPlanetThemes(LevelManager_Pelko& levels, Camera& camera, Object& planet);
/// The title, the timer, the rows of the best, the joystick, the banner and the two end screens.
void AddSnakeInterface(GameManager_Pelko& match, IOLeaderboard_Pelko& board);

}
