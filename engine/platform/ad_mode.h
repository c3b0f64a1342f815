#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace recess {

/// How the local ad provider behaves. All but the first are for trying the games' other paths.
enum class AdMode { House, None, CloseEarly, FailLoad, FailDisplay };

/// The values of the setting "ads.mode", in the order of `AdMode`.
inline constexpr std::array<std::string_view, 5> kAdModeNames{"house", "none", "close-early", "fail-load",
                                                              "fail-display"};

inline std::optional<AdMode> ParseAdMode(std::string_view name) {
    const auto found = std::ranges::find(kAdModeNames, name);
    if (found == kAdModeNames.end()) return std::nullopt;
    return static_cast<AdMode>(found - kAdModeNames.begin());
}

}
