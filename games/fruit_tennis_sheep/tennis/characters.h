#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

namespace recess {

class ParticleSystem;

}

// The two characters of the tennis duel. Each returns every ball that touches it.
namespace recess::tennis {

class BallBehaviour_T;
class GameManager_T;
class ManageCloths_T;

/// The player's character: slides along its baseline with the drags, serves, and returns the ball toward the side
/// it is moving to in the instant after the contact.
class Player_T : public Component {
public:
    Ref<Object> model3D;
    bool useRaquetForShoot = false;
    bool useColliderToShoot = false;
    Ref<Object> raquette;
    Ref<Object> raquetModel;
    Ref<Object> Body;
    Ref<Object> ShootPos;
    Ref<Object> posHitParticule;
    /// Target ranges in world x on the high-x and on the low-x side.
    Vector2 RangeAngleShootPlus{2, 4};
    Vector2 RangeAngleShootMoins{-4, -2};
    Ref<ParticleSystem> AuraGiga;
    /// How far a full charge moves both ranges outward.
    float PowerMaxGiga = 2;
    float pourcentCharge = 0;

    void Service();
    /// A drag step in screen pixels; zero ends the drag.
    void MovePlayer(Vector2 DirectionToGo);
    void ResetPlayer() { StopGigaCharing(); }
    void StopGigaFrappe();
    void Shoot(Ref<BallBehaviour_T> script, bool services, float posXCollid);
    void ChargingGIGA(float t);

    bool RacketOnLeft() const { return raquetteGauche; }
    Vector2 PlusRange() const { return newIntervalShootPlus; }
    Vector2 MinusRange() const { return newIntervalShootMoins; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void UpdateRacketSide();
    void HoldBall(Object& ball, Vector3 point);
    void GetDirection();
    void ShootDir(int dir, const Ref<BallBehaviour_T>& ball, float posXCollid);
    void Swing(float yaw, float lean);
    void ShootLeft() { Swing(-120, -20); }
    void ShootRight() { Swing(120, 20); }
    void StopGigaCharing();
    void EditAura();
    void ActivateCollider() { SetColliders(true); }
    void SetColliders(bool on);
    void Lean(float yaw, float seconds);

    Vector2 newIntervalShootPlus{0};
    Vector2 newIntervalShootMoins{0};
    Ref<GameManager_T> gm;
    bool chargingGiga = false;
    TweenId IDCharging = kNoTween;
    std::vector<Ref<Collider>> listCollider;
    Ref<TrailRenderer> trail;
    float xPosFirst = 0;
    Ref<BallBehaviour_T> script;
    float tmpXPosBall = 0;
    bool canChangeSide = true;
    bool raquetteGauche = false;
    TweenId idRotationPlayerMove = kNoTween;
};

enum class stateIA { NONE, Playing };

/// The computer opponent: slides toward the ball by a step that shrinks as the rally goes on, and returns at once
/// every ball that touches it.
class IA_T : public Component {
public:
    bool masterLevel = false;
    Vector2 RangeAngleShoot{-1, 1};
    Vector2 RangeAngleShootPlus{2, 4};
    Vector2 RangeAngleShootMoins{-4, -2};
    Ref<Object> raquetteModel;
    Ref<Object> posParticuleShoot;
    Ref<Object> ShootPos;
    Ref<Object> Head;
    Ref<ParticleSystem> fire;

    void StartPlaying(Object& ball);
    void StopPlaying();
    void FollowBall();
    void ComeBackCenter();
    void StopGigaFrappe();
    void SetIA();
    void Shoot(const Ref<BallBehaviour_T>& ball);

    stateIA State() const { return currentState; }
    bool Following() const { return followBall; }
    bool RacketOnRight() const { return raquetteDroite; }
    float LastAim() const { return direction; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    stateIA currentState = stateIA::NONE;
    Ref<Object> ballToFollow;
    Ref<GameManager_T> gm;
    Ref<ManageCloths_T> mc;
    bool followBall = false;
    Ref<TrailRenderer> trail;
    bool raquetteDroite = true;
    bool canRotateRaquette = true;
    TweenId idComeBack = kNoTween;
    float direction = 0;
    Vector2 newIntervalShoot{0};
    Vector2 newIntervalShootPlus{0};
    Vector2 newIntervalShootMoins{0};
    Vector2 intervalZero{0};
};

/// A trigger over one half of the court, its pivot on the net line: what enters beyond the pivot starts the
/// opponent's tracking, what enters short of it sends the opponent back to the middle.
class IADetectionBall_T : public Component {
public:
    Ref<IA_T> scriptIA;

private:
    void OnTriggerEnter(Collider& other) override;
};

}
