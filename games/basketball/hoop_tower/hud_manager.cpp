/*
 * Hands values from the game to the panels of the interface. Apart from the touch switch, the
 * public calls name a panel and one of its methods, and a shared helper finds the panel, casts it
 * and makes the call. The table it searches is filled from the `UIController` on the first call
 * that finds one, so callers need no set-up, and a call made before that is dropped.
 */
#include "games/basketball/hoop_tower/hud_manager.h"

#include "engine/ui/graphic.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/panels.h"
#include "games/basketball/hoop_tower/result_panels.h"

namespace recess::hoop_tower {

// `Args` is deduced from both the method and the values, so the types must match exactly: an int
// for a float parameter does not compile.
template <class Panel, class... Args>
void HUDManager_Brenx::Forward(UIPanelName name, void (Panel::*operation)(Args...), Args... args) {
    // While the table is empty each call tries again, but once it is filled, panels that join the
    // controller later are not found.
    if (listUI.empty() && UIController::Instance) {
        for (const auto& panel : UIController::Instance->UIPanels) {
            // Of two panels with the same name the first is kept.
            if (panel) listUI.try_emplace(panel->PanelName, panel);
        }
    }
    const auto found = listUI.find(name);
    // This catches an absent panel, not one of the wrong class, so a name has to go with the class
    // listed under it.
    if (found == listUI.end() || !found->second) return;
    (found->second.template As<Panel>().Get()->*operation)(args...);
}

void HUDManager_Brenx::EnableRayCastScreen(bool use) {
    Ref<CanvasGroup> group = Owner().Find<CanvasGroup>();
    if (!group) group = Owner().Add<CanvasGroup>();
    group->Interactable = use;
}

void HUDManager_Brenx::SetScoreText(int score, bool newBest) {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::SetScore, score, newBest);
}

void HUDManager_Brenx::SetLifeCounter(int current) {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::SetLifeCounter, current);
}

void HUDManager_Brenx::BonusDisplay(bool display, float delay) {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::DisplayBonus, display, delay);
}

void HUDManager_Brenx::StartTimerGamePlay(float timerMax) {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::StartTimer, timerMax);
}

void HUDManager_Brenx::StopTimerGamePlay() {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::StopTimer);
}

void HUDManager_Brenx::UpdateProgressLevel(float currenthoop, float maxHoop, float t) {
    Forward(UIPanelName::GAMEPLAY, &HUD_GamePlay_Brenx::UpdateProgressLevel, currenthoop, maxHoop, t);
}

void HUDManager_Brenx::SetLevel() {
    Forward(UIPanelName::TITLE_SCREEN, &HUD_Menu_Brenx::SetLevel);
}

void HUDManager_Brenx::DisplayTuto(bool display) {
    Forward(UIPanelName::TITLE_SCREEN, &HUD_Menu_Brenx::DisplayTutoFinger, display);
}

void HUDManager_Brenx::SetHighScore(int highScore) {
    Forward(UIPanelName::TITLE_SCREEN, &HUD_Menu_Brenx::SetHighScore, highScore);
}

void HUDManager_Brenx::StartTimerRetry(float timer) {
    Forward(UIPanelName::ASK_REVIVE, &HUDRetry_Brenx::StartTimer, timer);
}

void HUDManager_Brenx::CancelTimerRetry() {
    Forward(UIPanelName::ASK_REVIVE, &HUDRetry_Brenx::StopTimer);
}

// Both values are ints, so a swap would compile unnoticed: a score of 12 with a best of 30 goes
// out as 30, 12.
void HUDManager_Brenx::SetValueGameOver(int score, int highScore) {
    // The panel takes the best first.
    Forward(UIPanelName::GAME_OVER, &HUDGameOver_Brenx::SetValueGameOver, highScore, score);
}

void HUDManager_Brenx::SetEndGameValuesScore(int score) {
    Forward(UIPanelName::LEVEL_SUCCESS, &HUD_Success_Brenx::InitScore, score);
}

void HUDManager_Brenx::SetEndGameValuesHighScore(int highScore) {
    Forward(UIPanelName::LEVEL_SUCCESS, &HUD_Success_Brenx::InitHighScore, highScore);
}

void HUDManager_Brenx::InitBonusLevel(int countBall, bool rewarded) {
    Forward(UIPanelName::BONUS_LEVEL, &UIPanel_Popup_BonusLevel_Brenx::InitBonusLevel, countBall, rewarded);
}

void HUDManager_Brenx::InitCountBallBonus(int countBall) {
    Forward(UIPanelName::BONUS_LEVEL, &UIPanel_Popup_BonusLevel_Brenx::InitCountBall, countBall);
}

void HUDManager_Brenx::InitCounStarsBonus(int count) {
    Forward(UIPanelName::BONUS_LEVEL, &UIPanel_Popup_BonusLevel_Brenx::DisplayEndBonus, count);
}

}
