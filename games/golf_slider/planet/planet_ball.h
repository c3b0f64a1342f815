#pragma once

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace recess {

class Body;
class Label;
class ParticleSystem;
class PlanetScript;

}

namespace recess::golf {

/// A golf ball on a small planet, pulled by the planet's gravity. Holding "Jump" charges a shot, which grows faster
/// the longer it is held and, charged past the base power, goes off by itself as a feeble one. Each landing bounces it
/// on with 60 % of the power. "Fire1" turns it round, and so does passing the flag.
class PlayerGolfBall : public Component {
public:
    static inline Ref<PlayerGolfBall> Instance;

    Ref<Body> body;
    Ref<Object> ballModel;
    Ref<PlanetScript> attractorPlanet;
    float force = 10;
    float chargedForce = 1;
    float storedforce = 0;
    bool releasePower = true;
    bool onGround = false;
    bool isDead = false;
    bool flagIsBehind = false;
    bool switchView = false;
    float ballMass = 2;
    float timerBallStop = 0;
    float attractiveMultiplicator = 1;
    Ref<Label> forceGauge;
    float storedTextSize = 0;
    Ref<Label> distanceFinish;
    Ref<Object> finishFlag;
    Ref<ParticleSystem> speedParticles;
    Ref<ParticleSystem> windParticles;

    bool CheckBallStop() const;
    Sequence ReturnPlayer();
    void Victory();
    void TurnPlayer();
    void CheckGroundCollision();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    bool Ready() const { return onGround && CheckBallStop() && releasePower; }
    void Charge();
    void Release();
    /// Shoots with `force` + `chargedForce` and remembers that power for the bounces.
    void Shoot();
    void Bounce();
    void ShowCharge(int percent, Color tint = kWhite) const;
    void Pull() const;
};

}
