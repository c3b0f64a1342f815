/*
 * Declares the tunnel scene's builder and its how-to-play text.
 */
#pragma once

namespace recess::slicing_timing {

inline constexpr const char* kTunnelHowToPlay =
    "Hold to swing on the cable, let go to fly. Smash the blocks, dodge the red ones!";

void BuildTunnelScene();

}
