#pragma once

#include "kit/models/shape.h"

// The park's own models. Each stands on the origin and shows its front to -z, unless it says otherwise.
namespace recess::idle::props {

inline constexpr float kDeskHeight = 0.95f;
inline constexpr float kAwningTop = 3.3f;
inline constexpr float kWheelHub = 4.1f;
inline constexpr float kWheelRadius = 3;
inline constexpr float kSailHub = 4;

kit::Shape Plaza();
kit::Shape LemonadeDesk();
kit::Shape Cup();
/// About 1 long, centred on the origin.
kit::Shape Lemon();
kit::Shape Crates();
kit::Shape Awning();
kit::Shape Tank();
kit::Shape Shop();

kit::Shape CafeTable();
kit::Shape Balloons();
kit::Shape Garlands();
kit::Shape Audience();
kit::Shape WheelStand();
/// Centred on its hub, as are the sails.
kit::Shape Wheel();
/// Hangs from the origin.
kit::Shape Gondola(int index);

kit::Shape VendingMachine();
kit::Shape LemonTree(int seed);
kit::Shape Savings();
kit::Shape Mill();
kit::Shape Sails();

}
