#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "framework/ui/ui_panel.h"

namespace recess {

class Image;
class UIRect;

/// Shows the scene's panels by name and remembers the order in which it did.
class UIController : public Component {
public:
    static inline Ref<UIController> Instance;

    std::vector<Ref<UIPanel>> UIPanels;
    float AnimationDuration = 0.25f;
    Ease AnimationEase = Ease::Linear;
    /// Fitted to the safe area at the first frame.
    Ref<UIRect> ScreenOffset;
    Ref<CanvasGroup> CashOverlay;
    /// Blocks the screen while a rewarded video is being prepared.
    Ref<Object> RewardedLoadingLockGo;
    Ref<Image> FlashImage;
    float FlashDuration = 0.15f;
    /// The alpha at which a flash starts.
    float FlashForce = 1;
    Ease FlashEase = Ease::Linear;

    /// The last panel of that name, or -1.
    int GetPanelIndex(UIPanelName name) const;

    void ShowPanel(UIPanelName name, bool HideOtherPanels = true);
    void ShowPanelInstantly(UIPanelName name, bool hideOtherPanels = true);
    void ShowPreviousPanel();
    void ShowPreviousPanelInstantly();

    // Hiding leaves the history alone, and ignores an index out of range.
    void HidePanel(UIPanelName name) { HidePanel(IndexOrReport(name)); }
    void HidePanel(int i);
    void HidePanelInstantly(UIPanelName name) { HidePanelInstantly(IndexOrReport(name)); }
    void HidePanelInstantly(int n);

    void ShowCashOverlay() { FadeCashOverlay(1); }
    void HideCashOverlay() { FadeCashOverlay(0); }
    /// Flashes the screen white.
    void Flash();
    void SetLoadingLockScreenState(bool locked);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<UIPanel> PanelAt(int index) const;
    int IndexOrReport(UIPanelName name) const;
    /// Switches the named panel on with its blur, and answers its index.
    int Activate(UIPanelName name);
    UIPanel& Remember(const Ref<UIPanel>& panel);
    bool StepBack();
    void FadeCashOverlay(float alpha);

    /// The latest is last.
    std::vector<Ref<UIPanel>> screenHistory;
    TweenId tweenFlash = kNoTween;
    bool scheduleUpdateOffset = false;
    /// The safe area that `ScreenOffset` was last fitted to; it is fitted again whenever that changes.
    Rect m_FittedTo;
};

/// A button's way back to the title screen.
class CrossButton : public Component {
public:
    void GoToTitleMenu();
};

}
