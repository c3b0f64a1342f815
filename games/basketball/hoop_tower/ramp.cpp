/*
 * Keeps a row of waiting balls behind the thrower and feeds them to the camera one at a time.
 * `SpawnBall` lays the row and notes where a ball rests in the hand; `MoveToNextBall` takes the
 * front one, rolls the others up and refills the end, so the row keeps its length.
 */
#include "games/basketball/hoop_tower/ramp.h"

#include "engine/render/camera.h"
#include "games/basketball/hoop_tower/ball.h"

namespace recess::hoop_tower {
namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kRollDegrees = 85;
constexpr int kFullTurn = 360;

}

Object& BehaviourRamp_Brenx::AppendBall() {
    Object& waiting = Copy(*ball, posBall);
    waiting.SetLocalPosition({0, 0, currentPos});
    // A random turn about y keeps the balls from all looking alike.
    waiting.Turn({0, static_cast<float>(Random().Int(0, kFullTurn)), 0});
    waiting.SetActive(true);
    waiting.Get<BehaviourBall_Brenx>().posZeroLocal = savePosRestart;
    listBall.emplace_back(waiting);
    return waiting;
}

void BehaviourRamp_Brenx::SpawnBall(int nbBall, const BehaviourBall_Brenx& firstBall) {
    for (const auto& waiting : listBall) Destroy(waiting);
    listBall.clear();
    currentPos = 0;
    savePosRestart = firstBall.posZeroLocal;
    for (int i = 0; i < nbBall; ++i) {
        AppendBall();
        currentPos -= separationBall;
    }
    // The loop steps once too far. Three balls 1 apart lie at 0, -1 and -2 and leave -3, so this
    // goes back to -2, where later balls join.
    currentPos += separationBall;
}

Ref<Object> BehaviourRamp_Brenx::MoveToNextBall() {
    // Balls destroyed elsewhere leave empty references, which must go before the front is used.
    std::erase_if(listBall, [](const Ref<Object>& waiting) { return !waiting; });
    if (listBall.empty()) return {};
    const Ref<Object> next = listBall.front();
    listBall.erase(listBall.begin());
    next->SetParent(Camera::Main()->Owner());
    next->Get<BehaviourBall_Brenx>().RestPos(false);
    for (int i = 0; i < Count(listBall); ++i) {
        Object& waiting = *listBall[i];
        // The ball now at index 0 rolls to 0, the next to one separation behind it, and so on,
        // which frees the last slot for the new ball.
        TweenLocalPosition(waiting, {0, 0, -separationBall * static_cast<float>(i)}, kRollSeconds);
        TweenLocalEuler(waiting, Axis::Z, waiting.LocalEuler().z - kRollDegrees, kRollSeconds);
    }
    AppendBall();
    return next;
}

}
