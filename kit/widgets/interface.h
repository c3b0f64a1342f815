#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/ui/ui_controller.h"
#include "kit/palette.h"
#include "kit/widgets/placement.h"

namespace recess::kit {

/// Sets a scene's interface up: an overlay canvas with its `UIController`, which it answers. From back to front the
/// canvas holds touch surfaces, the safe area with the panels, an empty cash overlay, the flash and the loading lock.
///
///     auto& ui = kit::Interface();
///     kit::TouchSurface(ui).Add<ControlZone>();
///     auto& panel = kit::Panel(ui, UIPanelName::GAME_OVER);
///     kit::Heading(panel, "GAME OVER");
///     kit::PrimaryButton(panel, "retry", "RETRY").OnClick(manager, &GameManager::Retry);
UIController& Interface();

/// The parent for widgets that show whatever the panel. Like panels, those made later lie on top.
Object& SafeArea(UIController& ui);

/// Takes every touch that no widget in front of it takes. Add a pointer handler to it. Its parent is the interface,
/// or a panel if it should work only while that is shown.
Object& TouchSurface(ObjectArg parent, std::string name = "TouchSurface");

/// Names a panel, lists it with the controller and shows or hides it.
void EnlistPanel(UIController& ui, UIPanel& panel, UIPanelName name, bool shown);

/// An empty panel of class `T` that fills the safe area. Only the title screen starts shown, unless `shown` says so.
/// What is on a hidden panel is not created until the panel first shows.
template <std::derived_from<UIPanel> T = UIPanel>
T& Panel(UIController& ui, UIPanelName name, std::optional<bool> shown = {}) {
    const Assembly assembly;
    Object& object = Group(SafeArea(ui), "Panel");
    object.Add<CanvasGroup>();
    T& panel = object.Add<T>();
    EnlistPanel(ui, panel, name, shown.value_or(name == UIPanelName::TITLE_SCREEN));
    return panel;
}

/// Dims `parent` and puts a card of that size in its middle, under a ribbon. It answers the card, for the content.
Object& Popup(ObjectArg parent, std::string heading, Vector2 size = {860, 900}, Color ribbon = kCoral);

}
