#pragma once

namespace recess::golf {

inline constexpr const char* kRailSliderHowToPlay =
    "Hold and drag into each bend to stay up; let go in a jump zone to jump.";

/// How far before the end of a piece its jump zone begins and ends: a jump carries the rider about six units along
/// the track, so the zone lies that far before the next rail.
inline constexpr float kZoneFrom = 6.5f;
inline constexpr float kZoneTo = 4.5f;

void BuildRailSliderScene();

}
