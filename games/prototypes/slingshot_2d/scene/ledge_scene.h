/*
 * Declares the builder of the ledge level and its how-to-play line.
 */
#pragma once

namespace recess::prototypes {

inline constexpr const char* kLedgeHowToPlay =
    "Drag back and release to hop, even in mid-air. Collect the stars, stay dry!";

void BuildLedgeScene();

}
