#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {

class ParticleSystem;
class Upgrade;

}

namespace recess::idle {

/// Shows the pieces of scenery that the upgrades have earned, and springs each new one up as it is bought.
class Diorama final : public Component {
public:
    /// Moved to each new piece.
    Ref<ParticleSystem> Fanfare;

    /// Level 1 of the upgrade earns the first piece, level 2 the second, and so on.
    void GrowWith(Upgrade& upgrade, const std::vector<Ref<Object>>& pieces);

private:
    struct Piece {
        Ref<Object> Scenery;
        Ref<Upgrade> EarnedBy;
        int Level;
    };

    void OnFirstFrame() override;

    void Grow();

    std::vector<Piece> m_Pieces;
};

}
