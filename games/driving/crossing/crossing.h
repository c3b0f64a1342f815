#pragma once

#include <vector>

#include "engine/core/component.h"

namespace recess {
class Body;
class Label;
}

namespace recess::crossing {

/// A stretch of road that the crowd crosses, from its start mark straight ahead for its length.
class Module : public Component {
public:
    float _moduleLength = 16;
    Ref<Object> _initialPos;
    Ref<Object> _endPos;

    const Ref<Object>& InitialPos() const { return _initialPos; }
    const Ref<Object>& EndPos() const { return _endPos; }
    float ModuleLength() const { return _moduleLength; }
};

/// A walker of the crowd. A car knocks it down, and it is gone a moment after the last knock.
class MovingEntity : public Component {
public:
    Ref<Body> _rb;
    float _knockBackAmount = 10;
    float _timeBeforeDestroy = 1.5f;

    bool IsDead() const { return _isDead; }
    void MoveTowardsTarget(Vector3 target);
    void ApplyKnockBack(Vector3 dir);

private:
    void OnContactEnter(const Contact& contact) override;

    bool _isDead = false;
};

/// Sends the crowd across the road, module after module, one walker after another while the finger is held.
/// The level is won when the last module is crossed with a walker left, and lost when every walker is down.
class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;

    float _delayBetweenPlayersCross = 0.1f;
    /// The walkers still in the crowd, in the order they are sent.
    std::vector<Ref<MovingEntity>> _players;
    std::vector<Ref<Object>> _modules;
    Ref<Module> _currentModule;
    Event<MovingEntity&> onPlayerDestroyedEvent;
    /// Shows how many walkers made it, once the level is over.
    Ref<Label> SurvivorsText;
    /// Holds the crowd back until `Begin`, for a stage that opens on a title: the finger that presses its PLAY
    /// sends nobody.
    bool WaitsForStart = false;

    static void TriggerOnPlayerDestroyedEvent(MovingEntity& destroyedEntity);
    void InitializePlayersEndPos();
    Vector3 GetEndPos(const Object& initialPos) const;
    void IncreaseTimer() { _timer += Time::Delta(); }

    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    bool CanPlay() const { return _canPlay; }
    const std::vector<Vector3>& PlayersEndPos() const { return _playersEndPos; }
    bool IsOver() const { return m_Over; }
    void Retry();
    void Begin() { WaitsForStart = false; }

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void HandlePlayersMovement();
    Sequence GoToNextModule();
    void RemovePlayerFromActivePlayers(MovingEntity& playerToRemove);
    void SortPlayersFrom(const Module& module);
    void End(bool won);

    float _timer = 1;
    int _currentPlayerIndex = 0;
    bool _canPlay = true;
    std::vector<Vector3> _playersEndPos;
    Ref<Object> _cameraTransform;
    bool m_Over = false;
};

namespace GameObjectUtils {

/// The walkers nearest `mesureFrom` first; those at equal distance keep their order.
std::vector<Ref<MovingEntity>> SortByDistance(const std::vector<Ref<MovingEntity>>& objects, Vector3 mesureFrom);

}

/// A car of the crossing: straight ahead, at a speed drawn anew every frame.
class Car : public Component {
public:
    float _minCarSpeed = 0.5f;
    float _maxCarSpeed = 1;

private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<Body> _rb;
    Vector3 _positionAtStart{0};
};

/// Lets a car go at a fixed period.
class CarSpawnPoint : public Component {
public:
    Ref<Car> _carModel;
    float _delayBetweenCars = 1;

private:
    void OnFrame() override;

    float _timer = 100;
};

/// Removes the cars that leave the level.
class LevelBorder : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// Has no behaviour of its own.
class CarManager : public Component {};

}
