#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/result.h"

namespace recess {

/// A two-dimensional grid of 32-bit whole numbers, read as `grid(i, j)`: i runs along the first dimension, j along
/// the second. It has at least one cell each way.
class IntGrid {
public:
    /// One cell, holding 0.
    IntGrid() = default;
    /// Sizes below 1 count as 1.
    IntGrid(int firstLength, int secondLength, std::int32_t fill = 0);

    /// The number of cells along the first dimension (0) or the second (1).
    int Length(int dimension) const { return dimension == 0 ? m_First : m_Second; }
    bool Contains(int i, int j) const { return i >= 0 && j >= 0 && i < m_First && j < m_Second; }

    /// A cell outside the grid is an engine fault.
    std::int32_t& operator()(int i, int j) { return m_Values[Index(i, j)]; }
    std::int32_t operator()(int i, int j) const { return m_Values[Index(i, j)]; }

    bool operator==(const IntGrid&) const = default;

private:
    std::size_t Index(int i, int j) const;

    int m_First = 1;
    int m_Second = 1;
    std::vector<std::int32_t> m_Values{0};
};

/// The text of a grid: a JSON array that holds, for each i, the array of its values along j, one i to a line.
std::string GridText(const IntGrid& grid);
/// Levels' grids in one text: a JSON array of grid texts.
std::string GridsText(const std::vector<IntGrid>& grids);

/// A grid read back from its text, or why the text is not one.
Result<IntGrid> ParseGrid(std::string_view text);

/// The grids of a text resource written by `GridsText`, in order. A damaged grid is left out and a damaged or missing
/// resource gives none, each after an error line that says what is wrong.
std::vector<IntGrid> LoadGrids(std::string_view resource);

}
