#pragma once

#include "engine/physics/internal/bullet.h"

namespace recess::physics {

class Shape;

/// Finds shapes by the roomy boxes around them. It visits them in no order that may be relied on.
class ShapeTree {
public:
    /// Makes a shape's `leaf` (null at first) hold `box`. True when its box had to change.
    bool Fit(btDbvtNode*& leaf, Shape& shape, const btDbvtVolume& box);
    void Remove(btDbvtNode* leaf) { m_Tree.remove(leaf); }
    /// Does a little toward keeping the tree shallow.
    void Tidy() { m_Tree.optimizeIncremental(2); }

    /// No shape reaches farther from `point` than this.
    btScalar FarthestFrom(const btVector3& point) const;

    template <class Visit>
    void ForEachIn(const btDbvtVolume& box, Visit visit) const {
        Descend(
            m_Tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
    }

    template <class Visit>
    void ForEachAlong(const btVector3& from, const btVector3& to, btScalar radius, Visit visit) const {
        const Beam beam(from, to, radius);
        Descend(
            m_Tree.m_root, [&](const btDbvtVolume& volume) { return beam.Crosses(volume); }, visit);
    }

private:
    class Beam {
    public:
        Beam(const btVector3& from, const btVector3& to, btScalar radius);
        bool Crosses(const btDbvtVolume& box) const;

    private:
        btVector3 m_From;
        btVector3 m_InverseWay;
        btScalar m_Radius;
    };

    template <class Test, class Visit>
    static void Descend(const btDbvtNode* node, const Test& test, Visit& visit) {
        for (; node && test(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Shape*>(node->data));
            Descend(node->childs[0], test, visit);
        }
    }

    btDbvt m_Tree;
};

}
