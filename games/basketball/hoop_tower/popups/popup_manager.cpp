/*
 * Picks, shows and hides the popups over a level, and keeps the blur and the shared background in
 * step with them. Names are turned into positions in `AvailablePopups`, and `PopupAt` turns any
 * position outside the list into null, which callers ignore. `TryShowPopup` draws by chance and
 * hands the result to `ShowPopup`, which prepares the popup, hides the others and then shows it.
 */
#include "games/basketball/hoop_tower/popups/popup_manager.h"

#include "framework/camera/camera_manager.h"
#include "framework/flow/level_manager.h"
#include "services/ads/monetization_manager.h"

namespace recess::hoop_tower {
namespace {

void SetBlur(bool on) {
    if (CameraManager::Instance) CameraManager::Instance->SetUICameraBlur(on);
}

}

// Popups may be left visible in the scene; this puts them all away before the first draw.
void UIPopupManager::OnCreated() {
    Instance = this;
    HideAllPanelsInstantly();
}

// Without a ready video, or below `LevelMinForPopups`, nothing is drawn.
void UIPopupManager::TryShowPopup() {
    const auto levels = LevelManager::Instance;
    if (!MonetizationManager::IsVideoReady() || !levels || levels->CurrentLevelIndex < LevelMinForPopups) return;
    const auto draw = static_cast<float>(Random().Int(0, 100));
    float sum = 0;
    for (int index = 0; index < Count(PopupRepartitions); ++index) {
        // The chances add up as the loop goes. With 20 and 30, a draw of 15 takes the first popup,
        // 35 the second as it lies below 50, and 70 passes both and shows none. A list that adds
        // up to less than 100 thus leaves room for no popup.
        sum += PopupRepartitions[index];
        if (draw >= sum) continue;
        if (const auto popup = PopupAt(index)) ShowPopup(popup->PopupName);
        return;
    }
}

void UIPopupManager::ShowPopup(UIPopupName name, bool HideOtherPanels) {
    const int shown = IndexOrReport(name);
    const auto popup = PopupAt(shown);
    if (!popup) return;
    // Runs before the popup becomes visible, so its content is in place when the animation starts.
    popup->Init();
    popup->Owner().SetActive(true);
    SetBlur(popup->FullScreenPopup);
    for (int index = 0; HideOtherPanels && index < Count(AvailablePopups); ++index) {
        if (index != shown) HidePanel(index);
    }
    // Showing the same popup twice in a row adds no second entry.
    if (screenHistory.empty() || screenHistory.back() != popup) screenHistory.push_back(popup);
    popup->Show(AnimationDuration);
    // Has to come after the loop above: hiding another full-screen popup switches the background
    // and the blur off for everyone.
    if (popup->FullScreenPopup) SetFullScreen(true);
}

void UIPopupManager::HidePanel(int i) {
    const auto popup = PopupAt(i);
    if (!popup) return;
    popup->Hide(AnimationDuration);
    // Takes effect at once, while the popup itself is still fading.
    if (popup->FullScreenPopup) SetFullScreen(false);
}

void UIPopupManager::HidePanelInstantly(int n) {
    const auto popup = PopupAt(n);
    if (!popup) return;
    popup->HideInstantly();
    if (popup->FullScreenPopup) SetFullScreen(false);
}

void UIPopupManager::HideAllPanelsInstantly() {
    for (int index = 0; index < Count(AvailablePopups); ++index) HidePanelInstantly(index);
    // Also covers a list without full-screen popups, where the loop would leave the background as
    // the scene had it.
    SetFullScreen(false);
}

int UIPopupManager::GetPopupIndex(UIPopupName name) const {
    // Searching from the back makes the last of several equal names win, and running past the
    // front gives -1.
    int index = Count(AvailablePopups) - 1;
    while (index >= 0 && AvailablePopups[index]->PopupName != name) --index;
    return index;
}

Ref<UIPopup> UIPopupManager::PopupAt(int index) const {
    return index >= 0 && index < Count(AvailablePopups) ? AvailablePopups[index] : nullptr;
}

// Reports an unknown name and still returns -1, which `PopupAt` then turns into null.
int UIPopupManager::IndexOrReport(UIPopupName name) const {
    const int index = GetPopupIndex(name);
    if (index < 0) Log::Error("[UIController] Panel not found : " + PopupNameText(name));
    return index;
}

void UIPopupManager::SetFullScreen(bool on) {
    if (FullScreenBackgroundGO) FullScreenBackgroundGO->SetActive(on);
    SetBlur(on);
}

}
