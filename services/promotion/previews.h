#pragma once

#include "engine/ui/clip_player.h"

// A few seconds of some of the collection's games, drawn for a square picture.
namespace recess::previews {

Film HoopTower();
Film CutAndDunk();
Film UpgradeDesk();

}
