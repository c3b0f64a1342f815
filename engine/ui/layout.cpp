/*
 * Arranges an element's active children in rows. Arrange gathers the rows, adds up the content's
 * size, resizes its own rectangle if asked to, and then gives each child a rectangle, from the top
 * row down. It remembers the result and moves the children only when a later one differs, so
 * positions set in between are left alone.
 */
#include "engine/ui/layout.h"

namespace recess {
namespace {

struct Row {
    std::vector<UIRect*> Members;
    Vector2 Size{0};
};

std::vector<Row> GatherRows(const Object& parent, int columns, float spacing, std::optional<Vector2> cellSize) {
    std::vector<Row> rows;
    for (const auto& child : parent.ChildrenView()) {
        UIRect* rect = child->Find<UIRect>().Get();
        // A skipped child takes up no cell, so those after it close the gap.
        if (!rect || !child->IsActiveSelf()) continue;
        if (cellSize && rect->Size() != *cellSize) rect->SetSize(*cellSize);
        // Starting at minus one spacing cancels the one added with the first member: widths 100
        // and 50 with spacing 10 go from -10 to 100 to 160.
        if (rows.empty() || Count(rows.back().Members) >= columns) rows.push_back({{}, {-spacing, 0}});
        Row& row = rows.back();
        row.Members.push_back(rect);
        row.Size = {row.Size.x + spacing + rect->Size().x, std::max(row.Size.y, rect->Size().y)};
    }
    return rows;
}

Vector2 SizeOf(const std::vector<Row>& rows, float spacing) {
    Vector2 size{0, rows.empty() ? 0 : -spacing};
    for (const Row& row : rows) size = {std::max(size.x, row.Size.x), size.y + spacing + row.Size.y};
    return size;
}

}

void Layout::Arrange() {
    const auto rows = GatherRows(Owner(), std::max(Columns, 1), Spacing.x, CellSize);
    const Vector2 content = SizeOf(rows, Spacing.y);
    UIRect& own = RectOf(this);
    if (FitsContent) own.SetSize(content + 2.f * Padding);
    // The content's lower left corner. The same share of the free area and of the content
    // coincide: in a width from 0 to 300, content 100 wide at alignment 0.5 starts at 150 - 50 =
    // 100. The resize must come first, as this reads the new rectangle.
    const Vector2 corner = own.LocalRect().Grown(-Padding).At(Alignment) - content * Alignment;

    std::vector<UIRect*> members;
    decltype(m_Arranged) arranged;
    float top = corner.y + content.y;
    for (const Row& row : rows) {
        // A grid's last row starts under the first column, however short it is.
        float left = corner.x + (Columns == 1 ? (content.x - row.Size.x) * Alignment.x : 0);
        for (UIRect* member : row.Members) {
            const Vector2 size = member->Size();
            // The row's spare height is shared out by the alignment: a child 40 high in a row of
            // 80 sits 20 above the row's bottom at 0.5.
            const Vector2 min{left, top - row.Size.y + (row.Size.y - size.y) * Alignment.y};
            members.push_back(member);
            // The serial makes a replaced or reordered child count as a change even where the
            // rectangles are equal.
            arranged.emplace_back(member->Serial(), Rect{min, min + size});
            left += size.x + Spacing.x;
        }
        top -= row.Size.y + Spacing.y;
    }
    if (arranged == m_Arranged) return;

    m_Arranged = std::move(arranged);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Object& child = members[i]->Owner();
        // A child's position is that of its pivot, so the pivot's point in the rectangle is used;
        // z is kept.
        child.SetLocalPosition({m_Arranged[i].second.At(members[i]->Pivot()), child.LocalPosition().z});
    }
}

Layout& AddRow(ObjectArg parent, std::string name, float spacing) {
    return AddGrid(parent, std::move(name), Layout::kOneRow, {spacing, 0});
}

Layout& AddColumn(ObjectArg parent, std::string name, float spacing) {
    return AddGrid(parent, std::move(name), 1, {0, spacing});
}

Layout& AddGrid(ObjectArg parent, std::string name, int columns, Vector2 spacing) {
    auto& layout = AddRect(parent, std::move(name)).Owner().Add<Layout>();
    layout.Columns = columns;
    layout.Spacing = spacing;
    layout.FitsContent = true;
    return layout;
}

}
