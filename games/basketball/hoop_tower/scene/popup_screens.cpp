#include "games/basketball/hoop_tower/scene/popup_screens.h"

#include "engine/ui/button.h"
#include "games/basketball/hoop_tower/popups/popup.h"
#include "games/basketball/hoop_tower/popups/popup_manager.h"
#include "games/basketball/hoop_tower/skins/skin_rewards.h"
#include "kit/widgets/widgets.h"

namespace recess::hoop_tower {
namespace {

using namespace kit;

UIPopup& AddNewBallOffer(Object& layer) {
    Object& root = Group(layer, "NewBallOffer", AtTop(600), {720, 360});
    root.Add<CanvasGroup>();
    auto& popup = root.Add<UIPopUPNewSkin>();
    popup.PopupName = UIPopupName::POPUP_UNLOCK_BALL;
    popup.AnimationType = PopupAnimationType::SCALE;

    Card(root, AtCenter(), {720, 360}, kCream);
    InkText(root, "TRY A NEW BALL!", AtTop(60), 54, kPurple);
    // The offered ball is a copy of its shop cell's stand, which brings its own scale.
    popup.parentBall = Group(root, "Ball", AtLeft(150, -20));
    Button& take = VideoButton(root, "new-ball", "FREE", AtRight(220, -30));
    Resize(take, {340, 130});
    auto& reward = take.Owner().Add<NewSkinReward_Brenx>();
    reward.script = popup;
    reward.ShowVideoOnClick(take, "Popup_NewBall");
    const Ref<UIPopup> self = popup;
    CloseButton(root, AtTopRight(10, 10)).OnClick(self, [self] { self->Hide(0.25f); });
    return popup;
}

}

void AddPopups(UIController& ui) {
    Object& layer = Group(SafeArea(ui), "Popups");
    auto& popups = layer.Add<UIPopupManager>();
    popups.AvailablePopups = {AddNewBallOffer(layer)};
    popups.PopupRepartitions = {100};
}

}
