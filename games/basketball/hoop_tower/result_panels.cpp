/*
 * Runs the screens that follow a miss, a lost game and a finished level. The retry panel counts
 * down to the end of the game unless it is skipped or a video is watched. The success panel first
 * looks for an item that the level unlocks and shows its popup, or else pops the title and then
 * reveals the scores. Buttons store their choice in a static flag or a preference before they call
 * the game manager.
 */
#include "games/basketball/hoop_tower/result_panels.h"

#include "engine/math/format.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/hoop_tower/game_manager.h"
#include "games/basketball/hoop_tower/hud_manager.h"
#include "games/basketball/hoop_tower/keys.h"
#include "games/basketball/hoop_tower/rewarded_buttons.h"
#include "games/basketball/hoop_tower/skins/ball_look.h"
#include "services/ads/monetization_manager.h"
#include "services/shop/custom_item.h"
#include "services/shop/customization_manager.h"

namespace recess::hoop_tower {
namespace {

/// Each level is said to lose this share of the players, in percent.
constexpr float kShareLostPerLevel = -0.15f;
// Peak scale of the title, reached in `kTitlePopSeconds`; the scores wait for it.
constexpr float kTitlePop = 1.1f;
constexpr float kTitlePopSeconds = 0.4f;

int Level() {
    return LevelManager::Instance ? LevelManager::Instance->CurrentLevelIndex : 1;
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->Text = std::move(text);
}

}

// Starting and pausing must name the same object, so both ask here. Without a ring the panel
// itself carries the countdown.
Object& HUDRetry_Brenx::CountdownHost() const {
    return fillImage ? fillImage->Owner() : Owner();
}

// An earlier countdown is cancelled first, so only one can end the game. The ring is filled at
// once instead of showing its last state until the first update.
void HUDRetry_Brenx::StartTimer(float timer) {
    StopTimer();
    if (fillImage) fillImage->FillAmount = 1;
    // The countdown runs on the ring, so that pausing or stopping it leaves the panel's own fades alone.
    m_Countdown = TweenValue(CountdownHost(), 1, 0, timer).OnUpdate(this, [this](float left) {
        if (fillImage) fillImage->FillAmount = left;
        // `left` runs from 1 to 0 as a share of `timer`, so 0 means that the time is up.
        if (left <= 0) GameManager_Brenx::Instance->GameOver();
    });
}

void HUDRetry_Brenx::StopTimer() {
    CancelTween(m_Countdown);
    m_Countdown = kNoTween;
}

// The countdown is cancelled before the game ends, or it could run out later and end the game a
// second time.
void HUDRetry_Brenx::SkipButton() {
    HUDManager_Brenx::Instance->CancelTimerRetry();
    GameManager_Brenx::Instance->GameOver();
}

void HUDRetry_Brenx::Continue() {
    const Ref<ManageRewarded> button = Owner().FindInChildren<ManageRewarded>();
    // With no receiver or no video the tap does nothing, and the countdown goes on.
    if (!button || !MonetizationManager::IsVideoReady()) return;
    // The game plays on behind the video, so the countdown must not run out meanwhile. The video's end stops it.
    PauseTweens(CountdownHost());
    MonetizationManager::Instance->ShowRewarded("GameOver_Revive", button);
}

void HUDGameOver_Brenx::Show(float animDuration) {
    UIPanel::Show(animDuration);
    // The base class may leave the object inactive, in which case the particles are stopped and
    // the texts stay as they were.
    if (!Owner().IsActive()) {
        if (gameOverParticles) gameOverParticles->Stop();
        return;
    }
    if (gameOverParticles) gameOverParticles->Play();
    const float product = static_cast<float>(Level()) * kShareLostPerLevel;
    // Level 10 gives 100 - 1.5, so 98.5. From level 667 on the sum falls below zero, and the clamp
    // holds it at 0.
    const float share = std::clamp(100 + product, 0.f, 100.f);
    SetText(pourcentText, ToText(share) + " % of players \n completed this level");
}

void HUDGameOver_Brenx::SetValueGameOver(int _bestScore, int _score) {
    SetText(bestScoreText, "HIGHSCORE\n" + ToText(_bestScore));
    SetText(scoreText, ToText(_score) + "!");
}

// The flag is set before the reset, so that whatever the reset starts already sees it.
void HUDGameOver_Brenx::GameOverMenu(bool Skipmenu) {
    GameManager_Brenx::SkipMenu = Skipmenu;
    GameManager_Brenx::Instance->ResetGame();
}

void HUD_POPUPGetSkin::OnRelease(const PointerEvent&) {
    UIController::Instance->ShowPreviousPanelInstantly();
}

void HUD_Success_Brenx::OnEnabled() {}

// The level's item takes precedence: when there is one, the method leaves before the title pops,
// and the scores aren't revealed from here.
void HUD_Success_Brenx::Show(float animDuration) {
    UIPanel::Show(animDuration);
    if (BallModelPreview) BallModelPreview->ApplyCustomization();
    if (CustomizationManager::Instance) {
        // Kept in a field because `EquipInShop` needs the item later, when the popup's button is
        // pressed. Without a new item it becomes empty again.
        itemUnlock = CustomizationManager::Instance->NewSkinWithLevel(Level());
        if (itemUnlock) return PresentUnlockedItem();
    }
    PopTitle();
}

// The item is unlocked here, by being shown, not by being equipped. A missing popup or holder only
// skips the tumbling copy; the panel still opens.
void HUD_Success_Brenx::PresentUnlockedItem() {
    itemUnlock->ShowState();
    itemUnlock->Unlock();
    if (newSKinPOPUP && newSKinPOPUP->posItem) {
        // Clears the copy of an earlier item, which would otherwise stand in the same place.
        DestroyChildren(*newSKinPOPUP->posItem);
        itemUnlock->ShowTumbling(*newSKinPOPUP->posItem, 4);
    }
    UIController::Instance->ShowPanelInstantly(UIPanelName::POPUP_UNLOCK);
}

void HUD_Success_Brenx::PopTitle() {
    // `display` is set once and never cleared here, so showing the panel again neither replays the
    // pop nor starts a second tween. An inactive panel doesn't use up that one chance.
    if (!Owner().IsActive() || display) return;
    display = true;
    // Without a title there is no tween whose end could reveal the scores, so they appear at once.
    if (!levelCompleteText) return DisplayScore();
    TweenScale(*levelCompleteText, Vector3(kTitlePop), kTitlePopSeconds)
        .Ease(Ease::OutBack)
        .OnComplete(this, &HUD_Success_Brenx::DisplayScore);
}

void HUD_Success_Brenx::InitScore(int current) {
    SetText(currentText, ToText(current));
    SetText(levelCompleteText, "LEVEL " + ToText(Level()) + "\nCOMPLETE");
}

void HUD_Success_Brenx::InitHighScore(int best) {
    SetText(bestText, ToText(best));
}

void HUD_Success_Brenx::DisplayScore() {
    if (bestText) bestText->Owner().SetActive(true);
    if (currentText) currentText->Owner().SetActive(true);
}

void HUD_Success_Brenx::LevelUp(bool skipMenu) {
    // Written before `LevelUp`, like the flag below, so both values are in place when the next
    // level is prepared.
    Prefs::SetInt(kCanBonusKey, 1);
    GameManager_Brenx::SkipMenu = skipMenu;
    GameManager_Brenx::Instance->LevelUp();
}

// Differs from `LevelUp` in the preference it sets, and it leaves `SkipMenu` as it was.
void HUD_Success_Brenx::BonusLevel() {
    Prefs::SetInt(kPaidBonusKey, 1);
    GameManager_Brenx::Instance->LevelUp();
}

// Leaves the popup even when there is no item to equip, so the player can't get stuck on it.
void HUD_Success_Brenx::EquipInShop() {
    if (itemUnlock) itemUnlock->TryEquipItem();
    UIController::Instance->ShowPreviousPanelInstantly();
}

}
