#pragma once

#include <map>

#include "framework/ui/ui_panel.h"

namespace recess::hoop_tower {

/// Forwards values to the tower's panels; a missing panel is skipped. It sits beside the `UIController`.
class HUDManager_Brenx : public Component {
public:
    static inline Ref<HUDManager_Brenx> Instance;

    /// Whether the interface takes touches at all.
    void EnableRayCastScreen(bool use);

    void SetScoreText(int score, bool newBest);
    void SetLifeCounter(int current);
    void BonusDisplay(bool display, float delay);
    void StartTimerGamePlay(float timerMax);
    void StopTimerGamePlay();
    void UpdateProgressLevel(float currenthoop, float maxHoop, float t);

    void SetLevel();
    void DisplayTuto(bool display);
    void SetHighScore(int highScore);

    void StartTimerRetry(float timer);
    void CancelTimerRetry();
    void SetValueGameOver(int score, int highScore);
    void SetEndGameValuesScore(int score);
    void SetEndGameValuesHighScore(int highScore);

    void InitBonusLevel(int countBall, bool rewarded);
    void InitCountBallBonus(int countBall);
    void InitCounStarsBonus(int count);

private:
    void OnCreated() override { Instance = this; }

    template <class Panel, class... Args>
    void Forward(UIPanelName name, void (Panel::*operation)(Args...), Args... args);

    /// Filled on first use, which on a bonus load comes before any first frame.
    std::map<UIPanelName, Ref<UIPanel>> listUI;
};

}
