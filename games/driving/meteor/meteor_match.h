#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "framework/flow/level_manager.h"
#include "games/shared/match/timed_match.h"
#include "kit/stage.h"

namespace recess {
class Camera;
class Label;
}

namespace recess::driving {

/// The meteor shower's match: survive until the clock runs out. Power-ups shorten the clock, and meteors that land
/// near the car count as perfect.
class GameManager_Osvin : public TimedMatch {
public:
    static inline Ref<GameManager_Osvin> Instance;
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameEnded;

    Ref<Label> TimerText;
    /// Remaining seconds, counted down at each physics step of the match; never below 0.
    float timer = 0;
    Ref<Label> perfectText;
    float perfectCount = 0;

    Event<>& Started() const override { return OnGameStarted; }
    Event<>& Ended() const override { return OnGameEnded; }

    void AddPerfectScore(float value);
    /// Only while the match runs and has not been stopped.
    void RemoveTime(float time);
    void InitGame();
    void SetupIncreaseMeteorFall();
    /// True from the stop of a match, whether it was won or lost.
    bool HasStopped() const { return m_Stopped; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void BeginSession() override;
    void OnStopping(bool humanDead) override;
    void OnTimeUp() override;

private:
    void ShowTimer();

    bool m_Stopped = false;
};

/// The meteor game's texts.
class HUDManager_Osvin : public Component {
public:
    static inline Ref<HUDManager_Osvin> Instance;

    Ref<Label> textScore;
    Ref<Object> fingerTuto;
    Ref<Label> LevelTitle;
    Ref<Label> levelSuccessTitle;
    Ref<Label> levelSuccessFinalScore;

    void SetFinalLevelComplete();
    void EditLevel(int currentLevel);
    void DisplayTuto();
    void SetScore(double score);

private:
    void OnFirstFrame() override { Instance = this; }

    TweenId idTween = kNoTween;
};

/// The look of one planet.
class LevelTheme_Osvin : public LevelTheme {
public:
    kit::Mood sky = kit::Mood::Day;
    MaterialPtr planetMaterial;
    Color ambiantLight = kWhite;
    /// Shown while the theme is applied.
    Ref<Object> decor;
};

/// Dresses the planet for the stored level, one theme after another.
class LevelManager_Osvin : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Osvin>> AvailableOsvinThemes;
    Ref<LevelTheme_Osvin> CurrentThemeOsvin;
    /// Where `DEBUG_SaveToDEBUGTheme_Osvin` keeps the look on screen.
    Ref<LevelTheme_Osvin> debugTheme_Osvin;
    Ref<Camera> mainCamera;
    /// Carries the planet's mesh renderer.
    Ref<Object> planet;
    Ref<Object> decor;

    using LevelManager::ApplyTheme;
    void ApplyCurrentTheme() override { ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1)); }
    void ApplyTheme(int i) override;
    void ApplyOsvinTheme(LevelTheme_Osvin& theme);
    /// Copies the sky, the light and the planet's material now shown into `debugTheme_Osvin`.
    void DEBUG_SaveToDEBUGTheme_Osvin();

protected:
    void OnCreated() override;

private:
    /// The sky that the camera shows, as the last theme set it.
    kit::Mood m_Sky = kit::Mood::Day;
};

}
