#include "games/rope/scene/tutorial_captions.h"

#include "games/rope/tutorial.h"
#include "kit/widgets/labels.h"

namespace recess::rope {

void AddTutorialCaptions(const Screens& screens) {
    auto& tutorial = *FindInScene<TutorialLevel_Rinza>();
    Object& layer = kit::Group(screens.Gameplay, "Tutorial");
    tutorial._tutorialCanvas = layer;
    tutorial._tapToJump = kit::Text(layer, "TAP TO JUMP", kit::AtCenter(380), 110, kit::kYellow);
    tutorial._holdToSalto = kit::Text(layer, "HOLD TO BACKFLIP", kit::AtCenter(380), 110, kit::kMint);
    tutorial._wellDone = kit::Text(layer, "WELL DONE !", kit::AtCenter(380), 130, kit::kGold);
    tutorial._holdToSalto->Owner().SetActive(false);
    tutorial._wellDone->Owner().SetActive(false);
    layer.SetActive(false);
}

}
