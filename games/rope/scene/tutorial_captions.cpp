#include "games/rope/scene/tutorial_captions.h"

#include "games/rope/tutorial.h"
#include "kit/widgets/labels.h"

namespace recess::rope {
namespace {

/// The moves hang from the top, under the banner and the keys, and so move down with them when the top of the screen is
/// taken; the praise stands above the middle.
constexpr float kMoveDepth = 340, kPraiseHeight = 250;
/// Between the plain modes' count and the player's head.
constexpr float kHintHeight = 330;

/// Shows in the endless mode and on the first plain level, the two that start without a play button, and goes for
/// good with the player's first jump.
class JumpHint final : public Component {
    void OnFirstFrame() override {
        const auto& manager = *GameManager_Rinza::Instance;
        if (!manager.IsEndless() && manager.CurrentLevel() != 0) Owner().SetActive(false);
    }

    void OnFrame() override {
        const auto& player = GameManager_Rinza::Instance->Player();
        if (player && player->LastPlayerAction != PlayerAction::None) Owner().SetActive(false);
    }
};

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

void AddJumpHint(const Screens& screens) {
    kit::Text(screens.Gameplay, "TAP TO JUMP", kit::AtCenter(kHintHeight), 110, kit::kYellow)
        .Owner()
        .SetName("JumpHint")
        .Add<JumpHint>();
}

}
