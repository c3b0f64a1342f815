#pragma once

#include "engine/tween/tween.h"
#include "framework/flow/tutorial_step.h"

namespace recess {

class Button;

}

namespace recess::hoop_tower {

/// A tutorial screen that stays until its button is pressed.
class Tutorial_Brenx : public TutorialStep {
public:
    Ref<Object> TutorialGO;
    Ref<Button> ToDismiss;

    /// Whether it plays at the current level.
    bool IsDue() const;
    void PlayTutorial() override;
    void EndTutorial() override;

private:
    void Report(const std::string& stage) const;
};

/// Introduces the daily challenge, and starts a fresh one.
class Tutorial_Brenx_ShowAndResetChallenges final : public Tutorial_Brenx {
public:
    void PlayTutorial() override;
};

/// Plays the steps of the current level at its first frame.
class TutorialManager_Brenx final : public Component {
public:
    static inline Ref<TutorialManager_Brenx> Instance;

    bool DEBUG_DisableTutorials = false;
    std::vector<Ref<Tutorial_Brenx>> Tutorials;
    std::vector<Ref<Tutorial_HideByLevel>> HiddenByLevel;

    /// True when a step waits on the title screen, which is then not skipped.
    bool TutorialOnMenu() const;

private:
    void OnCreated() override { Instance = this; }
    void OnFirstFrame() override;
};

/// A finger that flicks a ball, over and over.
class TutoAnimation final : public Component {
public:
    Ref<Object> fingerTutoImage, ballTutoImage;
    float fingerAnimationTime = 0.5f;
    float fingerAnimationDistance = 200;
    float ballLaunchAnimationTime = 1;
    Ease ballLauncheEaseType = Ease::OutQuad;

private:
    void OnFirstFrame() override;

    void Drag();
    void Launch();
    void Restart();

    Vector3 m_FingerStart{0}, m_BallStart{0};
};

}
