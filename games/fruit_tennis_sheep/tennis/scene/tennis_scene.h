#pragma once

namespace recess::tennis {

inline constexpr const char* kTennisHowToPlay = "Tap to serve, then drag to slide to the ball.";

/// A court between the player and the opponent, with a spectator on the umpire's chair.
void BuildTennisScene();

}
