/*
 * Puts a whole rope scene together in one pass. The arena comes before the screens because they
 * take its stage, and the captions, the score and the shop come after both because they are built
 * from the results.
 */
#include "games/rope/scene/rope_scene.h"

#include "engine/platform/settings.h"
#include "framework/debug/debug_tools.h"
#include "framework/input/control_zone.h"
#include "framework/ui/displayers.h"
#include "games/rope/scene/arena.h"
#include "games/rope/scene/screens.h"
#include "games/rope/scene/shop_and_rewards.h"
#include "games/rope/scene/tutorial_captions.h"
#include "games/rope/visuals.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/interface.h"
#include "kit/widgets/labels.h"
#include "services/setup.h"

namespace recess::rope {
namespace {

/// The endless mode's running score, over the play screen, unless the screens show it already.
void AddEndlessScore(const Screens& screens) {
    // Objects that are switched off count too, so a displayer that is merely hidden still prevents
    // a second score over the first.
    if (screens.Gameplay.Owner().FindInChildren<ScoreDisplayer>(Search::IncludeInactive)) return;
    auto& score = kit::Text(screens.Gameplay, "0", kit::AtTop(260), 180, kit::kWhite);
    score.Owner().SetName("EndlessScore");
    score.Owner().Add<ScoreDisplayer>();
}

}

void BuildRopeScene(RopeMode mode) {
    AddServices();
    kit::AddSounds(kit::Music::Playful);
    const Stage stage = BuildArena(mode);
    const Screens screens = BuildScreens(stage);
    kit::TouchSurface(screens.Ui).Add<ControlZone>();
    // The levels and the endless mode both get the short hint in place of the arena's captions.
    if (mode == RopeMode::Arena) {
        AddTutorialCaptions(screens);
    } else {
        AddJumpHint(screens);
    }
    if (mode == RopeMode::Endless) AddEndlessScore(screens);
    AddShopAndRewards({stage, screens});
    AddDeveloperOverlay();
    if (Settings::Flag("developer")) NewObject("Screenshots").Add<TakeScreenshot>();
}

}
