#pragma once

#include "engine/core/component.h"

namespace recess {

class Slider;

/// Writes the level manager's level, at the first frame and whenever it is enabled; nothing without a manager.
class LevelDisplayer : public Component {
public:
    std::string Prefix = "Level ";
    std::string Suffix;
    int IndexOffset = 0;

    void UpdateDisplay();

private:
    void OnEnabled() override { UpdateDisplay(); }
    void OnFirstFrame() override { UpdateDisplay(); }

    virtual void Write(std::string text) = 0;
};

/// Shows the level in the `Label` on its object.
class CurrentLevelDisplayer : public LevelDisplayer {
    void Write(std::string text) override;
};

/// Shows the level in the `Text3D` on its object.
class CurrentLevelDisplayer3D : public LevelDisplayer {
    void Write(std::string text) override;
};

/// Shows each new score of the game manager in the `Label` on its object, with a bump.
class ScoreDisplayer : public Component {
public:
    std::string TextPrefix;
    std::string TextSuffix;
    float UpdateAnimationDuration = 0.2f;
    float ScaleUpFactor = 1.1f;

    /// The text changes at the top of the bump.
    void updateScore(int n);

private:
    void OnFirstFrame() override;
};

/// Keeps the `Slider` on its object at the score of `GameManager::Instance`, out of 100.
class LevelProgressSliderDisplayer : public Component {
public:
    virtual void InitSliderMinMaxValues();
    virtual void updateProgress();

protected:
    void OnCreated() override;
    void OnFirstFrame() override { InitSliderMinMaxValues(); }
    void OnFrame() override { updateProgress(); }

    Ref<Slider> m_Slider;
};

/// Shows the `ProgressFaker`'s figure for this level in the `Label` on its object.
class FakeProgressDisplayer : public Component {
public:
    std::string PercentageSuffix = "% of players\ncompleted this level";

    void UpdateDisplay();

private:
    void OnEnabled() override { UpdateDisplay(); }
    void OnFirstFrame() override { UpdateDisplay(); }
};

}
