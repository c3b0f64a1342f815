/*
 * Answers where a bot should go, either to a random node or to the one nearest a point, and
 * returns an empty reference when there are no nodes.
 */
#include "games/arena/tanks/ai_map.h"

namespace recess::tanks {

bool AI_Map::Empty() const {
    if (!Nodes.empty()) return false;
    Log::Error("[AI_Map] No nodes in map");
    return true;
}

Ref<AI_MapNode> AI_Map::GetRandomNode() const {
    if (Empty()) return {};
    return Random().Pick(Nodes);
}

Ref<AI_MapNode> AI_Map::GetNearestNode(Vector3 position) const {
    if (Empty()) return {};
    Ref<AI_MapNode> nearest;
    float best = kInfinity;
    for (const auto& node : Nodes) {
        const float distance = Distance(node->Owner().Position(), position);
        if (distance < best) {
            best = distance;
            nearest = node;
        }
    }
    return nearest;
}

// Replaces the whole list, so nodes from outside this object's children drop out.
void AI_Map::FillMapNodesWithChildren() {
    Nodes = Owner().FindAllInChildren<AI_MapNode>(Search::IncludeInactive);
    Log::Info("Nodes found : " + std::to_string(Nodes.size()));
}

}
