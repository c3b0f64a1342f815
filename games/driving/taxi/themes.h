#pragma once

#include <vector>

#include "framework/feedback/feedback_manager.h"
#include "framework/flow/level_manager.h"
#include "kit/stage.h"

namespace recess {
class Label;
class ParticleSystem;
}

namespace recess::driving {

class Dalvo_Background;

/// The look of a taxi level: light, road colour, headlights, weather and scenery.
class Dalvo_LevelTheme : public LevelTheme {
public:
    Color lightColor = kWhite;
    float lightIntensity = 1;
    bool lightsOn = false;
    Color groundColor = kWhite;
    Ref<ParticleSystem> weatherParticles;
    std::vector<Ref<Dalvo_Background>> backgrounds;
    /// The sky, set before the light.
    kit::Mood sky = kit::Mood::Day;
};

/// Writes the level numbers and dresses the highway in the level's theme.
class Dalvo_LevelManager : public LevelManager {
public:
    static inline Ref<Dalvo_LevelManager> Instance;

    std::vector<Vector2> checkpointNumberAndLanesByCheckpoint;
    Ref<Dalvo_LevelTheme> debug_Mirso_Theme;
    std::vector<Ref<Dalvo_LevelTheme>> AvailableMirsoThemes;
    Ref<Dalvo_LevelTheme> CurrentMirsoTheme;
    Ref<Label> currentLevelText;
    Ref<Label> nextLevelText;
    MaterialPtr roadMaterial;
    bool lightOn = false;

    void Initialize();
    /// Themes follow the level itself, so that level 1 takes the second.
    void ApplyMirsoTheme(int i);
    void ApplyMirsoTheme(Dalvo_LevelTheme& lt);
    int CurrentCheckpointNumber() const;
    int CurrentLanesNumber() const;

protected:
    void OnCreated() override;
};

/// Floating money labels that add up while scores come quickly, and the coin burst.
class Dalvo_FeedbackManager : public FeedbackManager {
public:
    static inline Ref<Dalvo_FeedbackManager> Instance;

    Ref<Text3D> feedbackScoreText;
    Ref<Text3D> feedbackCoinText;
    Ref<ParticleSystem> coinPickupParticles;

    void DisplayFeedbackText(Vector3 position, Vector3 offset, const std::string& textToDisplay, int scoreToDisplay,
                             const Ref<Object>& parent, Color textColor, float newFontSize, bool incremental);
    void CoinPickupEffect(Vector3 pos, const Ref<Object>& newParent);
    void DisplayFeedbackCoinText(Vector3 position, Vector3 offset, int coinValue, const Ref<Object>& parent,
                                 float newFontSize);
    void ResetFeedbackText() { lastScoreValue = 0; }
    void ResetFeedbackCoinText() { lastCoinValue = 0; }

    /// The label in use, if any.
    Ref<Text3D> CurrentLabel() const { return lastFeedbackTextSpawned; }

protected:
    void OnCreated() override { Instance = this; }

private:
    /// Pops the label in, and out again a second later, when the total starts anew.
    void Pop(Text3D& label, void (Dalvo_FeedbackManager::*reset)());

    Ref<Text3D> lastFeedbackTextSpawned;
    int lastScoreValue = 0;
    Ref<Text3D> lastFeedbackCoinTextSpawned;
    int lastCoinValue = 0;
};

}
