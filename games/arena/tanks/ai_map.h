#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess::tanks {

/// A point of the arena's map.
class AI_MapNode : public Component {};

/// The hand-placed points over which blocks and gold appear and the bots roam.
class AI_Map : public Component {
public:
    static inline Ref<AI_Map> CurrentMap;

    std::vector<Ref<AI_MapNode>> Nodes;

    /// Empty, with an error in the log, when the map has no nodes.
    Ref<AI_MapNode> GetRandomNode() const;
    /// The first listed among equals.
    Ref<AI_MapNode> GetNearestNode(Vector3 position) const;
    /// Lists every node on the map's object and below it.
    void FillMapNodesWithChildren();

private:
    void OnCreated() override { CurrentMap = this; }
    bool Empty() const;
};

}
