#pragma once

namespace recess::tanks {

inline constexpr const char* kTankArenaHowToPlay =
    "Drag to drive and aim: your gun fires by itself. Break blocks, vacuum the gold and fire missiles at rival tanks.";

void BuildTankArenaScene();

}
