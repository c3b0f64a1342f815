#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace recess {

/// The light and air of a scene. The defaults are a bright morning, and every load starts from them.
struct Environment {
    static Environment& Current();

    /// The way the sunlight travels.
    Vector3 SunDirection{0.48f, -0.8f, 0.36f};
    /// With white and an intensity of 1, a surface that faces the sun shows about its own colour.
    Color SunColor{1, 0.985f, 0.95f};
    float SunIntensity = 1;
    /// What a white surface looks like in the shade when it faces up, and when it faces down.
    Color SkyLight{0.73f, 0.72f, 0.94f};
    Color GroundLight{0.66f, 0.58f, 0.70f};

    /// From 0, for no cast shadows, to 1.
    float ShadowStrength = 0.9f;
    /// How far ahead of the camera shadows reach. The shorter, the crisper they are.
    float ShadowDistance = 60;

    /// The sky runs from the camera's background colour at the top of the screen down to this one; unset, to a pale
    /// shade of the background. Far things fade through that colour into the sky behind them.
    std::optional<Color> FogColor;
    bool Fog = true;
    /// The distances ahead of the camera where fading begins and where it is complete.
    float FogStart = 45;
    float FogEnd = 160;

    /// The colour at the bottom of the sky.
    Color HazeUnder(Color background) const { return FogColor.value_or(background.Lighter(0.72f)); }
};

}
