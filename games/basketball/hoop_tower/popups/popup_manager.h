#pragma once

#include "games/basketball/hoop_tower/popups/popup.h"

namespace recess::hoop_tower {

/// Lays at most one offer over the start of a level: a lighter layer beside the panels.
class UIPopupManager final : public Component {
public:
    static inline Ref<UIPopupManager> Instance;

    std::vector<Ref<UIPopup>> AvailablePopups;
    /// The chance, in percent, of the popup at the same position.
    std::vector<float> PopupRepartitions;
    int LevelMinForPopups = 3;
    /// Optional: lies behind full-screen popups.
    Ref<Object> FullScreenBackgroundGO;
    float AnimationDuration = 0.25f;

    /// Draws a popup, or none. It takes a ready video.
    void TryShowPopup();
    void ShowPopup(UIPopupName name, bool HideOtherPanels = true);

    // A position outside the list is ignored.
    void HidePanel(UIPopupName name) { HidePanel(IndexOrReport(name)); }
    void HidePanel(int i);
    void HidePanelInstantly(UIPopupName name) { HidePanelInstantly(IndexOrReport(name)); }
    void HidePanelInstantly(int n);
    void HideAllPanelsInstantly();

    /// The last popup of that name, or -1.
    int GetPopupIndex(UIPopupName name) const;

private:
    void OnCreated() override;

    Ref<UIPopup> PopupAt(int index) const;
    int IndexOrReport(UIPopupName name) const;
    void SetFullScreen(bool on);

    /// The latest is last.
    std::vector<Ref<UIPopup>> screenHistory;
};

}
