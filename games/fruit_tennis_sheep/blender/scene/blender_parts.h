#pragma once

#include "engine/render/camera.h"
#include "framework/ui/ui_controller.h"

// What the two fruit scenes are built from.
namespace recess::blender {

/// The blender stands this far behind the plane in which things are thrown.
inline constexpr float kBlenderDepth = 3;

/// What is thrown: a fruit or a bomb. A queued one waits where it is put until it is thrown.
Object& ThrownTemplate(bool queued = false);
Object& LidTemplate();
/// The blender on its base, with its glass, its liquid and the smoothie colours.
Object& MixerTemplate();
/// The counter under the blender, the tiled wall behind, and the floor that removes what falls.
void AddKitchen(Vector3 blender);
void AddEffects(Camera& camera);
/// The bar between the level's number and the next, and the fury overlay.
void AddGameplay(UIController& ui);
/// Thrown things pass through each other, and the lid through the pieces.
void SetUpLayers();

}
