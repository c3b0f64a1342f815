/*
 * Stores a grid as one flat run of values and turns it to and from JSON text. Reading goes from
 * Parsed to GridOf to ValueOf, and each failure is passed up as a reason with its place added.
 * ParseGrid hands that reason to its caller, while LoadGrids logs it and carries on with the other
 * grids.
 */
#include "engine/resources/int_grid.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"
#include "engine/core/journal.h"
#include "engine/resources/text_resources.h"

namespace recess {
namespace {

using Json = nlohmann::json;

Result<std::int32_t> ValueOf(const Json& value) {
    if (!value.is_number_integer()) return Failure{"a value is not a whole number: " + value.dump()};
    // The parser keeps whole numbers from 0 up as unsigned and negative ones as signed, so each
    // kind needs only one limit checked. 2147483647 passes and 2147483648 does not; -2147483648
    // still passes.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                   : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()) {
        return Failure{"a value does not fit in 32 bits: " + value.dump()};
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

Result<IntGrid> GridOf(const Json& rows) {
    if (!rows.is_array() || rows.empty()) return Failure{"a grid is not a non-empty array of rows"};
    // The first row sets the length that the others must match; anything but an array counts as
    // length 0 and is refused.
    const std::size_t length = rows.front().is_array() ? rows.front().size() : 0;
    if (length == 0) return Failure{"the first row is not a non-empty array"};
    // IntGrid counts its cells in int, so longer sizes must be refused before the casts below.
    constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (rows.size() > kLongest || length > kLongest) return Failure{"a grid is too large"};

    IntGrid grid(static_cast<int>(rows.size()), static_cast<int>(length));
    for (int i = 0; i < grid.Length(0); ++i) {
        const Json& row = rows[static_cast<std::size_t>(i)];
        if (!row.is_array() || row.size() != length) {
            return Failure{fmt::format("row {} does not hold {} values like the first", i, length)};
        }
        for (int j = 0; j < grid.Length(1); ++j) {
            const auto value = ValueOf(row[static_cast<std::size_t>(j)]);
            if (!value) return Failure{fmt::format("at [{}, {}], {}", i, j, value.Error())};
            grid(i, j) = *value;
        }
    }
    return grid;
}

Result<Json> Parsed(std::string_view text) {
    // The last argument turns exceptions off; bad text then comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Failure{"it is not valid JSON"};
    return json;
}

// The first line gets no indent and the last no line feed, as the caller places both. Values 1, 2
// and 3, 4 give "[", "  [1, 2],", "  [3, 4]" and "]" on four lines.
std::string RowsText(const IntGrid& grid, std::string_view indent) {
    std::string text = "[";
    for (int i = 0; i < grid.Length(0); ++i) {
        text += fmt::format("{}\n{}  [", i == 0 ? "" : ",", indent);
        for (int j = 0; j < grid.Length(1); ++j) text += fmt::format("{}{}", j == 0 ? "" : ", ", grid(i, j));
        text += "]";
    }
    return text + fmt::format("\n{}]", indent);
}

}

// Widened before multiplying, as 50000 by 50000 cells would overflow an int.
IntGrid::IntGrid(int firstLength, int secondLength, std::int32_t fill)
    : m_First(std::max(firstLength, 1)),
      m_Second(std::max(secondLength, 1)),
      m_Values(static_cast<std::size_t>(m_First) * static_cast<std::size_t>(m_Second), fill) {}

// In a grid of 2 by 3, [1, 2] is 1 * 3 + 2 = 5. The check covers each dimension, since [0, 3]
// would otherwise quietly name the cell of [1, 0].
std::size_t IntGrid::Index(int i, int j) const {
    if (!Contains(i, j)) RaiseFault(fmt::format("A grid of {} by {} has no cell [{}, {}]", m_First, m_Second, i, j));
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_Second) + static_cast<std::size_t>(j);
}

std::string GridText(const IntGrid& grid) {
    return RowsText(grid, "") + "\n";
}

// No grids give an empty array, which LoadGrids reads back as none without an error.
std::string GridsText(const std::vector<IntGrid>& grids) {
    std::string text = "[";
    for (std::size_t k = 0; k < grids.size(); ++k) text += (k == 0 ? "\n  " : ",\n  ") + RowsText(grids[k], "  ");
    return text + "\n]\n";
}

Result<IntGrid> ParseGrid(std::string_view text) {
    const auto json = Parsed(text);
    if (!json) return Failure{json.Error()};
    return GridOf(*json);
}

std::vector<IntGrid> LoadGrids(std::string_view resource) {
    const auto text = TextResources::Load(resource);
    // Load has already logged why.
    if (!text) return {};
    const std::string name(resource);
    const auto json = Parsed(*text);
    if (!json || !json->is_array()) {
        Log::Error("The level grids \"" + name + "\" are damaged (" + (json ? "not an array of grids" : json.Error()) +
                   "), so there are none.");
        return {};
    }
    std::vector<IntGrid> grids;
    // Later grids move up when one is left out: if grid 1 of three is damaged, grid 2 is returned
    // at index 1. The log line gives the position in the resource.
    for (std::size_t k = 0; k < json->size(); ++k) {
        auto grid = GridOf((*json)[k]);
        if (grid) {
            grids.push_back(*grid);
        } else {
            Log::Error(
                fmt::format("Level grid {} of \"{}\" is damaged ({}), so it is left out.", k, name, grid.Error()));
        }
    }
    return grids;
}

}
