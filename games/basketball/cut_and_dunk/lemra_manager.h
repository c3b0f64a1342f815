#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/gradient.h"

namespace recess {

class BasketBallPassive;
class CableJoint;
class Label;
class MeshRenderer;

}

namespace recess::basketball {

class Hoop;
class SkipLevelButton;

/// The root of a level: one puzzle of ball, cables and hoop. A level whose x scale is -1 is played mirrored.
class LemraLevel : public Component {
public:
    std::vector<Ref<BasketBallPassive>> BallsInLevel;
    std::vector<Ref<CableJoint>> CablesInLevel;
    std::vector<Ref<Hoop>> HoopsInLevel;

    /// Stands the level at that world x.
    void PlayLevel(float x);
    /// Lists the level's balls, cables and hoops.
    void InitLevel();
};

/// Runs the cut-and-dunk game in one scene: picks each level, lays it out beside the last, slides the camera to it,
/// and counts the stars brought home. A lost level is replaced at once by a fresh copy.
class LemraManager : public Component {
public:
    static constexpr std::string_view Key_StarCount = "Pashu_StarCount";
    static inline Ref<LemraManager> Instance;

    /// Carries the new number of stars.
    Event<int> OnStarValidated;
    Event<> OnStarCollected;
    /// Raised at each spawn: a star held in the last level is dropped.
    Event<> OnStarLost;

    Ref<Label> DEBUG_LevelNameDisplayer;
    Ref<MeshRenderer> BackgroundWall;
    Gradient BackgroundColorGradient;
    float DistanceBetweenLevels = 50;
    /// Played by level number; the number starts at 1, so the first entry only fills its place.
    std::vector<Ref<LemraLevel>> FirstLevels;
    /// Played in a shuffled cycle after the first levels.
    std::vector<Ref<LemraLevel>> AvailableLevels;
    Ref<Object> CameraHolder;
    Ref<Object> GameOverFeedback;
    /// Slides in from the right after two losses in a row, with its button.
    Ref<Object> SkipPanelGO;
    Ref<SkipLevelButton> SkipButton;
    /// The skip panel shows from this many losses in a row.
    int TriesBeforeSkip = 2;

    float LastPercentage = 0;

    int StarCount() const { return m_StarCount; }
    int CurrentTries() const { return m_CurrentTries; }
    /// The model for the present level number.
    Ref<LemraLevel> CurrentLevel();
    Color CurrentBackgroundColor() const;
    const Ref<LemraLevel>& CurrentLevelInstance() const { return currentLevelInstance; }
    /// True from a level's success until the next level is spawned.
    bool LevelWon() const { return levelWon; }

    void ShuffleLevels();
    void StartCurrentLevel() { SpawnLevel(CurrentLevel(), false); }
    void SpawnLevel(const Ref<LemraLevel>& l, bool skipAnimation);
    void CollectedStar();
    void LevelSuccess(bool skipped);
    void LevelFailed();
    void MoveToNextLevel();
    void ShowGameOverFeedback(Vector3 position);
    void MoveCamera(float x, float animDuration);
    void HidePreviousLevel();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    int LevelIndex() const;
    std::string ModelName() const;
    void ShowSkipPanel(bool shown);

    /// The wall has a material of its own.
    bool ownWallMaterial = false;
    int m_CurrentTries = 0;
    int m_StarCount = 0;
    bool shuffled = false;
    float currentLevelX = 0;
    Ref<LemraLevel> currentLevelModel;
    Ref<LemraLevel> currentLevelInstance;
    Ref<LemraLevel> oldLevelInstance;
    bool starCollected = false;
    bool gameOver = false;
    bool levelWon = false;
    Color previousBackgroundColor = kWhite;
};

}
