#pragma once

#include "framework/launch/slingshot_ball.h"
#include "framework/ui/ui_panel.h"

// What the two slingshot scenes look alike in.
namespace recess::prototypes {

/// A spinning, bobbing `StarToken`, without a collider.
Object& AddStar(Vector3 position);
/// The score on the panel, and the burst, text and sound of each star collected.
void AddStarFeedback(UIPanel& gameplay);

/// Gives a ball its body, its trail and its burst.
void DressBall(SlingshotBall& ball, float radius);
/// Splashes where the ball is when the level is lost.
void AddSplash(SlingshotBall& ball, float waterLevel);

/// A small sandy island with a palm tree, standing in water at `position`.
Object& AddIslet(Vector3 position, float scale);
/// Water that reaches the horizon, with drifting wave crests.
void AddSea(float level);

}
