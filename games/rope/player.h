#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/tween/ease.h"

namespace recess {

class Animator;
class Body;
class MeshRenderer;
class RagdollController;
class Text3D;

}

namespace recess::rope {

inline constexpr std::string_view kPlayerNameKey = "playerName";
inline constexpr std::string_view kDefaultPlayerName = "PLAYER";

enum class PlayerAction { SimpleJump, Backflip, None };

/// The player's character: it jumps at a touch, rises and flips while the touch is held, and falls when caught.
class Player_Rinza : public Component {
public:
    enum class PlayerFeeling { Standart, Responsive };

    /// Sets the world's gravity and the two forces at the first frame.
    PlayerFeeling _playerFeeling = PlayerFeeling::Standart;
    bool _canHoldJump = false;
    /// Seconds of holding in the air that turn a backflip, and during which the hold lifts.
    float HoldTimeForSalto = 0.2f;
    float HoldTimeAddForceMax = 0.25f;
    LayerMask _groundLayer;
    float _maxRayDist = 10;
    float _maxDistFromGroundToDie = 0;

    Ref<Text3D> _playerName;
    Ref<Object> _head;
    Ref<MeshRenderer> _renderer;
    Ref<recess::Animator> _animator;
    Ref<Body> _rb;
    Ref<RagdollController> _ragdollController;
    Ref<Object> _smokeOnJump, _smokeOnLand, _bloodFX, _starsParticle;
    Ref<Object> _keyObject;
    float _keyScaleUpTime = 0.4f;
    Ease _keyScaleEase = Ease::OutBack;

    /// Set by the perfect zone, cleared on landing.
    bool perfect = false;
    PlayerAction LastPlayerAction = PlayerAction::None;
    Ref<Object> CurrentEnabledHat;
    /// The animator flag that a win sets.
    std::string CurrentDanceName = "Dance";

    const Ref<Text3D>& PlayerName() const { return _playerName; }
    const Ref<Object>& Head() const { return _head; }
    const Ref<recess::Animator>& Animator() const { return _animator; }
    const Ref<MeshRenderer>& Renderer() const { return _renderer; }
    const Ref<Object>& CurrentHat() const { return CurrentEnabledHat; }
    float CurrentDistFromGround() const { return _currentDistFromGround; }
    bool IsGrounded() const { return _isGrounded; }
    bool IsDead() const { return _isDead; }
    bool ShouldPlayerDie() const { return _currentDistFromGround <= _maxDistFromGroundToDie; }

    void StartGameButton();
    void JumpHandling(Vector2 touch);
    void ResetJumpTime(Vector2 touch);
    /// A backflip only puffs.
    void ApplyJump(bool backflip);
    void OnHit();

    void PlayStarsParticles();
    void InstantiateSmoke();
    /// Pops the treasure key up, and adds one to the player's keys.
    void EnableKeyOnWin();

    /// Shows the hat that is equipped in the shop. A hat object that no longer exists counts as no hat.
    void EnableAlreadyEquipedHat();
    void DisableHat();
    void SetColor(Color color);
    void UpdatePlayerName(const std::string& theName);

    void OnContactEnter(const Contact& contact) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ApplyFeeling();
    void WearShopItems();
    void MeasureGround();
    void Land();
    Sequence Die();

    float _jumpForce = 0;
    float _holdForce = 0;
    float _currentDistFromGround = 0;
    bool _isGrounded = true;
    float _currentJumpTime = 0;
    bool _keepJumping = false;
    bool _hasSwitchToSalto = false;
    float _timeSinceGameStarted = 0;
    bool _isDead = false;
};

}
