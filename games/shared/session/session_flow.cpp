/*
 * Moves a level from title to play to its result, which is either a loss that ends at its panel or
 * a win that also raises the level.
 */
#include "games/shared/session/session_flow.h"

#include "engine/input/input.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"

namespace recess {

void SessionFlow::OnCreated() {
    Time::SetScale(1);
}

void SessionFlow::OnFirstFrame() {
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
}

void SessionFlow::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) Retry();
}

void SessionFlow::StartSession() {
    if (InGame()) return;
    // Set before the hook and the event, so both find `InGame()` true and a start called from
    // within them returns at once.
    CurrentGameState = IOGameState::IN_GAME;
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    BeginSession();
    Started().Raise();
}

void SessionFlow::StopSession(bool win) {
    if (!win) {
        UIController::Instance->ShowPanel(UIPanelName::IO_DEAD);
        CurrentGameState = IOGameState::HUMAN_DEAD;
        return;
    }
    // Comes before `LevelUp`, since the title has to name the level just won and not the next.
    SetFinalLevelComplete();
    UIController::Instance->ShowPanel(UIPanelName::IO_SESSION_END);
    CurrentGameState = IOGameState::TIME_UP;
    LevelManager::Instance->LevelUp();
}

void SessionFlow::Retry() {
    ReloadScene();
}

}
