#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "framework/flow/roles.h"

namespace recess {

class Image;
class Label;

}

namespace recess::rope {

/// The key counter of the gameplay screen.
class TR_GameplayKeyDisplayer : public Component {
public:
    Ref<Label> _currentKeyRecoltedText;
    std::vector<Ref<Image>> _keyIcons;
    Color _enabledColor = kWhite, _disabledColor = kBlack;

    void UpdateKeyDisplay(int keys);
};

/// The treasure room's keys, and the buttons that take their place.
class TR_PannelTreasureRoom_KeyDisplayer : public Component {
public:
    std::vector<Ref<Image>> _availabeKeys;
    Ref<Object> _keysRemainingDisplay, _rewardedButtonMoreKeys, _buttonNoThanksMoreKeys, _homeButton;
    float _homeButtonScaleUpTime = 0.2f;
    Ease _homeButtonEaseType = Ease::OutBack;

    /// Does nothing while the room is closed.
    void UpdateKeyDisplay(int keys);
    void UpdateRewardedButtonDisplay(int keys);

private:
    void OnEnabled() override;

    void OfferMoreKeys(bool offered);
};

/// The road to the treasure room, with a step for each key.
class TR_RoadToChestRoomMainMenu : public Component {
public:
    /// One of each for every step.
    std::vector<Ref<Image>> _roadStepsFill, _trophysEnabled;
    Ref<Image> _finalStepFill;
    Color _roadStepEnabledColor = kWhite, _roadStepDisabledColor = kBlack;

    void UpdateDisplay(int keyAmount);

private:
    void OnFirstFrame() override;
};

/// Keeps the treasure keys that wins earn and chests use up.
class TR_KeyManager : public Component, public TreasureRoad {
public:
    static constexpr std::string_view kKeysKey = "CurrentTreasureKeyNumber";
    static inline Ref<TR_KeyManager> Instance;

    int _maxKeyNumber = 3;
    Ref<TR_GameplayKeyDisplayer> _gameplayKeyDisplayer;
    Ref<TR_PannelTreasureRoom_KeyDisplayer> _pannelKeyDisplayer;
    Ref<TR_RoadToChestRoomMainMenu> _roadToChestRoomMainMenu;

    int MaxKeyNumber() const { return _maxKeyNumber; }
    int CurrentKeyNumber() const { return _currentKeyNumber; }
    bool HasKeyLeft() const { return _currentKeyNumber > 0; }

    /// Adds as many as fit.
    void AddKey(int keysToAdd);
    void UseKey();
    void EnableRoadChest() override;
    void DisableRoadChest();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void SetKeys(int keys);

    int _currentKeyNumber = 0;
};

/// A key to pick up.
class TR_Key : public Component {
public:
    void RecoltKey();
};

}
