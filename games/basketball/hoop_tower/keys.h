#pragma once

#include <string_view>

namespace recess::hoop_tower {

// What the tower stores between loads.

inline constexpr std::string_view kHighScoreKey = "HighScore";
/// Carried into the next level.
inline constexpr std::string_view kScoreKey = "Score";
/// 1 when the last attempt was won.
inline constexpr std::string_view kLevelUpKey = "LevelUp";
inline constexpr std::string_view kLossCountKey = "LooseCount";
inline constexpr std::string_view kHoopCountKey = "CountHoop";
/// 0 when the next level must be a normal one.
inline constexpr std::string_view kCanBonusKey = "CanBonusLevel";
/// 1 when a bonus level has been paid for.
inline constexpr std::string_view kPaidBonusKey = "PayForLevelBonus";

}
