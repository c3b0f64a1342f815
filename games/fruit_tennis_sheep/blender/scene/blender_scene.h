#pragma once

namespace recess::blender {

inline constexpr const char* kBlenderHowToPlay = "Tap the fruit to slice it into the blender. Never tap a bomb!";

/// A kitchen counter with a blender behind the plane where fruits and bombs are thrown up.
void BuildBlenderScene();

}
