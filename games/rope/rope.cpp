/*
 * Turns the rope and decides what its touch means. PivotRotator moves it each frame by a speed
 * that its sequences change over time: one swings it to rest, one reverses it, one makes it
 * faster. KillCollider fells players and opponents on contact, and its triggers count passes and
 * laps; a lap may ask the rope to turn back. PerfectCollider marks the player, and Score reads
 * that mark. The game manager's clock holds back turning, hits and scoring until their gates have
 * passed.
 */
#include "games/rope/rope.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/settings/sound_manager.h"
#include "games/rope/game_manager.h"
#include "games/rope/hud.h"
#include "games/rope/opponent.h"
#include "games/rope/player.h"
#include "games/rope/themes.h"
#include "kit/sounds/sound_setup.h"

namespace recess::rope {
namespace {

/// The ramp adds this much speed each frame for every second played.
constexpr float kRampPerFrame = 0.035f;
/// How far back a revive sets a rope that turns backwards.
constexpr float kInvertedReviveRoll = -50;
constexpr float kStopDelay = 0.5f;
constexpr float kStopSwing = 1.5f;

// Needs a live manager: the instance is used without a check.
GameManager_Rinza& Manager() {
    return *GameManager_Rinza::Instance;
}

bool PlayerIsDead() {
    const auto& player = Manager().Player();
    return player && player->IsDead();
}

/// A win that has begun already makes the rope harmless, the tutorial's included.
bool LevelIsWon() {
    return Manager().IsLevelWon() || Manager().HasWinBegun();
}

Vector3 WorldAxis(Axis axis) {
    switch (axis) {
        case Axis::X: return kRight;
        case Axis::Y: return kUp;
        case Axis::Z: return kForward;
    }
    return kForward;
}

/// The rope that an event turns: that of the arena's place, or the manager's own where there is no arena.
Ref<PivotRotator> EventRope() {
    if (ThemeManager_Rinza::Instance) {
        if (const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore(); core && core->PivotRotatorCore) {
            return core->PivotRotatorCore;
        }
    }
    return Manager()._pivotRotator;
}

}

void PivotRotator::OnFirstFrame() {
    startRot = Owner().Rotation();
    if (Manager().CurrentLevel() == 1) _hasEvent = false;
}

void PivotRotator::OnFrame() {
    const auto& manager = Manager();
    // Counted before the early return, so playing time that passes before the rope turns already
    // feeds the ramp.
    if (manager.IsPlaying()) rotationMult += Time::Delta();
    if (hasStoped || manager.CurrentTime() <= Gate::kRopeTurns) return;

    if (LevelIsWon() || PlayerIsDead()) {
        // The condition holds on every frame from here on, so ropeStop lets the sequence start
        // only once. The rope keeps turning during the delay, until hasStoped is set.
        if (!ropeStop) m_Stop = Run(StopRope());
    } else if (_incrementalSpeed && !eventHappened) {
        // After 10 seconds of play, a frame adds 0.35 to the speed.
        _rotationSpeed += rotationMult * kRampPerFrame;
    }

    // The speed carries no direction; the sign comes from _invert. At 180 degrees a second, a
    // frame of 0.02 seconds turns the rope by 3.6 degrees, or -3.6 when inverted.
    const float degrees = (_invert ? -1 : 1) * _rotationSpeed * Time::Delta();
    // Adding to one Euler angle: a roll turns about the rope's own forward axis, a yaw about the world's up.
    switch (_currentAxis) {
        case Axis::Z: Owner().SetRotation(Owner().Rotation() * AroundAxis(kForward, degrees)); break;
        case Axis::Y: Owner().SetRotation(AroundAxis(kUp, degrees) * Owner().Rotation()); break;
        case Axis::X: Owner().SetEuler(Owner().Euler() + WorldAxis(_currentAxis) * degrees); break;
    }
    // A rope that turns backwards needs a _maxSpeed above 0, or this holds it still from the next
    // frame on.
    if (_invert) _rotationSpeed = Clamp(_rotationSpeed, 0.f, _maxSpeed);
}

Sequence PivotRotator::StopRope() {
    ropeStop = true;
    co_await Seconds(kStopDelay);
    const Quaternion start = Owner().Rotation();
    const Quaternion rest = FromEuler(kRestingEuler);
    for (float t = 0; t <= kStopSwing;) {
        t += Time::Delta();
        // Blends from the rotation saved at the start, so the turn that OnFrame still adds does
        // not build up during the swing.
        Owner().SetRotation(Lerp(start, rest, t / kStopSwing));
        co_await NextFrame();
    }
    hasStoped = true;
}

void PivotRotator::CancelStop() {
    StopSequence(m_Stop);
    m_Stop = 0;
}

void PivotRotator::OnRevive() {
    // Comes first, or a swing still running would overwrite the rotation set below.
    CancelStop();
    Owner().SetRotation(_invert ? startRot * FromEuler({0, 0, kInvertedReviveRoll}) : startRot);
    rotationMult = 0;
    _rotationSpeed = kReviveSpeed;
}

void PivotRotator::TriggerInvert() {
    // A second inversion during the slowdown would save a speed already partly lost, and its flip
    // would undo the first.
    if (_isInverting || !_hasEvent) return;
    Run(Invert());
}

void PivotRotator::TriggerSpeedChange() {
    if (!_hasEvent) return;
    Run(ChangeSpeed());
}

Sequence PivotRotator::SlowDown() {
    const float s0 = _rotationSpeed;
    for (float t = 0; t <= _slowDownTime;) {
        t += Time::Delta();
        // Falls in a straight line from the saved speed: 180 over 0.5 seconds is 90 after 0.25.
        // The min stops a long last frame from pushing the speed below 0, which would turn the
        // rope the other way.
        _rotationSpeed = s0 - s0 * std::min(t / _slowDownTime, 1.f);
        co_await NextFrame();
    }
}

Sequence PivotRotator::Invert() {
    _isInverting = true;
    eventHappened = true;
    const float s0 = _rotationSpeed;
    co_await SlowDown();
    if (ThemeManager_Rinza::Instance) {
        if (const Ref<Core> core = ThemeManager_Rinza::Instance->CurrentCore()) core->OnInvert();
    }
    _isInverting = false;
    // Flipped only at the halt, so the rope does not jump: 180 sinks to 0, then returns as 180 in
    // the other direction. The core's OnInvert above still runs with the old direction.
    _invert = !_invert;
    _rotationSpeed = s0;
}

Sequence PivotRotator::ChangeSpeed() {
    _incrementalSpeed = false;
    eventHappened = true;
    const float s0 = _rotationSpeed;
    co_await SlowDown();
    _rotationSpeed = s0 + static_cast<float>(_maxSpeedChange);
    // Without this, the bound for turning backwards would cut the new speed: 180 + 50 needs at
    // least 230.
    _maxSpeed = std::max(_maxSpeed, _rotationSpeed);
}

void KillCollider::OnRevive() {
    if (const auto shape = Owner().Find<Collider>()) shape->SetEnabled(true);
}

void KillCollider::OnContactEnter(const Contact& contact) {
    auto& manager = Manager();
    _player = contact.Other.Find<Player_Rinza>();
    if (_player) {
        if (!LevelIsWon() && manager.CurrentTime() > Gate::kRopeHits && _player->ShouldPlayerDie()) {
            _player->OnHit();
            manager.OnPlayerHit();
        }
        // A player who survives the touch ends here too, and is not looked up as an opponent.
        return;
    }
    const Ref<Opponent_Rinza> opponent = contact.Other.Find<Opponent_Rinza>();
    if (!opponent || manager.CurrentTime() <= Gate::kRopeHits || PlayerIsDead() || LevelIsWon()) return;
    _opponent = opponent;
    if (opponent->IsDead()) return;
    opponent->OnHit();
    if (!manager.IsIO()) {
        // Outside IO, this collider fells one opponent and then stays off until OnRevive switches
        // it on.
        if (const auto shape = Owner().Find<Collider>()) shape->SetEnabled(false);
    }
}

void KillCollider::OnTriggerEnter(Collider& other) {
    // The rope's other colliders pass through the same triggers, and would count a pass or lap
    // again.
    if (!_isPlayerCurve) return;
    if (other.HasTag("Block") || other.Owner().HasTag("Block")) {
        if (_canScore) Score();
    } else if (other.HasTag("SwitchBehaviour") || other.Owner().HasTag("SwitchBehaviour")) {
        CountLap();
    }
}

void KillCollider::Score() {
    auto& manager = Manager();
    if (_player && _player->IsDead()) return;
    if (manager.IsRopeStopped()) return;
    if (manager.IsLevelWon() && manager.Player() && manager.Player()->IsGrounded()) return;
    // With a delay of 0.6, a pass counted at 10.0 blocks others up to 10.6. Only counted passes
    // move that time, and its start at minus infinity never blocks the first.
    if (Time::Now() <= lastTimeScore + _delay || manager.CurrentTime() <= Gate::kPassesCount) return;
    lastTimeScore = Time::Now();
    const bool perfect = manager.Player() && manager.Player()->perfect;
    manager.AddScore(perfect ? 2 : 1, perfect);
    if (UIHandler_Rinza::Instance) UIHandler_Rinza::Instance->TriggerScoreAnim();
    if (SoundManager::Instance) SoundManager::Instance->PlayScoreSound();
    kit::PlaySound(kit::Sound::Score);
}

void KillCollider::CountLap() {
    ++laps;
    // The swish over the heads gives the rope's beat.
    kit::PlaySound(kit::Sound::Whoosh);
    if (!_canTriggerEvents) return;
    // With 3 chances the draw is 0, 1 or 2, so one lap in three qualifies. The first lap never
    // does, and as laps returns to 0 below, neither does the lap right after an event.
    if (Random().Int(0, chancesToTriggerRopeEvent) != 0 || laps == 1) return;
    if (const Ref<PivotRotator> rope = EventRope()) rope->TriggerInvert();
    laps = 0;
}

void PerfectCollider::OnTriggerEnter(Collider& other) {
    const Ref<Player_Rinza> player = other.Owner().FindInParents<Player_Rinza>();
    // Only sets the mark, and never clears it here.
    if (player && player->IsGrounded()) player->perfect = true;
}

}
