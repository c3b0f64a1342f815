#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/date_time.h"
#include "engine/render/texture.h"
#include "engine/tween/ease.h"

namespace recess {

class Image;
class Label;

}

// A gift for each day that the player comes back, from a calendar that runs once.
namespace recess::rope {

class Dalvo_CI_Car;
class Dalvo_CustomItem;
class Vaski_DisplayDailyRewardInTitleScreen;

/// One day of the calendar. It is known, and stored, by the name of its object.
class Vaski_DailyReward : public Component {
public:
    static constexpr std::string_view IS_UNLOCKED_KEY = "DailyRewardKey";

    Ref<Object> _spinningSprite, _lockedVeil, _alreadyUnlockedImage;
    Color _selectedColor_Border = kWhite, _unselectedColor_Border = kWhite;
    Color _selectedColor_Background = kWhite, _unselectedColor_Background = kWhite;
    Ref<Image> _caseBorder, _caseBackground;
    float _scaleMultiplier = 1;
    float _scaleTime = 0.5f;
    Ease _scaleEase = Ease::InOutSine;

    bool IsClaimed() const;
    /// Marks the day as today's.
    void Select();
    /// Grants the day's gift.
    virtual void GetReward();

protected:
    void OnCreated() override;

private:
    bool _isUnlocked = false;
};

class Vaski_DailyReward_Money : public Vaski_DailyReward {
public:
    int _diamondAmount = 0;

    int DiamondAmount() const { return _diamondAmount; }
    void GetReward() override;
};

/// A hat, given free, with a popup that offers to wear it.
class Vaski_DailyReward_Skin : public Vaski_DailyReward {
public:
    Ref<Dalvo_CI_Car> _associatedItem;
    /// The model of the hat that the title screen shows.
    Ref<Object> _associatedItemTitleScreen;
    Ref<Object> _associatedPopup;
    Ref<Image> _iconImage;
    std::vector<Sprite> _allSprites;
    float _popupScaleTime = 0.5f;
    Ease _popupScaleEase = Ease::OutBack;
    float _timeBetweenIconeSwitch = 0.75f;

    const Ref<Object>& AssociatedItemTitleScreen() const { return _associatedItemTitleScreen; }
    void GetReward() override;
    void SwitchIcone();

private:
    int _currentIndex = 0;
};

/// The daily panel: on the first frame of a scene it finds whether a gift is due, and its claim button grants it.
/// Its object is the panel.
class Vaski_DailyRewardManager : public Component {
public:
    static constexpr std::string_view LAST_TIME_REWARD_WAS_GIVEN = "LastTimePlayerConnected";
    static constexpr std::string_view CURRENT_DAILY_REWARD_INDEX = "CurrentDailyRewardIndex";
    static inline Ref<Vaski_DailyRewardManager> Instance;

    Ref<Vaski_DisplayDailyRewardInTitleScreen> _titleScreenRewardDisplayer;
    /// Day 1 first.
    std::vector<Ref<Vaski_DailyReward>> _dailyRewards;
    Ref<Label> _nextRewardTimeText;

    /// Some day of the calendar is still to come.
    bool CanHaveDailyReward() const;
    Ref<Vaski_DailyReward> GetNextReward() const;
    /// The day offered in this scene, if any.
    const Ref<Vaski_DailyReward>& CurrentDailyReward() const { return _currentDailyReward; }

    /// Grants today's gift, once.
    void ClaimReward();
    void DisableDailyRewardPannel() { Owner().SetActive(false); }
    /// For developers: makes the last claim a day old.
    void SetLastConnectionTime();

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    bool IsRewardDue() const;
    int StoredIndex() const;

    DateTime _timePlayerConnected;
    Ref<Vaski_DailyReward> _currentDailyReward;
    int _currentDailyIndexReward = 0;
    bool m_Claimed = false;
};

/// Wears the hat of the day, and closes the daily panel.
class Vaski_PopupSecretItem : public Component {
public:
    Ref<Dalvo_CustomItem> _associatedItem;

    void Action();
};

/// The title screen's glimpse of the next gift, and of the time left until midnight.
class Vaski_DisplayDailyRewardInTitleScreen : public Component {
public:
    Ref<Label> _diamondAmountText, _timeLeftText;
    Ref<Image> _diamondIcone;
    Ref<Object> _currentDisplayedMesh;

    void OnRewardIsClaimed() { Display(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Display();

    Ref<Vaski_DailyReward> _nextRewardToCome;
};

}
