#pragma once

#include <functional>
#include <string>

#include "framework/ui/ui_controller.h"

// What the earlier golf balls have around their play: a title, a gameplay panel, and a small result once the ball
// is in the hole, which plays the scene again.
namespace recess::golf {

struct HoleFrame {
    UIController& Ui;
    UIPanel& Gameplay;
};

/// Whether playing again lays a new course or tees off on the same one: the result card says which.
enum class Replay { NewCourse, SameCourse };

HoleFrame AddHoleFrame(std::string title, std::string howToPlay, Replay replay, std::function<bool()> holed);

/// The feedback manager, with its text template riding on `carrier` at `offset`: above a ball, or before a camera.
void AddBallFeedback(Object& carrier, const UIController& ui, Vector3 offset = {0, 2.2f, 0});

/// A layer-"Enemy" trigger tagged "KillZone" under the whole scene.
void AddKillZone(float height);

}
