#pragma once

#include "engine/core/component.h"
#include "engine/math/axis.h"

namespace recess {

class Collider;

}

namespace recess::rope {

class Opponent_Rinza;
class Player_Rinza;

/// Turns the rope about one world axis: it waits for "GO !", speeds up, now and then halts and turns back, and
/// swings down to its holders when the level is over.
class PivotRotator : public Component {
public:
    /// The rotation that the rope comes to rest at once the level is over.
    static constexpr Vector3 kRestingEuler{0, -75, 0};
    /// The speed that a revive restarts the rope at, whatever it began with.
    static constexpr float kReviveSpeed = 200;

    Axis _currentAxis = Axis::Z;
    /// Degrees a second.
    float _rotationSpeed = 180;
    /// The speed ramps up until the first event.
    bool _incrementalSpeed = false;
    /// The bound of the speed while the rope turns backwards, which a speed change raises.
    float _maxSpeed = 0;
    /// The seconds over which an event brings the rope to a halt.
    float _slowDownTime = 0.5f;
    int _maxSpeedChange = 50;
    bool _invert = false;
    /// Inversions and speed changes may happen. The first arena level clears it.
    bool _hasEvent = true;

    bool eventHappened = false;
    bool ropeStop = false;
    bool hasStoped = false;

    float RotationSpeed() const { return _rotationSpeed; }
    bool IsInverting() const { return _isInverting; }
    float RampFactor() const { return rotationMult; }

    /// Back to the first rotation, at the revive's speed.
    void OnRevive();
    /// Halts the rope and has it turn the other way, unless it is already doing so.
    void TriggerInvert();
    /// Halts the rope and restarts it faster, for good.
    void TriggerSpeedChange();
    /// Stops the swing down to the holders, as a revive does.
    void CancelStop();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Sequence StopRope();
    Sequence Invert();
    Sequence ChangeSpeed();
    /// Brings the speed from where it is to a halt over `_slowDownTime`.
    Sequence SlowDown();

    bool _isInverting = false;
    Quaternion startRot = kNoRotation;
    float rotationMult = 0;
    SequenceId m_Stop = 0;
};

/// A collider of the rope's curve: it catches whoever it touches low, counts the passes under the player and the
/// rope's laps.
class KillCollider : public Component {
public:
    /// This is the collider that scores and counts laps. A rope has exactly one.
    bool _isPlayerCurve = false;
    bool _canScore = false;
    bool _canTriggerEvents = false;
    /// One lap in this many, on average, turns the rope back.
    int chancesToTriggerRopeEvent = 3;
    /// The least time between two counted passes.
    float _delay = 0.6f;

    int Laps() const { return laps; }

    /// Switches the collider on again.
    void OnRevive();

    void OnContactEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Score();
    void CountLap();

    float lastTimeScore = -kInfinity;
    int laps = 0;
    Ref<Player_Rinza> _player;
    Ref<Opponent_Rinza> _opponent;
};

/// Rides just ahead of the rope: a player still on the ground when it arrives jumps at the last moment, which is
/// perfect.
class PerfectCollider : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks the ground that ends a fall.
class Killzone : public Component {};

}
