/*
 * Declares the golf scene's builder and its one-line playing hint.
 */
#pragma once

namespace recess::golf {

inline constexpr const char* kGolfHowToPlay = "Hold to charge, release to shoot.";

void BuildGolfScene();

}
