#pragma once

#include <string_view>

#include "kit/widgets/widgets.h"

namespace recess::words {

/// A row of letter tiles with their points, tilted this way and that, to stand under a word game's name.
void TitleTiles(ObjectArg parent, std::string_view letters, kit::Spot spot = kit::AtCenter(80));

}
