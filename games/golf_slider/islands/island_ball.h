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

/// Makes a chain of floating islands along +z and hands it to the ball: a first island at the origin, a few drawn
/// from the templates, and the final one with the flag.
class IslandController : public Component {
public:
    std::vector<Ref<Object>> islandTemplates;
    Ref<Object> firstIsland;
    Ref<Object> finalIsland;
    Ref<Object> groundLevel;
    std::vector<Ref<Object>> allIslandsList;
    /// Between the first and the final island.
    int islandPerLevel = 3;

    void InitIsland();

private:
    void OnFirstFrame() override;
};

/// Hops from island to island on scripted arcs, then putts to the flag on the last one. Holding "Jump" swings the
/// gauge up and down; letting go within a narrow window round the force the next hop needs is a perfect shot.
/// "Fire1" shoots with that force at once.
class PlayerGolfBall_V3 : public Component {
public:
    static inline Ref<PlayerGolfBall_V3> Instance;

    Ref<Body> body;
    Ref<Object> ballModel;
    float force = 120;
    float requiredForce = 60;
    float desiredForce = 60;
    float perfectCompensation = 5;
    bool releasePower = true;
    bool isAscending = true;
    bool onGround = false;
    bool isDead = false;
    bool onMovement = false;
    float timerBallStop = 0;
    Ref<Slider> powerGauge;
    Ref<Object> perfectRange;
    Ref<Object> middleRange;
    Ref<Label> distanceFinish;
    Ref<Label> hitValue;
    int countHit = 0;
    Ref<ParticleSystem> speedParticles;
    Ref<Object> finishFlag;
    Ref<Object> finishCamera;
    Ref<Object> followingCamera;
    std::vector<Ref<Object>> allIsland;
    int currentIsle = 0;
    bool newIsland = false;
    /// The next target is the flag.
    bool lastIsland = false;
    bool switchView = false;
    Vector3 initialPosition{0};
    float timeStamp = 0;
    float timeToTravel = 0;
    Vector3 startPosition{0};
    Vector3 endPosition{0};
    /// How many frames' worth an arc step of `MoveToPosition` advances the flight clock.
    float accelerator = 1;

    void SetIslands(std::vector<Ref<Object>> islands);
    bool CheckBallStop() const;
    Sequence ThrowBall();
    void FaceFlag();
    void FaceNextIsland();
    void ChangePowerGaugeValue();
    void UpdatePowerGaugeDisplay();
    void Victory();
    /// An older flight, called once a frame: type 1 glides along a Bezier arch over start and end, type 0 takes one
    /// step of the hop's arc, first fast and slowing to the frame rate.
    void MoveToPosition(int type);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    void PerfectTest() const;
    void Shot();
    void SetGauge(float value);
    void TurnTo(Vector3 point);
    /// The island the ball stands on; past the end of the chain, the last one.
    const Ref<Object>& CurrentIsland() const;
    int LastIndex() const { return static_cast<int>(allIsland.size()) - 1; }
};

}
