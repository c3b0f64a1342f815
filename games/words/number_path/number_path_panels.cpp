/*
 * Drives the title's hand animation and the success panel's tap to continue. HUDmanager_Gavri maps
 * panel names to panels on its first frame, and GameManager_Uvrel::Display goes through it to
 * start the success panel's countdown. Once the prompt has grown in, a press calls EndGame on the
 * game manager.
 */
#include "games/words/number_path/number_path_panels.h"

#include <fmt/format.h>

#include "engine/ui/graphic.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/words/number_path/number_path.h"

namespace recess::words {

void HUDmanager_Gavri::OnFirstFrame() {
    // A map that already has entries is kept as it is.
    if (!listUI.empty()) return;
    const auto controller = Owner().Find<UIController>();
    if (!controller) return;
    for (const auto& panel : controller->UIPanels) {
        if (panel) listUI[panel->PanelName] = panel;
    }
}

void HUDmanager_Gavri::InitSuccess(Color color) {
    const auto found = listUI.find(UIPanelName::LEVEL_SUCCESS);
    if (found == listUI.end() || !found->second) return;
    // A panel of another type under this name is passed over.
    if (auto* success = dynamic_cast<Success_Panel_Gavri*>(found->second.Get())) success->InitSuccess(color);
}

void Success_Panel_Gavri::OnFirstFrame() {
    if (splash) splash->SetActive(false);
    if (continueText) continueText->SetLocalScale(0);
    if (successTitle) {
        if (auto shadow = successTitle->Find<DropShadow>()) shadow->SetEnabled(false);
    }
}

void Success_Panel_Gavri::InitSuccess(Color /*color*/) {
    // With timeContinue at 1, the prompt starts growing after 1 second and taps count after 1.5,
    // when the tween sets canPass.
    CallAfter("ContinueFunction", timeContinue, &Success_Panel_Gavri::ContinueFunction);
}

void Success_Panel_Gavri::ContinueFunction() {
    if (!continueText) return;
    TweenScale(*continueText, Vector3(1), 0.5f).OnComplete(this, [this] { canPass = true; });
}

void Success_Panel_Gavri::OnPress(const PointerEvent&) {
    if (canPass) GameManager_Uvrel::instance->EndGame();
}

void Menu_Panel_Gavri::OnFirstFrame() {
    UIPanel::OnFirstFrame();
    if (!finger) return;
    Object& hand = finger->Owner();
    posStart = hand.Position();
    ScaleStart = hand.LocalScale();
    const int level = LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
    // The hand's start values are stored above, but the animation runs on level 1 alone.
    if (level != 1) {
        if (tutorial) tutorial->SetActive(false);
        return;
    }
    if (tutorial) tutorial->SetActive(true);
    TweenScale(hand, ScaleStart - Vector3(0.3f), 0.8f).OnComplete(this, [this] { Swipe(-1.5f, 2); });
}

void Menu_Panel_Gavri::Swipe(float reach, float seconds) {
    Object& hand = finger->Owner();
    // A negative reach carries the hand across the centre: from x -200, a reach of -1.5 ends at
    // 300.
    TweenLocalPosition(hand, Axis::X, hand.LocalPosition().x * reach, seconds)
        .OnComplete(this, &Menu_Panel_Gavri::functionTutoLoop);
}

// Puts the hand back before each round, since Swipe multiplies its current x. Swipe calls this
// again on completion, so the two keep the loop going.
void Menu_Panel_Gavri::functionTutoLoop() {
    Object& hand = finger->Owner();
    hand.SetPosition(posStart);
    hand.SetLocalScale(ScaleStart);
    TweenScale(hand, ScaleStart - Vector3(0.3f), 1).OnComplete(this, [this] { Swipe(-2, 3); });
}

void GameManager_Gavri::OnFirstFrame() {
    if (caseList.empty()) return;
    const IntGrid& grid = caseList.front().game;
    const int first = grid.Length(0);
    const int values = first * grid.Length(1);
    Log::Error(fmt::format("{}", values));
    if (first == 0) return;
    const int columns = values / first;
    Log::Error(fmt::format("Colonne :: {}", columns));
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < first; ++j) Log::Error(fmt::format("{}/{}", i, j));
    }
}

}
