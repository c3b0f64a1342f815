#pragma once

#include <functional>
#include <string>

#include "framework/ui/ui_controller.h"

// What the earlier golf balls have around their play: a title, a gameplay panel, and a small result once the ball
// is in the hole, whose two buttons both play a new course.
namespace recess::golf {

struct HoleFrame {
    UIController& Ui;
    UIPanel& Gameplay;
};

HoleFrame AddHoleFrame(std::string title, std::string howToPlay, std::function<bool()> holed);

/// The feedback manager, with its text template riding above the ball.
void AddBallFeedback(Object& ball, const UIController& ui);

/// A layer-"Enemy" trigger tagged "KillZone" under the whole scene.
void AddKillZone(float height);

}
