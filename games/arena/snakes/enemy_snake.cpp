/*
 * Drives a bot snake through four states: gliding to a stop, hunting an orb, dodging the player
 * and wandering. NearDetectionController feeds it: orbs entering the zone queue up and the front
 * one is offered on each physics step, while a touch of the player's tag starts a dodge.
 * OnPhysicsStep picks the state in that order, moves the body and then applies the planet's pull.
 * Eating or giving up the hunted orb also removes it from the detector's queue, so both objects
 * must know each other. Contact with the player ends in Die, which turns the segments into orbs.
 */
#include "games/arena/snakes/enemy_snake.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "games/arena/snakes/orbs.h"
#include "games/arena/snakes/player_snake.h"
#include "games/arena/snakes/snake_match.h"
#include "games/shared/match/displayers.h"
#include "games/shared/planet.h"

namespace recess::snakes {
namespace {

// OnFirstFrame registers the repeating call under this name, and Die cancels it by the same name.
constexpr std::string_view kChangeDirection = "ChangeDirection";
constexpr float kWanderSeconds = 5;
/// The extra length is drawn from 1 up to one less than this.
constexpr int kLongestStart = 20;
constexpr float kHeadSize = 2;
/// The total eaten that makes a bot one unit larger.
constexpr float kGrowthPerUnit = 40;
constexpr float kMomentumGain = 0.01f;

}

void EnemySnake::OnFirstFrame() {
    LeaveToPlanet(Owner());
    enemyTransform = Owner();
    CallEvery(kChangeDirection, 0, kWanderSeconds, &EnemySnake::ChangeDirection);
}

void EnemySnake::SetPilot(IOPlayer_Pelko& pilot) {
    Snake::SetPilot(pilot);
    SetRandomLength();
}

// With nothing eaten yet, a draw of 10 adds ten segments and counts 10 as eaten, so Resize gives
// the head scale 2 + 10/40 = 2.25 and the segments 1.25.
void EnemySnake::SetRandomLength() {
    ListBodyParts();
    const int extra = Random().Int(1, kLongestStart);
    totalOrbEat = SaturatingAdd(totalOrbEat, extra);
    if (m_Pilot) m_Pilot->InitScore(extra);
    for (int i = 0; i < extra; ++i) AddSegment();
    Resize();
}

void EnemySnake::Resize() {
    const float t = static_cast<float>(totalOrbEat) / kGrowthPerUnit;
    if (SnakeHead) SnakeHead->SetLocalScale(kHeadSize + t);
    for (const auto& segment : allBodyPart) segment->Owner().SetLocalScale(1 + t);
}

void EnemySnake::ChangeDirection() {
    // The repeating call keeps firing during a hunt or a flight and is ignored then, which is why
    // StopHunting and StopDodging clear their flag before calling here.
    if (hunting || dodging) return;
    Move = true;
    // The upper bound is exclusive, so each part is -1, 0 or 1; when both are 0 the bot gets no
    // push of its own until the next draw.
    RandomDirection = {static_cast<float>(Random().Int(-1, 2)), static_cast<float>(Random().Int(-1, 2))};
    TargetPosition = {RandomDirection.x, 0, RandomDirection.y};
}

void EnemySnake::Shift(Vector3 offset) {
    enemyTransform->Move(offset);
    // The head looks where it goes; its round collider does not mind.
    if (SnakeHead && Length(offset) > 0) SnakeHead->Face(offset, enemyTransform->Up());
}

void EnemySnake::OnPhysicsStep() {
    if (!Playing() || !enemyTransform) return;
    const float dt = Time::Delta();
    const Vector3 position = enemyTransform->Position();
    if (!Move) {
        // Momentum grows by 0.01 a step, so the direction shrinks slowly at first and then faster:
        // after ten steps from 0 about 57% of it is left.
        momentum += kMomentumGain;
        TargetPosition = Lerp(TargetPosition, Vector3(0), std::min(1.f, momentum));
        Shift(enemyTransform->DirectionToWorld(TargetPosition) * moveSpeed * dt);
    } else if (hunting) {
        if (!victim) {
            StopHunting();
        } else if ((timerProtectHunting -= dt) <= 0) {
            StopHunting();
        } else {
            Shift(Unit(victim->Position() - position) * moveSpeed * dt);
        }
        momentum = 0;
    } else if (dodging) {
        if ((timerDodging -= dt) <= 0) {
            StopDodging();
        } else if (predator) {
            Shift(Unit(position - predator->Position()) * moveSpeed * dt);
        } else {
            // What it fled from is gone: it carries on its way until the flight is over.
            Shift(enemyTransform->DirectionToWorld(TargetPosition) * moveSpeed * dt);
        }
        momentum = 0;
    } else {
        Shift(enemyTransform->DirectionToWorld(TargetPosition) * moveSpeed * dt);
        momentum = 0;
    }
    if (attractorPlanet) attractorPlanet->Attract(*enemyTransform);
}

void EnemySnake::HuntingOrb(const Ref<Object>& orbTarget) {
    // A hunt may begin during a flight: OnPhysicsStep tests hunting first, so the flight's timer
    // stands still until the hunt ends.
    if (hunting || !orbTarget) return;
    hunting = true;
    victim = orbTarget;
    Move = true;
    timerProtectHunting = cooldownProtectHunting;
    const Vector3 n = Unit(orbTarget->Position());
    TargetPosition = {n.x, 0, n.y};
}

void EnemySnake::StopHunting() {
    timerProtectHunting = 0;
    hunting = false;
    ChangeDirection();
    // Dropped from the detector's queue too, or the next step could offer the same orb again and
    // restart the hunt.
    if (victim && detection) detection->DestroyOrb(victim->Find<OrbBehavior>());
    victim = {};
}

void EnemySnake::DodgePlayer(const Ref<Object>& playerPart) {
    if (hunting || dodging) return;
    dodging = true;
    predator = playerPart;
    Move = true;
    timerDodging = cooldownDodge;
}

void EnemySnake::StopDodging() {
    timerDodging = 0;
    dodging = false;
    ChangeDirection();
    predator = {};
}

void EnemySnake::StopMoving() {
    if (!hunting) Move = false;
}

void EnemySnake::OnTriggerEnter(Collider& other) {
    const auto orb = OrbOf(other);
    if (isDead || !orb) return;
    Log::Error("ENEMY EAT ORB");
    Eat(*orb);
    // Objects are compared by address, as only the hunted orb ends the hunt; others eaten on the
    // way leave it running.
    if (hunting && victim && &*victim == &orb->Owner()) {
        victim = {};
        hunting = false;
        if (detection) detection->DestroyOrb(orb);
    }
    orb->Die();
}

void EnemySnake::SpawnNewBodyPart() {
    AddSegment();
    // Set to its resting size first, because EatOrb multiplies the current scale: with 20 eaten,
    // the head rests at 2.5 and pulses to 3.75.
    if (SnakeHead) SnakeHead->SetLocalScale(kHeadSize + static_cast<float>(totalOrbEat) / kGrowthPerUnit);
    EatOrb();
}

void EnemySnake::EatOrb() {
    constexpr float kPulse = 1.5f;
    if (SnakeHead) TweenScale(SnakeHead, SnakeHead->LocalScale() * kPulse, 0.05f).PingPong(1);
    const float t = static_cast<float>(totalOrbEat) / kGrowthPerUnit;
    for (const auto& segment : allBodyPart) segment->Owner().SetLocalScale(1 + t);
}

void EnemySnake::OnContactEnter(const Contact& contact) {
    if (isDead || !contact.OtherCollider.HasTag("Player")) return;
    if (PlayerSnake::Instance) PlayerSnake::Instance->IncreaseNbKills();
    Log::Error("ENEMY KILLED");
    Die();
}

void EnemySnake::Die() {
    constexpr int kBurst = 20, kSecondBurst = 30;
    constexpr float kTopObjectLingers = 3;
    if (isDead) return;
    isDead = true;
    CancelCalls(kChangeDirection);
    CancelCalls("StopMoving");
    for (const auto& segment : allBodyPart) {
        if (!segment) continue;
        Object& part = segment->Owner();
        part.SetLocalScale(1);
        if (const auto collider = part.FindInChildren<Collider>()) collider->SetEnabled(false);
        if (const auto gravity = part.Find<PlayerGravityBody>()) gravity->SetEnabled(false);
        if (dieParticle) {
            dieParticle->Owner().SetPosition(part.Position());
            dieParticle->Emit(kBurst);
            if (const auto first = dieParticle->Owner().FindInChildren<ParticleSystem>()) first->Emit(kSecondBurst);
        }
        LeaveOrbAt(*segment);
        DestroyNow(part);
    }
    if (SnakeHead) {
        if (const auto collider = SnakeHead->Find<Collider>()) collider->SetEnabled(false);
        TweenScale(SnakeHead, Vector3(0), 1);
    }
    if (m_Pilot) m_Pilot->Die();
    if (InfoDisplayer3D) TweenScale(InfoDisplayer3D->Owner(), Vector3(0), 0.25f);
    // The delay leaves time for the head to shrink for one second and the display for a quarter.
    if (const auto top = Owner().Parent()) Destroy(top, kTopObjectLingers);
}

void NearDetectionController::OnFirstFrame() {
    if (snakeController) snakeController->SetDetection(this);
}

void NearDetectionController::OnTriggerEnter(Collider& other) {
    if (const auto orb = OrbOf(other)) {
        if (std::ranges::find(targetList, orb) == targetList.end()) targetList.push_back(orb);
    } else if (other.HasTag("Player") && snakeController) {
        snakeController->DodgePlayer(other.Owner());
    }
}

void NearDetectionController::OnTriggerExit(Collider& other) {
    DestroyOrb(OrbOf(other));
}

void NearDetectionController::OnPhysicsStep() {
    if (targetList.empty() || !snakeController) return;
    if (targetList.front()) {
        snakeController->HuntingOrb(targetList.front()->Owner());
    } else {
        // An orb destroyed while queued leaves an empty reference, dropped here one per step when
        // it reaches the front.
        targetList.erase(targetList.begin());
    }
}

void NearDetectionController::DestroyOrb(const Ref<OrbBehavior>& orb) {
    if (!orb) return;
    std::erase(targetList, orb);
}

}
