/*
 * Runs a crowd over a row of roads while cars stream along them. The manager sorts the walkers,
 * gives each a target one module ahead and sends them one by one while the pointer is held. Once
 * the last is sent, a sequence pans the camera and sets up the next module, or ends the level. A
 * car's hit reaches the manager through an event, which drops the walker from two lists that share
 * one index.
 */
#include "games/driving/crossing/crossing.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"

namespace recess::crossing {
namespace {

constexpr float kWalkSeconds = 1.5f;
constexpr float kPauseBeforePan = 1;
constexpr float kPanSeconds = 1.5f;

}

void MovingEntity::MoveTowardsTarget(Vector3 target) {
    // The time is fixed, so speed follows distance: 16 units in 1.5 seconds is about 10.7 units a
    // second.
    TweenPosition(*this, target, kWalkSeconds);
}

void MovingEntity::ApplyKnockBack(Vector3 dir) {
    if (_rb) _rb->AddForce(dir * _knockBackAmount, ForceMode::Impulse);
    CancelCalls("Destroy");
    CallAfter("Destroy", _timeBeforeDestroy, [this] { Destroy(Owner()); });
}

void MovingEntity::OnContactEnter(const Contact& contact) {
    const auto car = contact.Other.Find<Car>();
    if (!car) return;
    // Only the first hit reports the walker, hands it to gravity and stops its walk, which would
    // otherwise keep pulling it to its target. Later hits push it again and restart the wait for
    // its removal.
    if (!_isDead) {
        _isDead = true;
        GamePlayManager::TriggerOnPlayerDestroyedEvent(*this);
        if (_rb) _rb->UseGravity = true;
        CancelTweens(*this);
    }
    // The direction keeps its length, so centres 2 units apart with an amount of 10 give an
    // impulse of 20.
    ApplyKnockBack(Owner().Position() - contact.Other.Position());
}

void GamePlayManager::OnCreated() {
    if (Instance && Instance.Get() != this) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    onPlayerDestroyedEvent.Add(this, &GamePlayManager::RemovePlayerFromActivePlayers);
    if (const auto camera = Camera::Main()) _cameraTransform = camera->Owner();
}

void GamePlayManager::OnDisabled() {
    onPlayerDestroyedEvent.Remove(this);
}

void GamePlayManager::TriggerOnPlayerDestroyedEvent(MovingEntity& destroyedEntity) {
    if (Instance) Instance->onPlayerDestroyedEvent.Raise(destroyedEntity);
}

void GamePlayManager::RemovePlayerFromActivePlayers(MovingEntity& playerToRemove) {
    const auto found = std::ranges::find(_players, Ref<MovingEntity>(playerToRemove));
    if (found == _players.end()) return;
    // The walker takes its target with it, and only a walker already sent moves the index back.
    const int index = static_cast<int>(found - _players.begin());
    _players.erase(found);
    if (index < Count(_playersEndPos)) _playersEndPos.erase(_playersEndPos.begin() + index);
    // With walkers 0 to 2 sent the index is 3; losing walker 1 makes it 2, which is still the next
    // one waiting.
    if (index < _currentPlayerIndex) --_currentPlayerIndex;
    if (_players.empty()) End(false);
}

void GamePlayManager::SortPlayersFrom(const Module& module) {
    _players = GameObjectUtils::SortByDistance(_players, module.EndPos()->Position());
    InitializePlayersEndPos();
}

void GamePlayManager::OnFirstFrame() {
    SortPlayersFrom(*_currentModule);
}

void GamePlayManager::InitializePlayersEndPos() {
    _playersEndPos.clear();
    for (const auto& player : _players) _playersEndPos.push_back(GetEndPos(player->Owner()));
}

Vector3 GamePlayManager::GetEndPos(const Object& initialPos) const {
    return initialPos.Position() + initialPos.Forward() * _currentModule->_moduleLength;
}

void GamePlayManager::OnFrame() {
    if (m_Over) return;
    _timer += Time::Delta();
    HandlePlayersMovement();
    if (_currentPlayerIndex == Count(_players) && _canPlay && !_players.empty()) Run(GoToNextModule());
}

void GamePlayManager::HandlePlayersMovement() {
    if (WaitsForStart || !Input::PointerHeld() || _timer < _delayBetweenPlayersCross || !_canPlay ||
        _currentPlayerIndex > Count(_players) - 1) {
        return;
    }
    Log::Info("Current Index = " + std::to_string(_currentPlayerIndex) +
              "Player count = " + std::to_string(Count(_players) - 1));
    _players[_currentPlayerIndex]->MoveTowardsTarget(_playersEndPos[_currentPlayerIndex]);
    _timer = 0;
    ++_currentPlayerIndex;
}

Sequence GamePlayManager::GoToNextModule() {
    // Cleared before the first wait, so that OnFrame does not start this sequence again while it
    // runs.
    _canPlay = false;
    co_await Seconds(kPauseBeforePan);
    const auto found = std::ranges::find(_modules, Ref<Object>(_currentModule->Owner()));
    const bool last = found == _modules.end() || std::next(found) == _modules.end();
    if (last) {
        // The crowd has crossed the last module: whoever is left made it.
        End(!_players.empty());
        co_return;
    }
    _currentPlayerIndex = 0;
    if (_cameraTransform) {
        TweenPosition(_cameraTransform, _cameraTransform->Position() + kRight * _currentModule->_moduleLength,
                      kPanSeconds)
            .Ease(Ease::InOutQuart);
    }
    // The two waits last 2.5 seconds against a walk of 1.5, so the walks are over before the next
    // targets are taken from the walkers' positions.
    co_await Seconds(kPanSeconds);
    // The iterator has been held across the wait, so _modules must not change while the sequence
    // runs.
    _currentModule = (*std::next(found))->Find<Module>();
    SortPlayersFrom(*_currentModule);
    _canPlay = true;
}

void GamePlayManager::End(bool won) {
    // The first result stands: a crowd wiped out during the pause has already lost when the
    // sequence gets here.
    if (m_Over) return;
    m_Over = true;
    _canPlay = false;
    const int left = Count(_players);
    if (SurvivorsText)
        SurvivorsText->Text = std::to_string(left) + (left == 1 ? " walker made it" : " walkers made it");
    UIController::Instance->ShowPanel(won ? UIPanelName::LEVEL_SUCCESS : UIPanelName::GAME_OVER);
}

void GamePlayManager::Retry() {
    ReloadScene();
}

std::vector<Ref<MovingEntity>> GameObjectUtils::SortByDistance(const std::vector<Ref<MovingEntity>>& objects,
                                                               Vector3 mesureFrom) {
    std::vector<Ref<MovingEntity>> sorted;
    for (const auto& object : objects) {
        if (object) sorted.push_back(object);
    }
    std::ranges::stable_sort(sorted, {}, [mesureFrom](const Ref<MovingEntity>& walker) {
        return Distance(mesureFrom, walker->Owner().Position());
    });
    return sorted;
}

void Car::OnCreated() {
    _rb = Owner().Find<Body>();
    _positionAtStart = Owner().Position();
}

void Car::OnFrame() {
    // Overwrites the whole velocity, so what a collision did to it lasts until the next frame at
    // most.
    if (_rb) _rb->SetVelocity(Owner().Forward() * Random().Float(_minCarSpeed, _maxCarSpeed));
}

void CarSpawnPoint::OnFrame() {
    _timer += Time::Delta();
    // The timer starts at 100, so with any shorter delay the first car leaves on the first frame.
    if (_timer < _delayBetweenCars) return;
    Copy(*_carModel, Owner().Position(), Owner().Rotation(), Owner());
    _timer = 0;
}

void LevelBorder::OnTriggerEnter(Collider& other) {
    Log::Info(other.Name());
    if (const auto car = other.Owner().FindInParents<Car>()) Destroy(car->Owner());
}

}
