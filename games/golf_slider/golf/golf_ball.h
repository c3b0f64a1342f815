#pragma once

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_handler.h"

namespace recess {

class Body;
class Label;
class ParticleSystem;
class Slider;

}

namespace recess::golf {

/// The golf ball: hold to fill the power gauge, let go to hit it toward the flag. A release just under the gauge's
/// reference maximum flies along a scripted arc ("Perfect !" or "Good !"); any other release is a plain physics shot.
/// It rolls out, is damped to a stop on the ground, turns to the flag and is ready again. A kill zone puts it back
/// where it last landed; the hole wins the level.
class PlayerGolfBall_V4 : public Component {
public:
    static inline Ref<PlayerGolfBall_V4> Instance;

    float force = 50;
    /// The reference maximum that judges a release; becomes the distance to the flag once the ball rests near it.
    float maxForceValue = 100;
    /// True while no charge runs.
    bool releasePower = true;
    Ref<Body> body;
    /// Only spun.
    Ref<Object> ballModel;
    bool press = false;
    float ballMass = 2;
    float timerBallStop = 0;
    float timerSecurity = 0;
    bool onGround = false;
    /// The level is won.
    bool isDead = false;
    Ref<Label> distanceFinish;
    Ref<Label> hitValue;
    Ref<Slider> powerGauge;
    Ref<Object> perfectRange;
    Ref<Object> middleRange;
    float perfectCompensation = 5;
    /// The hole's trigger, tagged "Finish".
    Ref<Object> finishFlag;
    bool closeToFlag = false;
    bool switchView = false;
    Ref<Object> followingCamera;
    Ref<ParticleSystem> speedParticles;
    Ref<ParticleSystem> fireParticles;
    /// Templates: a landing puff and the perfect effect.
    Ref<Object> landParticles;
    Ref<Object> perfectDirectParticles;
    int countHit = 0;
    Vector3 initialPosition{0};
    float timeStamp = 0;
    float timeToTravel = 0;
    Vector3 startPosition{0};
    Vector3 endPosition{0};
    bool onMovement = false;
    Ease testPowerGauge = Ease::Linear;

    void Press() { press = true; }
    void Release() { press = false; }
    /// Marks the ball on the ground when it has about stopped, and answers whether it has lain still over a second.
    bool CheckBallStop();
    Sequence ThrowBall(bool isPerfect, bool isDirect);
    void Victory();
    void DisplayVictoryScreen();
    void FaceCloseFlag();
    void FaceDistantFlag();
    void ChangePowerGaugeValue();
    void SetFinishFlag(const Ref<Object>& flag) { finishFlag = flag; }
    void UpdatePowerGaugeDisplay();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartCharge();
    void JudgeRelease();
    void FullGaugeShot();
    void PhysicsShot();
    void CountHit();
    void DampOnGround();
    void StepInAir();
    /// Starts a scripted flight from the ball to `end`.
    void Fly(Vector3 end, bool isPerfect, bool isDirect, bool resetClock = true);
    void Praise(const std::string& text) const;
    void SetGauge(float value);
    void TurnToFlag();
    Vector3 AheadBy(float distance) const { return Owner().Position() + Owner().Forward() * distance; }
    float DistanceToFlag() const;
};

/// The golf touch zone: a press on it charges the ball, and lifting the finger lets it go.
class ControlManager_Eskal : public Component, public PointerHandler {
public:
    bool canPlay = true;
    bool gameStart = false;

    void RestartControl() { gameStart = false; }

private:
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
};

}
