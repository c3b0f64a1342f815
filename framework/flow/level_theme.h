#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace recess {

/// The colours and materials that dress one level. Games derive their own records from it.
class LevelTheme : public Component {
public:
    Color BackgroundColor = kClear;
    Color FogColor = kClear;
    Color gradientColor = kClear;
    MaterialPtr GroundMaterial;
    MaterialPtr GroundRoundMaterial;
    Color basketBackboardColor = kClear;
    Color basketHoopColor = kClear;
    Color towerMainColor = kWhite;
    Color towerSeparatorColor{1, 0.9215686f, 0.0156863f, 1};
};

/// The theme of the ship shooter, the coin pusher and the rail slider.
class LevelTheme_Felmi : public LevelTheme {
public:
    Color cylindreColor = kClear;
};

}
