#pragma once

#include <string>

#include "engine/core/component.h"

namespace recess {

class Button;
class Label;
class Slider;

}

namespace recess::rope {

/// Fills in and switches the texts and buttons of the rope game's panels.
class UIHandler_Rinza : public Component {
public:
    static inline Ref<UIHandler_Rinza> Instance;

    // The title screen and the shop.
    Ref<Label> _currentLevelText, _bestScoreText, _yourBestScoreIsText;
    Ref<Object> _shopNotifs, _shopNotifsInShop;
    Ref<Object> _fingerStartScreen, _fingerInShop;
    Ref<Object> _freeCoinSartMenu;
    Ref<Object> _loadingText;
    /// The title screen's 3D decoration.
    Ref<Object> _camera3DUI;

    // During play.
    Ref<Label> _currentLevelTextGameplay, _countDownText, _compteurText, _jumpNumberText;
    /// Its object carries an animator with the trigger "Score".
    Ref<Label> _scoreText;
    Ref<Object> _playerLeftGO, _playerFoundGO;
    Ref<Label> _playerLeftNumberText, _playerLeftText, _playerFoundText;
    bool _hasSlider = false;
    Ref<Slider> _levelSlider;
    Ref<Label> _sliderCurrentLevelText, _sliderNextLevelText;
    /// Asks for a second floating caption with each point.
    bool _newFeedbacks = false;
    bool _feedBackGoRight = false;
    Ref<Object> VSHolder, _VSText;
    /// What `AfterTween` and `AfterTweenMiss` move.
    Ref<Object> go, ga;

    // The results.
    Ref<Label> _gameOverLevel, _levelWonText, _diamondText;
    Ref<Object> _newBestTextObject;
    Ref<Button> _collectButton, _tripleDiamondButton;
    Ref<Object> _tripleRewardButton, _continueButton;
    Ref<Object> _rewardedButtonChestRoom, _noThanksRewardedChestRoom, _goToChestRoomButton;

    bool HasSlider() const { return _hasSlider; }
    const Ref<Button>& CollectButton() const { return _collectButton; }
    const Ref<Button>& TripleDiamondButton() const { return _tripleDiamondButton; }

    void UpdatePlayerFoundText(int playerFound);
    void DisablePlayerFound();
    /// Counts "READY ?", "GO !".
    void OnGameStarts();
    void UpdatePlayerLeftAnimation();
    void UpdatePlayerLeft();
    void UpdatePlayerLeftEnd();

    void UpdateJumpNumberText();
    void UpdateCompteurText();
    void UpdateScoreText(bool perfect);
    void TriggerSliderProgress();
    void TriggerScoreAnim();

    void SetDiamondText(int diamondAmount);
    void SetDiamondText(const std::string& diamondText);
    void EnableNewBest();
    void UpdateGameOverLevel();
    void EnableChestRoomRewarded();
    void EnableGoToChestRoomButton();
    void OpenChestRoom();

    void Disable3DUI() { _camera3DUI->SetActive(false); }
    void EnableShopNotif() { ShowShopBadges(true); }
    void DisableShopNotif() { ShowShopBadges(false); }
    void EnableFingerInSop() { _fingerInShop->SetActive(true); }
    void DisableFingerInShop() { _fingerInShop->SetActive(false); }
    void EnableFingerStartScreen() { _fingerStartScreen->SetActive(true); }
    void DisableFingerStartScreen() { _fingerStartScreen->SetActive(false); }
    void EnableLoadingText() { _loadingText->SetActive(true); }
    void DisableLoadingText() { _loadingText->SetActive(false); }
    void EnableFreeCoinStartMenu() { _freeCoinSartMenu->SetActive(true); }
    void DisableFreeCoinMenu() { _freeCoinSartMenu->SetActive(false); }

    void TriggerVSAnimation();
    void AfterTween();
    void AfterTweenMiss();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void SetUpEndless();
    void SetUpPlainLevel();
    void SetUpArena();
    void OnGameOver();
    void ShowShopBadges(bool shown);
    void ShowChestRoomButtons(bool keysAreFull);
    void WriteCounter();
    void WriteLevelWon();
    Sequence CountIn();
    Sequence AdvanceSlider();
};

/// Names the lost level each time the game-over panel shows: a declined revive, a second fall or no video at all.
class GameOverLevelCaption : public Component {
    void OnEnabled() override;
};

}
