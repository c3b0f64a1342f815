/*
 * Leads the player through the tutorial by the state in `_actionToPerform`: a simple jump, then a
 * backflip, then nothing. On each contact `TutorialDetection` compares the player's last action
 * with the awaited one and calls `OnActionMatch` if they agree. The handler for that action sets
 * the next state and exchanges the captions with tweens, and the backflip's handler also wins the
 * level. The handlers use the game manager without a check, so it must exist when they run.
 */
#include "games/rope/tutorial.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "games/rope/game_manager.h"
#include "games/shared/diamond_wallet.h"

namespace recess::rope {
namespace {

constexpr float kCaptionScale = 0.8f;
constexpr float kFirstCaptionGrowth = 0.4f;
constexpr float kRewardsDelay = 0.1f;

void Show(const Ref<Label>& caption, bool shown) {
    if (caption) caption->Owner().SetActive(shown);
}

}

void TutorialLevel_Rinza::OnCreated() {
    if (Instance && Instance.Get() != this) {
        DestroyComponent(this);
        return;
    }
    Instance = this;
}

void TutorialLevel_Rinza::EnableTutorialCanvas() {
    if (_tutorialCanvas) _tutorialCanvas->SetActive(true);
    // After a revive the captions stay where the player had got to.
    if (!_tapToJump || _actionToPerform != PlayerAction::SimpleJump) return;
    // The caption is set to nothing first, so that the tween makes it grow from 0 to 0.8.
    _tapToJump->Owner().SetLocalScale(0);
    TweenScale(*_tapToJump, Vector3(kCaptionScale), kFirstCaptionGrowth);
}

void TutorialLevel_Rinza::OnActionMatch() {
    switch (_actionToPerform) {
        case PlayerAction::SimpleJump: OnSimpleJumpCompleted(); break;
        case PlayerAction::Backflip: OnBackflipCompleted(); break;
        // Once the tutorial is over the awaited action is `None`, and a landing that matches it
        // changes nothing.
        case PlayerAction::None: break;
    }
}

void TutorialLevel_Rinza::OnSimpleJumpCompleted() {
    Show(_holdToSalto, false);
    // The shrinking below thus starts from full size, not from the 0.8 at which the first growth
    // ends.
    if (_tapToJump) _tapToJump->Owner().SetLocalScale(1);
    Log::Error("COMPLETED SIMPLE JUMP");
    // Changed before the tweens start, so a landing during the exchange of captions is already
    // measured against the backflip.
    _actionToPerform = PlayerAction::Backflip;
    _hasPlayerDoneSimpleJump = true;
    if (const auto& player = GameManager_Rinza::Instance->Player()) player->PlayStarsParticles();
    if (_tapToJump) {
        // The callback gets its own copy of the reference, and `Show` does nothing if that is
        // empty.
        const Ref<Label> next = _holdToSalto;
        // The next caption is switched on only when this one has shrunk away, though its own
        // growth is started right below and not in the callback.
        TweenScale(*_tapToJump, Vector3(0), _scaleDownDuration).Ease(_easeTypeTapToJump).OnComplete(*this, [next] {
            Show(next, true);
        });
    }
    if (_holdToSalto) {
        _holdToSalto->Owner().SetLocalScale(0);
        TweenScale(*_holdToSalto, Vector3(kCaptionScale), _scaleUpDuration).Ease(_easeTypeHoldSalto);
    }
}

void TutorialLevel_Rinza::OnBackflipCompleted() {
    Log::Error("COMPLETED BACKFLIP");
    // From here on another backflip no longer matches, so the win below is not repeated.
    _actionToPerform = PlayerAction::None;
    _hasPlayerDoneBackflip = true;
    if (_wellDone) {
        _wellDone->Owner().SetActive(true);
        _wellDone->Owner().SetLocalScale(0);
        TweenScale(*_wellDone, Vector3(1), _scaleUpDuration).Ease(Ease::OutBack);
    }
    if (_holdToSalto) TweenScale(*_holdToSalto, Vector3(0), _scaleDownDuration).Ease(_easeTypeTapToJump);
    auto& manager = *GameManager_Rinza::Instance;
    manager.SecureWin();
    manager.LevelSuccess();
    manager.EnableWinRewards();
    // The delay means that the player may be gone by then, which is why `Rewards` looks it up
    // again and checks it.
    CallAfter("Rewards", kRewardsDelay, &TutorialLevel_Rinza::Rewards);
}

void TutorialLevel_Rinza::AddTutoCoin() {
    if (Dalvo_CoinManager::Instance) Dalvo_CoinManager::Instance->AddCoinNoAnim(kTutorialDiamonds);
}

void TutorialLevel_Rinza::Rewards() {
    const auto& player = GameManager_Rinza::Instance->Player();
    if (!player) return;
    player->PlayStarsParticles();
    if (player->Animator()) player->Animator()->SetFlag("Dance", true);
}

void TutorialDetection::OnContactEnter(const Contact& contact) {
    // What touches must carry a `Player_Rinza`, but the action is read from the manager's current
    // player.
    const Ref<Player_Rinza> player = contact.Other.Find<Player_Rinza>();
    if (!player || !TutorialLevel_Rinza::Instance || !GameManager_Rinza::Instance) return;
    const auto& current = GameManager_Rinza::Instance->Player();
    if (current && current->LastPlayerAction == TutorialLevel_Rinza::Instance->ActionToPerform()) {
        TutorialLevel_Rinza::Instance->OnActionMatch();
    }
}

}
