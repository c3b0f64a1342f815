#pragma once

#include "services/ads/rewarded_button.h"

namespace recess::hoop_tower {

class UIPanel_Popup_BonusLevel_Brenx;

/// The revive, on the revive panel's object, which asks for its video.
class ManageRewarded final : public RewardedButton {
public:
    void CollectReward() override;
    void RewardedClosed() override;
};

/// Free stars on the success panel, then the next level.
class ManageRewardedSuccess final : public RewardedButton {
public:
    int nbStarToAdd = 20;

    void ButtonReward();
    void CollectReward() override;
    void RewardedClosed() override;
};

/// A bonus level next, from the success panel.
class RewardedLevelBonusSuccess final : public RewardedButton {
public:
    void ButtonReward();
    void CollectReward() override;
    void RewardedClosed() override;
};

/// The same through the success panel's own operation.
class RB_BonusLevel_SuccessPanel final : public RewardedButton {
public:
    void CollectReward() override;
};

/// Stars for a video, after which the shop hands over every look that they now pay for.
class RB_BonusFreeStars_Brenx final : public RewardedButton {
public:
    int nbStarToAdd = 10;

    void CollectReward() override;
};

/// Accepts the offer of a bonus level, which then begins.
class RB_BonusLevel_Popup final : public RewardedButton {
public:
    Ref<UIPanel_Popup_BonusLevel_Brenx> popupPanel;

    void CollectReward() override;
};

/// Only hides itself: the popup that holds it says what follows.
class RB_PopupBonusLevelPlayButton final : public RewardedButton {
public:
    /// After the button has hidden itself.
    Event<> Watched;

    void CollectReward() override;
};

/// Pays for a bonus level on the next load.
class BonusLevelStart_Brenx final : public RewardedButton {
public:
    void CollectReward() override;
};

/// Reloads into a bonus level that needs no further video.
void StartPaidBonusLevel();

/// Sends one "starGained" per star, then pays them.
void GiveFreeStars(int count);

}
