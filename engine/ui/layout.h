#pragma once

#include <optional>

#include "engine/ui/ui_rect.h"

namespace recess {

/// Places an element's active children in a row, a column or a grid, in their order and at their own sizes, or all
/// at one cell size. Made at run time, it can be arranged at once.
/// It acts at the end of a frame in which the arrangement changed, so a child can be tweened in between.
class Layout final : public Component {
public:
    static constexpr int kOneRow = std::numeric_limits<int>::max();

    /// How many children go in each row: 1 makes a column.
    int Columns = kOneRow;
    Vector2 Spacing{0};
    /// Kept free on each side.
    Vector2 Padding{0};
    /// Where the children gather in the rectangle, and each child in its row.
    Vector2 Alignment = Anchor::kCenter;
    /// Resizes the rectangle to what it holds.
    bool FitsContent = false;
    /// When set, every child is given this size.
    std::optional<Vector2> CellSize;

    void Arrange();

private:
    void OnFirstFrame() override { Arrange(); }

    /// The rectangle that each child was last given.
    std::vector<std::pair<std::uint64_t, Rect>> m_Arranged;
};

// Each makes a child with a layout that fits its content.
Layout& AddRow(ObjectArg parent, std::string name, float spacing);
Layout& AddColumn(ObjectArg parent, std::string name, float spacing);
Layout& AddGrid(ObjectArg parent, std::string name, int columns, Vector2 spacing);

}
