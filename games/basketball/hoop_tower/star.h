#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace recess {
class ParticleSystem;
}

namespace recess::hoop_tower {

/// A star to collect, tagged "Star". Its parent is its holder.
class BehaviourStar_Brenx : public Component {
public:
    Ref<Object> ModelGO;
    Ref<ParticleSystem> CollectParticles;
    /// It bobs, and its holder faces the camera.
    bool comboStar = false;
    bool BonusStar = false;
    /// A ball has taken it, and it pays no more.
    bool Collected = false;

    /// Shows it; unless `combo`, its holder swings from side to side.
    void Spawn(bool combo);
    /// Ends the swing where it began, and bobs.
    void resetPos();
    /// Shrinks into the ball and is destroyed. False if it already is on its way.
    bool Disable(Vector3 posBall);
    /// Drifts across the bonus level.
    void MoveBonusStar();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Swing();

    float rotYBegin = 0;
    bool m_Taken = false;
    TweenId indexTween = kNoTween;
};

}
