#include "games/rope/scene/screens.h"

#include "kit/widgets/standard_panels.h"

// A placeholder, so that the arena can be played while the game's own screens are being written.
namespace recess::rope {

Screens BuildScreens(const Stage& stage) {
    auto& ui = kit::Interface();
    const auto panels = kit::StandardPanels(ui, stage.Manager, "ROPE", "Tap to jump.");
    auto& hud = NewObject("UIHandler").Add<UIHandler_Rinza>();
    return {ui, hud, panels.Title.Panel, panels.Gameplay, panels.Success.Panel};
}

}
