/*
 * Declares the stream game's how-to-play line and its scene builder.
 */
#pragma once

namespace recess::stream {

inline constexpr const char* kStreamHowToPlay = "Hold to fire your five balls at the moving targets.";

void BuildStreamScene();

}
