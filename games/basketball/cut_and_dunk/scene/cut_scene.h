#pragma once

#include <vector>

#include "games/basketball/cut_and_dunk/lemra_manager.h"

namespace recess::basketball {

inline constexpr const char* kCutHowToPlay = "Swipe across the ropes to drop the ball into the hoop.";

void BuildCutScene();

/// The hand-made levels, easiest first.
std::vector<Ref<LemraLevel>> HandMadeLevels();
/// The same levels, mirrored, for the cycle that follows.
std::vector<Ref<LemraLevel>> MirroredLevels();
/// The puzzle that the game opens on, in the scene itself at the first slot.
void AddIntroLevel();

}
