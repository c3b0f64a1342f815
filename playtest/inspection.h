#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/queries.h"

namespace recess {

/// The names of the panels that show, such as "TITLE_SCREEN".
std::vector<std::string> ShownPanels();
bool IsPanelShown(std::string_view name);

/// Every interface text and 3D text that shows, tags included.
std::vector<std::string> VisibleTexts();

/// The same texts, each with the screen rectangle round its letters.
std::vector<ShownText> ShownTexts();

/// Two shown texts whose letters overlap, the one drawn first as `Under`.
struct TextOverlap {
    ShownText Under, Over;
};
/// Every pair of shown texts whose letters overlap by more than `margin` pixels each way, where no cover drawn between
/// them hides the one behind. Two texts that both stand in the world lie at their depths, as the things they label do,
/// and are left out.
std::vector<TextOverlap> OverlappingTexts(float margin = 0);

/// Where a tap would reach the button of that name.
std::optional<Vector2> FindButton(std::string_view name);

/// A digest of all transforms, velocities, visible texts, stored keys and the generator.
std::uint64_t StateHash();
/// The same without the generator: what the draws made of the world, not how many there were.
std::uint64_t WorldHash();

}
