#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "framework/flow/roles.h"

namespace recess {

class Animator;
class Image;
class Label;
class ParticleSystem;
class Slider;

}

namespace recess::golf {

/// The snowboarder on the rail. While the session runs it is carried along the track and kept balanced: the drag
/// leans it, the bends push it, and a lean past the balance slider's ends makes it fall. Points accrue on each rail,
/// faster when well balanced; letting go in a jump zone is a perfect jump that multiplies them, riding through it a
/// plain one. Landing banks the rail's points; the finish wins.
class PlayerSliderBehavior : public Component, public TrackRider {
public:
    static inline Ref<PlayerSliderBehavior> Instance;

    float slideSpeed = 10;
    float startSlideSpeed = 10;
    float rotationSpeed = 10;
    float balanceValue = 0;
    float balancingDirection = 0;
    Vector2 rotationDirectionAnim{0};
    float movePoint = 0;
    int currentRail = 0;
    std::vector<Ref<Object>> allRails;
    Ref<Slider> balanceSlider;
    bool isSliding = false;
    bool isFalling = false;
    bool isCritical = false;
    bool isDead = false;
    bool canJump = false;
    bool inAir = false;
    float timerBeforeLoosing = 0;
    Vector3 startPosition{0};
    Vector3 endPosition{0};
    float timeToTravel = 0;
    float timeStamp = 0;
    float actualScore = 0;
    float actualCombo = 1;
    float comboGaugeValue = 0;
    float comboGaugeMax = 20;
    Ref<Object> playerModel;
    Ref<Object> playerCharacterModel;
    Ref<Label> scoreText;
    Ref<Label> comboText;
    Ref<Image> comboGauge;
    Ref<Image> warningLogo;
    Ref<ParticleSystem> speedParticles;
    Ref<ParticleSystem> sparkParticles;
    Ref<Object> landParticles;
    Ref<Object> perfectParticles;
    Ref<Object> fallParticles;

    void StartSlide();
    void ReleaseSlide();
    void SetBalanceDirection(Vector2 dir);
    void SetAllRails(std::vector<Ref<Object>> rails) { allRails = std::move(rails); }
    Sequence JumpRail(bool forcedJump);
    void Victory();

    Vector3 RiderPosition() const override { return Owner().Position(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Balance();
    void ShowBalance();
    void PunchCombo(float combo);
    void Fall();
    void StartWarning();
    void StopWarning();
    /// Only with a rail to land on.
    void TryJump(bool forcedJump);
    Vector3 Track(float distance) const;

    Ref<Animator> m_Animator;
    bool m_Finished = false;
};

}
