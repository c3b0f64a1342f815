/*
 * Turns touches into jumps and carries the player from its first frame to the game over. A touch
 * reaches JumpHandling, which gives one impulse; OnFrame then times the hold and decides on lift
 * and backflip, OnPhysicsStep applies the lift, and a contact with the ground leads to Land, which
 * readies the next jump. _isGrounded, _currentJumpTime and _isDead tie these steps together. OnHit
 * sets _isDead, which ends jumping, lifting and landing, and starts Die.
 */
#include "games/rope/player.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "framework/bodies/ragdoll_controller.h"
#include "framework/input/control_zone.h"
#include "framework/settings/vibration_manager.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/opponent.h"
#include "games/rope/rewards/treasure_keys.h"
#include "games/rope/shop/shop_manager.h"
#include "games/rope/themes.h"
#include "games/rope/tutorial.h"
#include "kit/sounds/sound_setup.h"

namespace recess::rope {
namespace {

struct Feel {
    float Gravity;
    float JumpForce;
    float HoldForce;
};

// For a body of mass 1, an impulse of 9 against a gravity of 45 gives a tap of 2 * 9 / 45 = 0.4 s
// that rises 81 / 90 = 0.9. The responsive set reaches nearly the same height, 121 / 136 = 0.89,
// in about 0.32 s.
constexpr Feel kStandart{45, 9, 27};
constexpr Feel kResponsive{68, 11, 41};
/// The pull of the world while a caught player falls, until the next player stands.
constexpr float kFallGravity = 30;
constexpr float kRayLift = 0.05f;
constexpr float kStarsHeight = 0.8f;
/// The hit effect goes off beside the player, at the height of its knees.
constexpr Vector3 kHitEffectOffset{0.5f, 0.5f, 0};
constexpr float kKeyScale = 0.05f;
constexpr float kDelayBeforeGameOver = 1.5f;
/// The first landing puffs only once the player has stood for a moment.
constexpr float kQuietStart = 0.3f;

// Needs a live manager: OnCreated, OnFrame and OnContactEnter test Instance before they call it.
GameManager_Rinza& Manager() {
    return *GameManager_Rinza::Instance;
}

void Spawn(const Ref<Object>& effect, Vector3 position, const Ref<Object>& parent = {}) {
    if (effect) Copy(*effect, position, kNoRotation, parent);
}

}

void Player_Rinza::OnCreated() {
    if (GameManager_Rinza::Instance && Manager().CurrentGameState == GameState::IN_GAME_REVIVED) {
        EnableAlreadyEquipedHat();
    }
}

void Player_Rinza::OnFirstFrame() {
    if (_playerName) _playerName->Text = Prefs::GetText(kPlayerNameKey, kDefaultPlayerName);
    if (_keyObject) _keyObject->SetActive(false);
    ApplyFeeling();
    WearShopItems();
    if (Manager().CurrentLevel() == 0) StartGameButton();
    ControlZone::OnPointerDownEvent.Add(this, &Player_Rinza::JumpHandling);
    ControlZone::OnPointerUpEvent.Add(this, &Player_Rinza::ResetJumpTime);
}

void Player_Rinza::ApplyFeeling() {
    const Feel& feel = _playerFeeling == PlayerFeeling::Responsive ? kResponsive : kStandart;
    Physics::SetGravity(kDown * feel.Gravity);
    _jumpForce = feel.JumpForce;
    _holdForce = feel.HoldForce;
}

void Player_Rinza::WearShopItems() {
    const Ref<Dalvo_ShopManager> shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    if (Prefs::GetInt(Dalvo_ShopManager::kHasUnlockedKey) == 1) {
        Log::Info("CHAPEAUUU");
        EnableAlreadyEquipedHat();
    }
    if (const auto colour = shop->GetEquippedColor()) SetColor(colour->Color);
    CurrentDanceName = shop->GetCurrentlyEquippedDance();
}

void Player_Rinza::StartGameButton() {
    auto& manager = Manager();
    if (!manager.IsIO()) {
        manager.StartSession();
        return;
    }
    Log::Error("THERE THERE");
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->DisableRoadChest();
    if (UIHandler_Rinza::Instance && UIHandler_Rinza::Instance->_camera3DUI) UIHandler_Rinza::Instance->Disable3DUI();
    if (_playerName) _playerName->Owner().SetActive(true);
    manager.StartSession();
    if (manager.CurrentLevel() >= 1) {
        if (ThemeManager_Rinza::Instance) ThemeManager_Rinza::Instance->TriggerSetCamPlace();
    } else if (TutorialLevel_Rinza::Instance) {
        TutorialLevel_Rinza::Instance->EnableTutorialCanvas();
    }
}

void Player_Rinza::JumpHandling(Vector2 /*touch*/) {
    const auto& manager = Manager();
    // ApplyJump clears _isGrounded at once, not when the body leaves the ground, so a second touch
    // during the same jump stops here.
    if (!manager.IsPlaying() || !_isGrounded || _isDead || manager.CurrentTime() <= Gate::kJump) return;
    LastPlayerAction = PlayerAction::SimpleJump;
    if (_animator) _animator->SetTrigger("Jump");
    ApplyJump(false);
    VibrationManager::VibrateLight();
    if (_animator) _animator->SetFlag("Grounded", false);
}

void Player_Rinza::ResetJumpTime(Vector2 /*touch*/) {
    _currentJumpTime = 0;
}

void Player_Rinza::ApplyJump(bool backflip) {
    Spawn(_smokeOnJump, Owner().Position());
    kit::PlaySound(kit::Sound::Jump);
    if (!backflip) _rb->AddForce(Owner().Up() * _jumpForce, ForceMode::Impulse);
    _isGrounded = false;
}

void Player_Rinza::OnFrame() {
    if (GameManager_Rinza::Instance && Manager().IsPlaying()) _timeSinceGameStarted += Time::Delta();
    MeasureGround();
    if (_isDead) {
        _keepJumping = false;
        return;
    }
    // Tested before this frame's time is added, so the flip comes a frame after the threshold is
    // reached: at 0.1 s a frame and the default 0.2, on the third held frame. _hasSwitchToSalto
    // allows one flip until the next landing. The time stops growing at HoldTimeAddForceMax, so a
    // HoldTimeForSalto well above that is never reached.
    if (!_isGrounded && _currentJumpTime >= HoldTimeForSalto && !_hasSwitchToSalto && _canHoldJump) {
        LastPlayerAction = PlayerAction::Backflip;
        if (_animator) _animator->SetTrigger("Backflip");
        _hasSwitchToSalto = true;
    }
    _keepJumping = Input::PointerHeld() && !_isGrounded && _currentJumpTime < HoldTimeAddForceMax;
    if (_keepJumping) _currentJumpTime += Time::Delta();
}

// The ray starts kRayLift above the player's origin, so that ground level with the origin, or
// slightly over it, still lies below the start; the distance itself is taken from the origin. With
// no hit within _maxRayDist the last distance stays, and ShouldPlayerDie goes on judging by it.
void Player_Rinza::MeasureGround() {
    const Ray down{Owner().Position() + kUp * kRayLift, kDown};
    if (const auto hit = Physics::CastRay(down, _maxRayDist, _groundLayer, Triggers::Ignore)) {
        _currentDistFromGround = Distance(Owner().Position(), hit->Point);
    }
}

// The flag comes from the latest OnFrame; the force belongs in the physics step so that the lift
// does not vary with the frame rate.
void Player_Rinza::OnPhysicsStep() {
    if (_canHoldJump && _keepJumping && _rb) _rb->AddForce(Owner().Up() * _holdForce);
}

void Player_Rinza::OnContactEnter(const Contact& contact) {
    if (!contact.OtherCollider.HasTag("Ground") && !contact.Other.HasTag("Ground")) return;
    // Contacts before the game begins are not landings, so a player set down on the ground causes
    // no vibration or camera bounce.
    if (!GameManager_Rinza::Instance || Manager().CurrentGameState == GameState::INITIAL_STATE) return;
    Log::Info("COLLISION WITH " + contact.Other.Name());
    if (_isDead) return;
    Land();
}

void Player_Rinza::Land() {
    _hasSwitchToSalto = false;
    perfect = false;
    _currentJumpTime = 0;
    VibrationManager::VibrateLight();
    if (const Ref<Camera> camera = Camera::Main()) {
        if (const auto motion = camera->Owner().Find<recess::Animator>()) motion->SetTrigger("CamBounce");
    }
    if (_animator) _animator->SetFlag("Grounded", true);
    _isGrounded = true;
    // The clock runs only while the game is being played. An earlier landing still grounds the
    // player, but without the smoke, the sound and the switching on of its collider.
    if (_timeSinceGameStarted >= kQuietStart) {
        InstantiateSmoke();
        if (const auto own = Owner().Find<Collider>()) own->SetEnabled(true);
    }
}

void Player_Rinza::OnHit() {
    // A second hit during the fall would start a second Die, and with it a second game over.
    if (_isDead) return;
    Manager().LetAnOpponentGloat();
    _isDead = true;
    Spawn(_bloodFX, Owner().Position() + kRight * kHitEffectOffset.x + kUp * kHitEffectOffset.y);
    kit::PlaySound(kit::Sound::Hit);
    Physics::SetGravity(kDown * kFallGravity);
    if (_ragdollController) {
        _ragdollController->EnableRagdoll();
        _ragdollController->AddForceToRagdoll();
    }
    VibrationManager::VibrateHeavy();
    Run(Die());
}

Sequence Player_Rinza::Die() {
    auto& manager = Manager();
    // Done before the wait, so the best score does not depend on the delay running to its end.
    if (manager.IsEndless()) manager.UpdateBestScore();
    co_await Seconds(kDelayBeforeGameOver);
    Analytics().Progression(ProgressionStatus::Start, {manager.LevelName()});
    manager.GameOver();
}

void Player_Rinza::PlayStarsParticles() {
    Spawn(_starsParticle, Owner().Position() + kUp * kStarsHeight, Owner());
    kit::PlaySound(kit::Sound::Perfect);
}

void Player_Rinza::InstantiateSmoke() {
    Spawn(_smokeOnLand, Owner().Position());
    kit::PlaySound(kit::Sound::Land);
}

void Player_Rinza::EnableKeyOnWin() {
    if (_keyObject) {
        _keyObject->SetActive(true);
        TweenScale(_keyObject, Vector3(kKeyScale), _keyScaleUpTime).Ease(_keyScaleEase);
    }
    if (TR_KeyManager::Instance) TR_KeyManager::Instance->AddKey(1);
}

void Player_Rinza::EnableAlreadyEquipedHat() {
    const Ref<Dalvo_ShopManager> shop = Dalvo_ShopManager::Instance;
    if (!shop) return;
    const Ref<Dalvo_CustomItem> equipped = shop->CurrentlyEquipped();
    const auto* hat = equipped ? dynamic_cast<const Dalvo_CI_Car*>(equipped.Get()) : nullptr;
    // A hat whose object is gone, like that of a character that a revive replaced, is no hat: the revive's copy stays.
    if (!hat || !hat->PlayerHat) return;
    // The old hat is hidden before the new one is shown; the other way round, putting on the same
    // hat twice would leave it hidden.
    if (CurrentEnabledHat) {
        CurrentEnabledHat->SetActive(false);
        CurrentEnabledHat = {};
    }
    hat->PlayerHat->SetActive(true);
    CurrentEnabledHat = hat->PlayerHat;
}

// CurrentEnabledHat is kept, so CurrentHat still gives the hidden hat.
void Player_Rinza::DisableHat() {
    if (CurrentEnabledHat) CurrentEnabledHat->SetActive(false);
}

void Player_Rinza::SetColor(Color color) {
    if (_renderer) _renderer->SetTint(color);
}

// Changes the label only. OnFirstFrame reads the name from Prefs, so a new name lasts only if it
// is also stored under kPlayerNameKey.
void Player_Rinza::UpdatePlayerName(const std::string& theName) {
    if (_playerName) _playerName->Text = theName;
}

}
