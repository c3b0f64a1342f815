#include "games/rope/scene/tutorial_captions.h"

#include "games/rope/tutorial.h"
#include "kit/widgets/labels.h"

namespace recess::rope {
namespace {

/// The moves hang from the top, under the banner and the keys, and so move down with them when the top of the screen is
/// taken; the praise stands above the middle.
constexpr float kMoveDepth = 340, kPraiseHeight = 250;

}

void AddTutorialCaptions(const Screens& screens) {
    auto& tutorial = *FindInScene<TutorialLevel_Rinza>();
    Object& layer = kit::Group(screens.Gameplay, "Tutorial");
    tutorial._tutorialCanvas = layer;
    // The moves to make stand over the player's highest jump; the praise comes with the win's panel, between its
    // heading and the player, and the floating captions rise in front of the player's feet.
    tutorial._tapToJump = kit::Text(layer, "TAP TO JUMP", kit::AtTop(kMoveDepth), 110, kit::kYellow);
    tutorial._holdToSalto = kit::Text(layer, "HOLD TO BACKFLIP", kit::AtTop(kMoveDepth), 110, kit::kMint);
    // The win hides the gameplay panel at once, so the praise stands over every panel.
    Object& praise = kit::Group(screens.Overlay, "TutorialPraise");
    tutorial._wellDone = kit::Text(praise, "WELL DONE !", kit::AtCenter(kPraiseHeight), 150, kit::kGold);
    tutorial._holdToSalto->Owner().SetActive(false);
    tutorial._wellDone->Owner().SetActive(false);
    layer.SetActive(false);
}

}
