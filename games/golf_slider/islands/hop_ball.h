#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"

namespace recess {

class Body;
class Label;
class ParticleSystem;
class Slider;

}

namespace recess::golf {

/// Hops along a row of islands by plain physics shots. The gauge swings between 1 and twice the force the next hop
/// needs, which a table of island gaps gives. Half a second after it comes to lie, the ball is put on the landing
/// point of the island it reached, or back on the last one when it missed.
class PlayerGolfBall_V2 : public Component {
public:
    static inline Ref<PlayerGolfBall_V2> Instance;

    Ref<Body> body;
    Ref<Object> ballModel;
    float force = 120;
    float requiredForce = 60;
    float desiredForce = 60;
    bool releasePower = true;
    bool isAscending = true;
    bool onGround = false;
    bool isDead = false;
    bool flagIsBehind = false;
    /// A turn-around is running.
    bool switchView = false;
    float ballMass = 2;
    float timerBallStop = 0;
    Ref<Slider> powerGauge;
    Ref<Label> distanceFinish;
    Ref<Label> hitValue;
    int countHit = 0;
    Ref<ParticleSystem> speedParticles;
    Ref<Object> finishFlag;
    std::vector<Ref<Object>> allIsland;
    int currentIsle = 0;
    Vector3 initialPosition{0};

    void ChangePowerGaugeValue();
    bool CheckBallStop() const;
    void Victory();
    /// Turns the ball half round at once; `TurnPlayer` does it over a second.
    Sequence ReturnPlayer();
    void TurnPlayer();
    /// Does nothing: the landings are the contacts'.
    void CheckGroundCollision() {}

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void SetGauge(float value);
    void Shot();
};

/// The force each gap between islands needs, and the top of the gauge for it.
struct HopForce {
    float Gap;
    float RequiredForce;
};
inline constexpr HopForce kHopForces[] = {{100, 60}, {200, 86}, {300, 110}, {400, 126}};

}
