#pragma once

#include "engine/core/component.h"

namespace recess::hoop_tower {

class BehaviourBall_Brenx;

/// Keeps the waiting balls in a row, and rolls them forward when one is taken.
class BehaviourRamp_Brenx : public Component {
public:
    /// The template of a waiting ball.
    Ref<Object> ball;
    /// The row runs back along this object's z axis.
    Ref<Object> posBall;
    float separationBall = 1;

    /// Replaces the row by balls that will rest where `firstBall` does.
    void SpawnBall(int nbBall, const BehaviourBall_Brenx& firstBall);
    /// Sends the first ball, if there is one, into the hand; a new one joins the end of the row.
    Ref<Object> MoveToNextBall();

private:
    Object& AppendBall();

    std::vector<Ref<Object>> listBall;
    /// The local z of the last slot.
    float currentPos = 0;
    Vector3 savePosRestart{0};
};

}
