#pragma once

#include <string>
#include <vector>

#include "games/rope/leaderboard.h"
#include "kit/widgets/placement.h"

namespace recess::rope {

/// A column of `count` hidden ranking rows, top row first, centred on `spot`.
std::vector<Ref<LeaderboardElement>> RankingRows(ObjectArg parent, int count, kit::Spot spot);

/// What the opponents may be called: more names than any arena has opponents.
std::vector<std::string> OpponentNames();

}
