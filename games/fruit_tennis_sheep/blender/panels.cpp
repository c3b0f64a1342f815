#include "games/fruit_tennis_sheep/blender/panels.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"

namespace recess::blender {
namespace {

constexpr int kFuryPulses = 10;

}

// The router

Ref<UIController> HUDManager_Grusk::Controller() const {
    return Owner().Find<UIController>();
}

void HUDManager_Grusk::InitGamePlay(int currentLevel) {
    if (auto* panel = Find<PanelGamePlay_Grusk>(UIPanelName::GAMEPLAY)) panel->InitGamePlayPanel(currentLevel);
}

void HUDManager_Grusk::SetSliderAmount(float amount) {
    if (auto* panel = Find<PanelGamePlay_Grusk>(UIPanelName::GAMEPLAY)) panel->SetSliderAmount(amount);
}

void HUDManager_Grusk::StartFuryScreen(float time) {
    if (auto* panel = Find<PanelGamePlay_Grusk>(UIPanelName::GAMEPLAY)) panel->StartFuryMode(time);
}

void HUDManager_Grusk::EditTimer(float value) {
    if (auto* panel = Find<PanelGamePlay_Grusk>(UIPanelName::GAMEPLAY)) panel->SetSliderAmount(value);
}

void HUDManager_Grusk::InitSuccessPanel() {
    if (auto* panel = Find<PanelSuccess_Grusk>(UIPanelName::LEVEL_SUCCESS)) panel->InitSuccessPanel();
}

// Play

void PanelGamePlay_Grusk::OnFirstFrame() {
    if (furyModeScreen) furyModeScreen->Owner().SetActive(false);
}

void PanelGamePlay_Grusk::InitGamePlayPanel(int _currentLevel) {
    if (slider) slider->FillAmount = 0;
    if (currentLEvel) currentLEvel->Text = std::to_string(_currentLevel);
    if (nextLevel) nextLevel->Text = std::to_string(static_cast<long long>(_currentLevel) + 1);
}

void PanelGamePlay_Grusk::SetSliderAmount(float value) {
    if (!slider) return;
    CancelTween(sliderTweenID);
    sliderTweenID =
        TweenValue(*slider, slider->FillAmount, Clamp(value, 0.f, 1.f), 0.2f).OnUpdate(*this, [this](float t) {
            SetValue(t);
        });
}

void PanelGamePlay_Grusk::SetValue(float t) {
    if (slider) slider->FillAmount = t;
}

void PanelGamePlay_Grusk::StartFuryMode(float time) {
    const float step = time / (2 * kFuryPulses);
    if (furyModeScreen) {
        furyModeScreen->Owner().SetActive(true);
        TweenValue(furyModeScreen->Owner(), 0.8f, 0.4f, step)
            .PingPong(kFuryPulses)
            .OnUpdate(*this, [this](float t) { ChangeAlpha(t); })
            .OnComplete(*this, [this] {
                if (!furyModeScreen) return;
                TweenAlpha(*furyModeScreen, 0, 0.1f).OnComplete(*this, [this] {
                    if (furyModeScreen) furyModeScreen->Owner().SetActive(false);
                });
            });
    }
    for (const auto& side : listSide)
        if (side) TweenColor(*side, colorSecond, step).PingPong(kFuryPulses);
    if (furyTitle) TweenScale(furyTitle->Owner(), Vector3(1.2f), step).PingPong(kFuryPulses);
}

void PanelGamePlay_Grusk::ChangeAlpha(float t) {
    if (furyModeScreen) furyModeScreen->Alpha = t;
}

// Results

void PanelSuccess_Grusk::InitSuccessPanel() {
    if (levelText && LevelManager::Instance)
        levelText->Text = "Level " + std::to_string(LevelManager::Instance->CurrentLevelIndex) + "\n complete !";
}

void PanelSuccess_Grusk::OnPress(const PointerEvent&) {
    GameManager_V2_Grusk::Instance->Restart_Success();
}

void PanelGameOver_Grusk::OnPress(const PointerEvent&) {
    GameManager_V2_Grusk::Instance->Restart_Fail();
}

}
