#pragma once

#include "services/ads/revive_button.h"
#include "services/ads/rewarded_button.h"

// The buttons of the rope game's revive offer and level results.
namespace recess::rope {

/// Turns the revive offer down, and shows where the player ended.
class NoThanksButton : public Component, public ReviveDecliner {
public:
    void Action() override;
};

/// Pays the level's diamonds, once.
class CollectDiamondButton : public Component {
public:
    void Action();
};

/// Triples the level's diamonds for a video, unless they have been paid already.
class DiamondMultiplierButton : public RewardedButton {
public:
    void CollectReward() override;
};

/// Brings the revive offer's no-thanks button in, the first time the offer shows, and its revive button back each
/// time: a watched video hides that button, and the tutorial offers a revive after every fall.
class RevivePANNEL : public Component {
public:
    /// Inactive and shrunk to nothing until then.
    Ref<Object> _buttonNoThanks;
    /// Its countdown starts when its object becomes active.
    Ref<GameOverRewardedButton> _reviveButton;
    bool hasStarted = false;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

}
