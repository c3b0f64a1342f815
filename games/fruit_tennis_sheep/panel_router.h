#pragma once

#include <map>

#include "framework/ui/ui_controller.h"

namespace recess::fruit_tennis_sheep {

/// The panels of a `UIController` by name, as the game routers of this family keep them: filled once, the first
/// panel of each name kept.
class PanelRouter {
public:
    bool Empty() const { return m_Panels.empty(); }

    /// Does nothing once filled.
    void Fill(const UIController& ui) {
        if (!m_Panels.empty()) return;
        for (const auto& panel : ui.UIPanels)
            if (panel && !m_Panels.contains(panel->PanelName)) m_Panels[panel->PanelName] = panel;
    }

    /// The panel of that name if there is one and it is a `Panel`.
    template <class Panel>
    Panel* Find(UIPanelName name) const {
        const auto found = m_Panels.find(name);
        if (found == m_Panels.end() || !found->second) return nullptr;
        return dynamic_cast<Panel*>(found->second.Get());
    }

private:
    std::map<UIPanelName, Ref<UIPanel>> m_Panels;
};

/// A game's router on `Base`: it fills its map from `Controller()` when it starts, or at its first use if that comes
/// earlier, and finds its panels there.
template <class Base>
class RoutesPanels : public Base {
protected:
    void OnFirstFrame() override { Fill(); }

    template <class Panel>
    Panel* Find(UIPanelName name) {
        Fill();
        return listUI.template Find<Panel>(name);
    }

    /// The controller whose panels are routed: the scene's.
    virtual Ref<UIController> Controller() const { return UIController::Instance; }

private:
    void Fill() {
        if (const Ref<UIController> ui = Controller()) listUI.Fill(*ui);
    }

    PanelRouter listUI;
};

}
