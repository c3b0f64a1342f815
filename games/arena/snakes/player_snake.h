#pragma once

#include "framework/input/roles.h"
#include "games/arena/snakes/snake.h"

namespace recess::snakes {

/// The human's snake. It never stops; while a finger is down its head turns toward a marker beside it.
class PlayerSnake : public Snake, public SteeredPlayer {
public:
    static inline Ref<PlayerSnake> Instance;

    /// In the space of the marker's parent.
    Vector3 TargetPosition{0};
    /// The marker that the head turns toward.
    Ref<Object> pivotTargetPosition;

    void SetDirection(Vector2 drag) override;
    void SetMovement(bool state) override { Move = state; }
    void SpawnNewBodyPart() override;
    void EatOrb();
    void IncreaseNbKills();
    int GetNbKills() const { return nbKills; }
    void Die() override;

private:
    void OnCreated() override { SteeredPlayer::Instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void ShowGain(int points) override;
    Sequence LeaveOrbs();

    Ref<Object> playerTransform;
    int nbKills = 0;
};

}
