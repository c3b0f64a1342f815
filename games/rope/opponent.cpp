/*
 * Runs the arena's computer opponents and their emoji bubbles. In its first frame an opponent
 * plans a number of jumps; each time the rope enters its trigger it jumps, and each landing counts
 * towards the plan. Once the plan is used up it stays on the ground, and a hit turns it into a
 * ragdoll and is reported to the manager. Emotions come after a short random delay, through a
 * bubble that hides itself.
 */
#include "games/rope/opponent.h"

#include "engine/animation/animator.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/analytics.h"
#include "engine/platform/remote_settings.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/bodies/ragdoll_controller.h"
#include "games/rope/game_manager.h"
#include "games/rope/rope.h"
#include "kit/sounds/sound_setup.h"

namespace recess::rope {
namespace {

constexpr float kPopIn = 0.35f, kPopOut = 0.25f;
constexpr float kSadAfterLeast = 0.1f, kSadAfterMost = 0.4f;
constexpr float kGloatAfterLeast = 0.6f, kGloatAfterMost = 1;
constexpr float kMostJumpLift = 1.3f;
/// The first arena level dresses every opponent; later ones, one in this many.
constexpr int kHatChances = 3;

GameManager_Rinza& Manager() {
    return *GameManager_Rinza::Instance;
}

}

void Vaski_Bubble::ShowEmotion(Vaski_EmotionType emotion) {
    if (!BubbleGO) return;
    BubbleGO->SetActive(true);
    BubbleGO->SetLocalScale(0);
    if (EmojiDisplayer && Vaski_BubbleManager::Instance) {
        EmojiDisplayer->Picture = Vaski_BubbleManager::Instance->GetEmoji(emotion);
    }
    // A hiding bubble may still be shrinking, and that tween would switch the object off at its
    // end.
    CancelTweens(BubbleGO);
    TweenScale(BubbleGO, Vector3(1), kPopIn).Ease(Ease::OutBack);
    // Restarts the wait: shown at 0 s and again at 1 s, the bubble hides at 2.5 s, not at 1.5 s.
    CancelCalls("HideEmotion");
    CallAfter("HideEmotion", kShownSeconds, [this] { HideEmotion(); });
}

void Vaski_Bubble::HideEmotion(bool instantly) {
    if (!BubbleGO) return;
    if (instantly) {
        BubbleGO->SetActive(false);
        return;
    }
    CancelTweens(BubbleGO);
    TweenScale(BubbleGO, Vector3(0), kPopOut).ThenDeactivate();
}

Sprite Vaski_BubbleManager::GetEmoji(Vaski_EmotionType emotion) const {
    switch (emotion) {
        case Vaski_EmotionType::HAPPY: return Random().Pick(HappyEmojis);
        case Vaski_EmotionType::SAD: return Random().Pick(SadEmojis);
    }
    return HappyEmojis.empty() ? Sprite{} : HappyEmojis.front();
}

void Opponent_Rinza::OnCreated() {
    RemoteSettings().OnUpdated({this, &Opponent_Rinza::ReadRemoteMaximum});
}

void Opponent_Rinza::ReadRemoteMaximum() {
    // Without the remote key, the maximum set on the component stands.
    if (!RemoteSettings().Has(kRemoteMaxJumpKey)) return;
    maxJumpNumber = RemoteSettings().GetInt(kRemoteMaxJumpKey);
    const std::string value = ToText(maxJumpNumber);
    Attribution().Track("af_AB_maxJumpCount_" + value);
    Attribution().Track("af_AB", {{"AB_maxJumpCount", value}});
}

void Opponent_Rinza::OnFirstFrame() {
    if (BubbleDisplayer) BubbleDisplayer->HideEmotion(true);
    PlanJumps();
    PutOnAHat();
}

void Opponent_Rinza::PlanJumps() {
    if (hasRandomJumpNumber) {
        // The upper bound is left out of the draw: a maximum of 10 plans 5 to 9 jumps, and a
        // remote 40 is cut to 16 and plans 5 to 15.
        maxJumpNumber = Clamp(maxJumpNumber, kLowestMaximum, kHighestMaximum);
        // A maximum at or below the least gives the least.
        _jumpNumberBeforeFallThisLevel = Random().Int(kLeastRandomJumps, maxJumpNumber);
    } else {
        _jumpNumberBeforeFallThisLevel = Random().Int(_minJumpNumberBeforeFall, _maxJumpNumberBeforeFall);
    }
}

void Opponent_Rinza::PutOnAHat() {
    if (!_hatRoot || _hatRoot->ChildCount() == 0) return;
    if (Manager().CurrentLevel() != 1 && Random().Int(0, kHatChances) != 0) return;
    // Switches one hat on and none off, so the hats have to start inactive.
    _hatRoot->Child(Random().Int(0, _hatRoot->ChildCount())).SetActive(true);
}

void Opponent_Rinza::SetJumpNumber(int number) {
    Log::Error("LEAST JUMP NUMBER OPPO = " + Owner().Name());
    // Holds only if set after the first frame, when `PlanJumps` writes the same field.
    _jumpNumberBeforeFallThisLevel = number;
    Log::Error("Jump Number " + ToText(number));
}

void Opponent_Rinza::SetName(const std::string& theName) {
    if (_opponentName) _opponentName->Text = theName;
}

void Opponent_Rinza::OnTriggerEnter(Collider& other) {
    if (!other.Owner().Find<KillCollider>()) return;
    // Jumps are counted on landing: with a plan of 5 and 5 landings counted, the next pass of the
    // rope is ignored.
    if (!_isGrounded || _isDead || _currentJumpNumber >= _jumpNumberBeforeFallThisLevel) return;
    if (Manager().CurrentTime() <= Gate::kRopeHits) return;
    Jump();
}

void Opponent_Rinza::Jump() {
    const bool backflip = Random().Int(0, _backflipChances) == 0;
    // With a force of 9, a backflip pushes with 12.6 and a plain jump with 9 to 11.7.
    const float lift = backflip ? kBackflipLift : Random().Float(1, kMostJumpLift);
    if (_animator) _animator->SetTrigger(backflip ? "Backflip" : "Jump");
    if (_rb) _rb->AddForce(Owner().Up() * (_jumpForce * lift), ForceMode::Impulse);
    if (_animator) _animator->SetFlag("Grounded", false);
    // Blocks a second push in mid-air until the next ground contact.
    _isGrounded = false;
}

void Opponent_Rinza::OnContactEnter(const Contact& contact) {
    if (!contact.OtherCollider.HasTag("Ground") && !contact.Other.HasTag("Ground")) return;
    _isGrounded = true;
    _currentJumpNumber = SaturatingAdd(_currentJumpNumber, 1);
    if (_animator) _animator->SetFlag("Grounded", true);
}

void Opponent_Rinza::OnHit() {
    if (_isDead) return;
    // Set first, so further touches of the rope do nothing and the manager already finds this
    // opponent dead when told.
    _isDead = true;
    CallAfter("AfterSkull", Random().Float(kSadAfterLeast, kSadAfterMost), &Opponent_Rinza::AfterSkull);
    if (_ragdollController) {
        // The ragdoll has to be on before it can be pushed.
        _ragdollController->EnableRagdoll();
        _ragdollController->AddForceToRagdoll();
    }
    kit::PlaySound(kit::Sound::Hit);
    Manager().OnOpponentDied(*this);
}

void Opponent_Rinza::AfterSkull() {
    ShowEmotion(Vaski_EmotionType::SAD);
}

void Opponent_Rinza::Mock() {
    // The wait of at least 0.6 s is longer than the 0.4 s a fallen opponent takes at most to look
    // sad, so when both start together the sad bubble comes first.
    CallAfter("mockpart2", Random().Float(kGloatAfterLeast, kGloatAfterMost),
              [this] { ShowEmotion(Vaski_EmotionType::HAPPY); });
}

void Opponent_Rinza::ShowEmotion(Vaski_EmotionType emotion) {
    if (BubbleDisplayer) BubbleDisplayer->ShowEmotion(emotion);
}

}
