#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "services/ads/rewarded_button.h"

namespace recess {

class Image;
class Label;
class ParticleSystem;

}

// The room of chests that treasure keys open.
namespace recess::rope {

class Dalvo_CI_Car;

enum class ChestType { Money, Skin };

/// One chest: it wobbles its lid while it waits, and spins open at a tap to pay diamonds or a hat.
class TR_Chest : public Component {
public:
    Ref<Object> _chestVisual, _chestUpObject;
    /// Shown behind a hat.
    Ref<Object> _spinSprite;
    Ref<Image> _moneyIcone;
    Ref<Label> _moneyText;
    /// Optional.
    Ref<ParticleSystem> _onChestMoneyOpenedParticle, _onChestSkinOpenedParticle;

    float _openAnimationTime = 0.8f;
    float _openessValue = 25;
    Ease _idleAnimationType = Ease::InOutSine;
    float _onOpenAnimationTime = 0.2f;
    Ease _onOpenAnimationType = Ease::OutQuad;
    float _delayAfterAnimation = 0.1f;
    float _scaleUpTime = 0.2f;
    Ease _scaleUpType = Ease::OutBack;
    float _chestScaleDownTime = 0.2f;

    ChestType GetChestType() const { return _chestType; }
    bool HasBeenRecolted() const { return _hasBeenRecolted; }
    int MoneyAmount() const { return _moneyAmount; }
    const Ref<Dalvo_CI_Car>& SkinToUnlock() const { return _skinToUnlock; }

    /// A tap on the chest.
    void Action();
    void SetMoneyChest(int moneyAmout);
    void SetSkinChest(Dalvo_CI_Car& associatedSkin);

private:
    void OnFirstFrame() override;

    void Wobble(float delay);
    void CollectReward();
    void RevealHat();
    void RevealDiamonds();

    ChestType _chestType = ChestType::Money;
    int _moneyAmount = 0;
    Ref<Dalvo_CI_Car> _skinToUnlock;
    bool _hasBeenRecolted = false;
    Vector3 _localEulerAnglesAtStart{0}, _localEulerAnglesTarget{0};
};

/// Fills the room's chests when it first opens: one holds a hat of the shop, the others diamonds.
class TR_ChestManager : public Component {
public:
    static inline Ref<TR_ChestManager> Instance;

    std::vector<Ref<TR_Chest>> _allChests;
    std::vector<int> _possibleMoneyAmoutInChests;
    /// Where the hat to win turns, for all to see.
    Ref<Object> _bestRewardSpawn;
    Ref<Object> bestRewardGO;

    bool AllChestsAreUnlocked() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void ShowBestReward();
};

/// Into the room, with the keys that the player has.
class TR_GoToChestRoomButton : public Component {
public:
    void Action();
};

/// Into the room with three more keys, for a video.
class TR_GoToChestRoomRewardButton : public RewardedButton {
public:
    void CollectReward() override;

private:
    void OnFirstFrame() override { RewardedButton::OnFirstFrame(); }
};

/// Three more keys, for a video, once the room's keys are spent.
class TR_MoreKeysRewardedButton : public RewardedButton {
public:
    void CollectReward() override;

private:
    void OnFirstFrame() override { RewardedButton::OnFirstFrame(); }
};

/// Leaves the room, which draws new chests at the next visit.
class TR_NoThanksButton : public Component {
public:
    void Action();
};

class TR_HomeButton : public Component {
public:
    void Action();
};

/// The keys that a video gives.
inline constexpr int kKeysForAVideo = 3;

}
