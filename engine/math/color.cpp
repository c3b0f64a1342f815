/*
 * Converts hue, saturation and value to an opaque colour, using one formula at a different offset
 * for each channel.
 */
#include "engine/math/color.h"

namespace recess {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0 the sectors are 5, 3 and 1: red keeps the full value, while green and blue lose
        // the whole saturation.
        const float sector = Wrap(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}
