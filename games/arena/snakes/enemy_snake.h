#pragma once

#include "games/arena/snakes/snake.h"

namespace recess {
class ParticleSystem;
}

namespace recess::snakes {

class NearDetectionController;

/// A computer's snake. It wanders a new way every few seconds, goes after the orbs that it senses, flees from the
/// human's snake, and dies into orbs when it touches it.
class EnemySnake : public Snake {
public:
    /// The way it wanders, in its own space.
    Vector3 TargetPosition{0};
    Ref<ParticleSystem> dieParticle;
    bool hunting = false;
    Ref<Object> victim;
    Ref<Object> predator;
    Ref<NearDetectionController> detection;
    float cooldownProtectHunting = 2;
    float timerProtectHunting = 0;
    bool dodging = false;
    float cooldownDodge = 2;
    float timerDodging = 0;
    Vector2 RandomDirection{0};

    EnemySnake() { orbMultiplicator = 2; }

    void SetPilot(IOPlayer_Pelko& pilot) override;
    void SetRandomLength();
    void ChangeDirection();
    void HuntingOrb(const Ref<Object>& orbTarget);
    void StopHunting();
    void DodgePlayer(const Ref<Object>& playerPart);
    void StopDodging();
    void SpawnNewBodyPart() override;
    void EatOrb();
    void Die() override;
    void StopMoving();
    void SetMovement(bool state) { Move = state; }
    void SetDirection(Vector2 drag) { TargetPosition = {drag.x, 0, drag.y}; }
    void SetDetection(const Ref<NearDetectionController>& detect) { detection = detect; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    /// Moves its body by a world offset.
    void Shift(Vector3 offset);
    /// The scale of the head and of the segments for what has been eaten.
    void Resize();

    Ref<Object> enemyTransform;
};

/// The zone around a bot in which it notices orbs, and the human's snake. Its contacts reach only itself.
class NearDetectionController : public Component {
public:
    /// In the order in which they came in.
    std::vector<Ref<OrbBehavior>> targetList;
    Ref<EnemySnake> snakeController;

    /// Forgets the orb, which stays where it is.
    void DestroyOrb(const Ref<OrbBehavior>& orb);

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}
