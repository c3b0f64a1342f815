#pragma once

#include "engine/render/material.h"
#include "framework/ui/ui_panel.h"
#include "services/ads/rewarded_button.h"

namespace recess {

class Label;
class ParticleSystem;

}

// The cut-and-dunk game's screens. It opens on an intro level whose hoop starts play.
namespace recess::basketball {

/// The title: a swipe hint that shows after two seconds unless a cable is cut first, and the start of play once the
/// intro's ball has dropped through its hoop.
class MorviTitleScreen : public Component {
public:
    static inline Ref<MorviTitleScreen> Instance;

    Ref<Object> TutorialGO;
    Ref<Object> PressStartFeedbackGO;

    bool Started() const { return levelHidden; }

    void ShowTutorial();
    void HideTutorial();
    void StartGame();
    void ShowPressStartFeedback();
    void HideIntroLevel();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    bool tutoDone = false;
    bool feedbackDone = false;
    bool levelHidden = false;
};

/// On the intro hoop's trigger: the first ball through starts play.
class HoopStartTrigger : public Component {
public:
    bool done = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The stars brought home, "000", and a pending star while the present level's star is held.
class StarCountDisplayer : public Component {
public:
    Ref<Label> CountText;
    Ref<Object> Icon;
    Ref<Object> StarPendingGO;

    void UpdateStarCount(int count);
    void ShowStarPending();
    void HideStarPending();

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// The first time play shows, the title slides away and the level's bar drops in.
class GameplayPanelAnimation : public UIPanelAnimation {
public:
    Ref<Object> IntroGO;
    Ref<Object> InGameGO;

    void ShowAnimation(float animDuration) override;
    void ShowInGame();

private:
    bool ingameTriggered = false;
};

/// Pops the title of the success panel in and writes the share of players who got this far.
class SuccessPanelAnimation : public UIPanelAnimation {
public:
    Ref<Object> CompleteGO;
    Ref<ParticleSystem> SuccessParticles1;
    Ref<ParticleSystem> SuccessParticles2;
    Ref<Label> PercentageDisplayer;

    void ShowAnimation(float animDuration) override;
    void HideAnimation(float animDuration) override;
    /// The next button's.
    void MoveToNextLevel();

private:
    void PopTitle();
};

/// "87.5% of players\ncompleted this level".
std::string SharePhrase(float percentage);

/// Skips the present level for a video.
class SkipLevelButton : public RewardedButton {
public:
    void CollectReward() override;
};

/// A ball look for the game; nothing reads it yet.
class LemraCustomization : public Component {
public:
    static inline Ref<LemraCustomization> Instance;
    MaterialPtr BallMaterial;
    bool UseSimpleSphere = false;

private:
    void OnCreated() override { Instance = this; }
};

/// Marks the cables of a scene.
class DunkCableManager : public Component {};

}
