#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/tween/ease.h"
#include "services/ads/rewarded_button.h"

namespace recess {

class Button;
class Image;
class Label;

}

// The small parts around the shop: the buttons that open it, its tabs, its purchase buttons and its counters.
namespace recess::rope {

/// The title screen's way into the shop. Its picture cycles through the hats, with a little shake at each change.
class ShowShopButton : public Component {
public:
    Ref<Image> _hatImage;
    std::vector<Sprite> _allSprites;
    float _delayBeforeSpriteChange = 1;
    float _moveMult = 1;
    float _moveTime = 0.05f;

    void ShowShop();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float timer = 0;
    int currentSpriteIndex = 0;
};

/// Another way into the shop, without the title screen's bookkeeping.
class Dalvo_ShowShopButton : public Component {
public:
    void Action();
};

/// A tab of the shop, which shows its row of items while it is open.
class OngletButton : public Component {
public:
    Color _selectedColor = kWhite, _unselectedColor = kWhite;
    Ref<Object> _associatedRow;

    void Action();
    void OnSelect();
    void OnDeselect();

private:
    void OnCreated() override;

    Ref<Image> _ongletImage;
};

/// Buys a random item, and can be pressed only while the balance covers the price.
class Dalvo_TryUnlockShopButton : public Component {
public:
    Ref<Label> m_PriceDisplayer;

    void Action();
    void updateButtonState();

private:
    void OnFirstFrame() override;

    Ref<Button> m_Button;
};

/// Buys the selected item at its own price.
class UnlockSpecificButton : public Component {
public:
    Ref<Label> _price;

    void Action();
};

/// Diamonds for a video.
class Dalvo_RB_FreeCoins : public RewardedButton {
public:
    /// The title screen's offer, whose whole group goes once it is taken.
    static constexpr std::string_view kTitleOfferName = "FREE COIN MENU START";

    int CoinRewardAmount = 100;
    Ref<Label> RewardAmountDisplayer;

    void CollectReward() override;

private:
    void OnFirstFrame() override;
};

/// The number of random unlocks that the balance pays for, on a badge.
class Notif : public Component {
public:
    Ref<Label> _notifNumber;

private:
    void OnFrame() override;
};

/// "09/24": the items unlocked, of all. Counts random unlocks as they finish.
class Dalvo_ShopProgressDisplayer : public Component {
public:
    void UpdateCounter();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Ref<Label> m_Text;
};

/// Shows a copy of one model, drawn plain while it is locked.
class Dalvo_ShopCarDisplayer : public Component {
public:
    static inline Ref<Dalvo_ShopCarDisplayer> Instance;

    void DisplayCar(Object& carModelGO, bool carIsUnlocked);

private:
    void OnCreated() override { Instance = this; }
};

/// Shows the shop's stage while the shop's panel is shown.
class HandleShopWorldGO : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}
