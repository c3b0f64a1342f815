/*
 * Switches between the panels of the interface, keeps a history for going back, fits the interface
 * to the safe area and plays a white flash. Showing a panel goes through Activate, which switches
 * its object on and sets the camera blur, then hides the others if asked, and ends with Remember,
 * which records the panel and returns it to be shown. Going back drops the newest entry and shows
 * the one beneath by its name.
 */
#include "framework/ui/ui_controller.h"

#include "engine/input/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "framework/camera/camera_manager.h"
#include "framework/flow/roles.h"
#include "framework/settings/sound_manager.h"
#include "framework/ui/canvas_helper.h"

namespace recess {

void UIController::OnCreated() {
    Instance = this;
    if (FlashImage) FlashImage->Tint = kWhite.WithAlpha(0);
    SetLoadingLockScreenState(false);
}

void UIController::OnFirstFrame() {
    if (!ScreenOffset) return Log::Error("[UIController] Please fill in ScreenOffset");
    // Makes the next OnFrame fit the rectangle whatever m_FittedTo holds.
    scheduleUpdateOffset = true;
}

void UIController::OnFrame() {
    // Without a scheduled update, a missing ScreenOffset is passed over quietly, so the error
    // below is not logged on every frame.
    if (!scheduleUpdateOffset && (!ScreenOffset || Screen::SafeArea() == m_FittedTo)) return;
    if (!ScreenOffset) return Log::Error(" SCREEN OFFSET NOT FOUND");
    FitToSafeArea(*ScreenOffset);
    m_FittedTo = Screen::SafeArea();
    scheduleUpdateOffset = false;
}

int UIController::GetPanelIndex(UIPanelName name) const {
    // Counts down, so when two panels share a name the later one in the list is used.
    for (int index = Count(UIPanels) - 1; index >= 0; --index) {
        if (UIPanels[index] && UIPanels[index]->PanelName == name) return index;
    }
    return -1;
}

void UIController::ShowPanel(UIPanelName name, bool HideOtherPanels) {
    const int shown = Activate(name);
    if (shown < 0) return;
    for (int index = 0; HideOtherPanels && index < Count(UIPanels); ++index) {
        // The shown panel is spared, as hiding it would start an animation against the one it is
        // about to play.
        if (index != shown) HidePanel(index);
    }
    Remember(UIPanels[shown]).Show(AnimationDuration);
}

void UIController::ShowPanelInstantly(UIPanelName name, bool hideOtherPanels) {
    const int shown = Activate(name);
    if (shown < 0) return;
    // Here the shown panel is hidden as well, which does no harm because ShowInstantly comes
    // after; the order matters.
    for (int index = 0; hideOtherPanels && index < Count(UIPanels); ++index) HidePanelInstantly(index);
    Remember(UIPanels[shown]).ShowInstantly();
}

void UIController::ShowPreviousPanel() {
    // StepBack leaves the panel to return to at the back, so Remember does not add it twice: from
    // A, B the history becomes A and stays so.
    if (StepBack()) ShowPanel(screenHistory.back()->PanelName);
}

void UIController::ShowPreviousPanelInstantly() {
    if (StepBack()) ShowPanelInstantly(screenHistory.back()->PanelName);
}

void UIController::HidePanel(int i) {
    if (const auto panel = PanelAt(i)) panel->Hide(AnimationDuration);
}

void UIController::HidePanelInstantly(int n) {
    if (const auto panel = PanelAt(n)) panel->HideInstantly();
}

void UIController::Flash() {
    if (!FlashImage) return Log::Error("Can't flash because FlashImage is null");
    // An earlier flash would otherwise keep writing its own alpha over the new one.
    CancelTween(tweenFlash);
    FlashImage->Owner().SetActive(true);
    FlashImage->Tint = kWhite;
    tweenFlash =
        TweenValue(FlashImage, FlashForce, 0, FlashDuration).Ease(FlashEase).OnUpdate(this, [this](float alpha) {
            FlashImage->Tint = kWhite.WithAlpha(alpha);
        });
}

void UIController::SetLoadingLockScreenState(bool locked) {
    if (RewardedLoadingLockGo) RewardedLoadingLockGo->SetActive(locked);
}

Ref<UIPanel> UIController::PanelAt(int index) const {
    // An index out of range, such as the -1 of a name not found, gives null, which the callers
    // check.
    return index >= 0 && index < Count(UIPanels) ? UIPanels[index] : nullptr;
}

int UIController::IndexOrReport(UIPanelName name) const {
    const int index = GetPanelIndex(name);
    if (index < 0) Log::Error("[UIController] Panel not found : " + ToText(name));
    return index;
}

int UIController::Activate(UIPanelName name) {
    const int index = IndexOrReport(name);
    if (const auto panel = PanelAt(index)) {
        panel->Owner().SetActive(true);
        if (CameraManager::Instance) CameraManager::Instance->SetMainCameraBlur(panel->BlurBackground);
    }
    // Still -1 when no panel was found; the callers stop on that before they use it as an index.
    return index;
}

UIPanel& UIController::Remember(const Ref<UIPanel>& panel) {
    // Showing the panel that is already on top adds nothing, so a step back always leads to a
    // different one.
    if (screenHistory.empty() || screenHistory.back() != panel) screenHistory.push_back(panel);
    return *panel;
}

bool UIController::StepBack() {
    // Two are needed, the panel to leave and the one to return to; the history is left as it was
    // on failure.
    if (screenHistory.size() < 2) {
        Log::Error("Not enough screens in history");
        return false;
    }
    screenHistory.pop_back();
    return true;
}

void UIController::FadeCashOverlay(float alpha) {
    CancelTweens(CashOverlay);
    // Unscaled, so the overlay also fades while game time is stopped.
    TweenAlpha(*CashOverlay, alpha, AnimationDuration).Ease(AnimationEase).Unscaled();
}

void CrossButton::GoToTitleMenu() {
    if (SoundManager::Instance) SoundManager::Instance->PlayBackSound();
    // This enters the history like any other panel, so a step back from the title returns to the
    // panel left here.
    UIController::Instance->ShowPanelInstantly(UIPanelName::TITLE_SCREEN);
    if (TreasureRoad::Instance) TreasureRoad::Instance->EnableRoadChest();
}

}
