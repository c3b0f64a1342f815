#pragma once

#include <memory>

#include "engine/animation/clip.h"

namespace recess::kit {

/// The character's clips and the ways between them, shared by all characters.
std::shared_ptr<const AnimationGraph> CharacterMoves();

}
