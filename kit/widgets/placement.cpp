/*
 * Wraps the engine's layout helpers so that an element is created and placed in one call, and
 * answers its object instead of its rectangle, ready to be a parent.
 */
#include "kit/widgets/placement.h"

#include "engine/ui/layout.h"

namespace recess::kit {

Object& Group(ObjectArg parent, std::string name, Spot spot, Vector2 size) {
    return Place(AddRect(parent, std::move(name), size), spot).Owner();
}

Object& Group(ObjectArg parent, std::string name) {
    return AddRect(parent, std::move(name)).Stretch().Owner();
}

Object& Row(ObjectArg parent, Spot spot, float spacing) {
    return Place(AddRow(parent, "Row", spacing), spot).Owner();
}

Object& Column(ObjectArg parent, Spot spot, float spacing) {
    return Place(AddColumn(parent, "Column", spacing), spot).Owner();
}

Object& Grid(ObjectArg parent, Spot spot, int columns, float spacing) {
    // One spacing serves both directions, between columns and between rows.
    return Place(AddGrid(parent, "Grid", columns, Vector2(spacing)), spot).Owner();
}

}
