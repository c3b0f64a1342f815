#pragma once

#include "engine/render/camera.h"

namespace recess::kit {

/// A time of day: the sky, the haze and the colour of light and shade.
enum class Mood { Day, Sunset, Frost, Candy, Night };

/// Sets a scene up in one call: the main camera, named "Main Camera", and the mood's light. The reach of fog and
/// shadows follows the distance between the two points; adjust it through `Environment::Current()`.
Camera& Stage(Mood mood, Vector3 cameraPosition, Vector3 lookAt, float fieldOfView = 50);
/// Changes the sky and the light, and nothing else.
void SetMood(Camera& camera, Mood mood);
/// Puts the sun behind the camera's left shoulder, where it flatters whatever faces the camera.
void AimSun(const Camera& camera);

/// Clouds all around `centre`, at about `distance` from it and up to a fifth of that above it.
/// They take on the mood that is set at the time.
Object& Clouds(const Ref<Object>& parent, Vector3 centre, float distance);

}
