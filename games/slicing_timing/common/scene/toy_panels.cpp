/*
 * Builds the title and gameplay panels and wires them together: a click on play shows the gameplay
 * panel and lets the polled components start. AgainButton builds on the label that ToyPanels
 * returns, placing its button on the panel that holds it.
 */
#include "games/slicing_timing/common/scene/toy_panels.h"

#include "engine/core/scene.h"
#include "framework/input/after_play.h"
#include "framework/ui/ui_controller.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {

Label& ToyPanels(std::string name, const char* howToPlay,
                 std::initializer_list<std::reference_wrapper<Component>> polled) {
    auto& ui = kit::Interface();
    kit::TouchSurface(ui);
    const kit::TitleParts title =
        kit::TitleScreen(kit::Panel(ui, UIPanelName::TITLE_SCREEN), std::move(name), howToPlay);
    title.Play.OnClick(ui, [] { UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY); });
    for (Component& component : polled) PollAfter(title.Play, component);
    return kit::Text(kit::Panel(ui, UIPanelName::GAMEPLAY), "", kit::AtTop(120), 80);
}

Object& AgainButton(Label& line) {
    // The line must have a parent, since the button is made on it.
    Object& again = kit::PrimaryButton(*line.Owner().Parent(), "retry", "AGAIN", kit::AtBottom(330))
                        .OnClick(line, ReloadScene)
                        .Owner();
    again.SetActive(false);
    return again;
}

}
