#include "games/rope/scene/rope_scene.h"

#include "framework/input/control_zone.h"
#include "games/rope/scene/arena.h"
#include "games/rope/scene/screens.h"
#include "games/rope/scene/shop_and_rewards.h"
#include "games/rope/scene/tutorial_captions.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/interface.h"
#include "services/setup.h"

namespace recess::rope {

void BuildRopeScene(RopeMode mode) {
    AddServices();
    kit::AddSounds(kit::Music::Playful);
    const Stage stage = BuildArena(mode);
    const Screens screens = BuildScreens(stage);
    kit::TouchSurface(screens.Ui).Add<ControlZone>();
    if (mode == RopeMode::Arena) AddTutorialCaptions(screens);
    AddShopAndRewards({stage, screens});
}

}
