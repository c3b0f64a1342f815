#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace recess {
class Body;
class BoxCollider;
class ParticleSystem;
class SplineMeasure;
class Text3D;
}

namespace recess::driving {

class Dalvo_Lane;
class Dalvo_RoadPart;

/// A vehicle of the traffic. It crashes when something flies into it, and shouts when the taxi does.
class Dalvo_Car : public Component {
public:
    Ref<Body> carRigidbody;
    Ref<Object> bubbleSpeechObject;
    Ref<Text3D> bubbleSpeechText;
    Ref<BoxCollider> carCollider;
    Ref<Object> lights;
    Ref<ParticleSystem> crashParticles;

    bool IsCrashed() const { return isCrashed; }
    void HitByPlayer();
    void DisableCollider();
    /// Now and then, lets the car wander forward and back in its spot, for ever.
    void BeginMovementEffect();

private:
    void OnFirstFrame() override;
    void OnContactEnter(const Contact& contact) override;

    void Crash(const Object& other);
    void UpdateBubbleSpeechText();

    std::vector<std::string> bubbleSpeechTexts{"@", "#", "%", "!", ">:(", "&"};
    int currentSpeechTextIndex = 0;
    bool isCrashed = false;
};

/// Money on the road, collected by driving through it.
class Dalvo_Coin : public Component {
public:
    int coinValue = 1;
    Ref<Object> coinHalo;

    /// Pays once, however often it is touched.
    void PickUp();
    void MagnetizeTowardPlayer();
    void Reset();
    bool IsPickedUp() const { return m_PickedUp; }

private:
    void Collect();

    float currentSpeed = 0;
    bool m_PickedUp = false;
};

/// A stretch of road: its lanes and its road parts.
class Dalvo_Checkpoint : public Component {
public:
    int checkpointId = 0;
    std::vector<Ref<Dalvo_Lane>> spawnedLanes;
    /// Nearest first.
    std::vector<Ref<Dalvo_RoadPart>> spawnedRoadParts;

    void Initialize(const Object& escapeLanePoint);
    void MoveCheckpoint(Vector3 exitPointPosition) { Owner().SetPosition(exitPointPosition); }
};

/// The side road that ends a level.
class Dalvo_EscapeLane : public Component {
public:
    Ref<Object> finaleCameraTransform;
    bool finalEscapeLane = false;
    Ref<Object> escapeLaneExitPoint;
    /// The curve into the exit lane, and the one out of it.
    Ref<SplineMeasure> escapeLaneEntryLine;
    Ref<SplineMeasure> escapeLaneExitLine;
    std::vector<Ref<Object>> escapeLaneBackgrounds;
    std::vector<Ref<ParticleSystem>> fireworks;
    std::vector<Ref<ParticleSystem>> finaleFireworks;

    void Initialize();
    void PlayFireworks();
    void PlayFinalFireworks();
};

/// One side's scenery.
class Dalvo_Background : public Component {
public:
    Ref<Object> backgroundItems;

    void EnableBackgroundItems(bool state);
};

/// A hundred units of road, with its borders and scenery.
class Dalvo_RoadPart : public Component {
public:
    static constexpr float kLength = 100;

    Ref<Object> leftRoadBorder;
    Ref<Dalvo_Background> leftBackground;
    Ref<Object> rightRoadBorder;
    Ref<Dalvo_Background> rightBackground;

    /// Opens the border and clears the scenery toward an exit lane that lies near this part.
    void Initalize(const Object& escapeLanePoint);

private:
    bool ExitIsLeft() const;
    void EnableBackgrounds(const Object& escapeLanePoint);
    void EnableRoadBorders(const Object& escapeLanePoint);
};

}
