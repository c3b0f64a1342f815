/*
 * Keeps each leaf roomier than its shape, so that small moves leave the tree alone, and supplies
 * the bounds and the box test that searches rely on.
 */
#include "engine/physics/internal/shape_tree.h"

namespace recess::physics {
namespace {

/// A leaf leaves this much room around its shape, and shrinks again when it leaves too much.
constexpr btScalar kRoom = 0.15;
constexpr btScalar kTooMuchRoom = 1;
/// Covers the gap at which contacts begin and end.
constexpr btScalar kLeastRoom = 0.03;

btDbvtVolume Grown(btDbvtVolume box, btScalar room) {
    box.Expand(btVector3(room, room, room));
    return box;
}

}

bool ShapeTree::Fit(btDbvtNode*& leaf, Shape& shape, const btDbvtVolume& box) {
    // A fresh leaf has 0.15 to spare and needs 0.03, so a shape can drift about 0.12 along an axis
    // before its box is replaced.
    if (leaf && leaf->volume.Contain(Grown(box, kLeastRoom)) && Grown(box, kTooMuchRoom).Contain(leaf->volume)) {
        return false;
    }
    btDbvtVolume roomy = Grown(box, kRoom);
    if (leaf) {
        m_Tree.update(leaf, roomy);
    } else {
        leaf = m_Tree.insert(roomy, &shape);
    }
    return true;
}

btScalar ShapeTree::FarthestFrom(const btVector3& point) const {
    if (m_Tree.empty()) return 0;
    // Measures to the far side of a sphere around the root box, so the result may be too large but
    // not too small.
    return point.distance(m_Tree.m_root->volume.Center()) + m_Tree.m_root->volume.Extents().length();
}

ShapeTree::Beam::Beam(const btVector3& from, const btVector3& to, btScalar radius) : m_From(from), m_Radius(radius) {
    for (int axis = 0; axis < 3; ++axis) {
        // The huge factor stands in for a division by zero: a start between the two sides gives
        // bounds of opposite sign, which leave the range open.
        m_InverseWay[axis] = to[axis] == from[axis] ? BT_LARGE_FLOAT : 1 / (to[axis] - from[axis]);
    }
}

bool ShapeTree::Beam::Crosses(const btDbvtVolume& box) const {
    btScalar entry = 0, exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Bounds are fractions of the way: from 0 to 10 with radius 1, a box from 4 to 6 is
        // crossed between 0.3 and 0.7.
        const btScalar low = (box.Mins()[axis] - m_Radius - m_From[axis]) * m_InverseWay[axis];
        const btScalar high = (box.Maxs()[axis] + m_Radius - m_From[axis]) * m_InverseWay[axis];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit;
}

}
