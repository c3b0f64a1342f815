#pragma once

#include <vector>

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "framework/flow/singleton.h"

namespace recess {

class FeedbackManager;
class UIController;

}

// The sheep herding game: a flock walks forward through a chain of fields by itself, and the player steers it with
// fences drawn on the ground into the pen at the end of each field.
namespace recess::sheep {

class BehaviourLevel_Hinto;
class ControlManager_Hinto;
class HUDManager_Hinto;
class LevelManager_Hinto;

enum class stateSheep { NONE, Moving, Sleeping, Enclos, Follow, Dead };

/// One sheep: walks on in its own direction, turns along fences, wakes sleeping sheep, follows a leader it bumps
/// into, and is lost when it falls or gains no ground for a while.
class BehaviourSheep_Hinto : public Component {
public:
    bool masterFollow = false;
    Ref<Object> parentFollow;
    std::vector<Ref<BehaviourSheep_Hinto>> sheepFollowing;
    stateSheep currentState = stateSheep::NONE;
    float currentSpeed = -1;
    Ref<Body> rigd;
    Ref<FeedbackManager> feedback;
    float intervalSleepFB = 1.5f;
    float lastTime = 0;
    Ref<Object> objSheep;
    float maxZProgression = 0;
    float lastProgress = 0;
    float maxTimeToProgress = 5;
    float YPosSave = 0;
    Ref<NavigationAgent> navMesh;
    Ref<BehaviourLevel_Hinto> enclos;
    int counterCollider = 0;
    Vector3 directionInitial{0, 0, 1};
    TweenId IDAnimation = kNoTween;
    TweenId idForward = kNoTween;

    void StartWalking();
    void StopWalking();
    void Die();
    void GoTo(Vector3 target, const Ref<BehaviourLevel_Hinto>& area);
    void SetNewForward(Vector3 direction);
    Ref<Object> hastoFollow() const;
    bool pathComplete() const;
    void DieSafe();
    void SetSpeed(float speed) { currentSpeed = speed; }
    /// Leaves its leader and its followers, as an arrived sheep does.
    void Unlink();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void Walk();
    void Fall();
    void Rock(float angle, float delay);
    void ReleaseFollowers();
};

/// The flock's lists, the end of each field, fast-forward, success, game over and restart.
class GameManager_Hinto : public Singleton<GameManager_Hinto> {
public:
    bool gameOn = false;
    Ref<BehaviourSheep_Hinto> Animal_Template;
    int BeginSpawnAnimals = 5;
    int currentSpawnAnimals = 0;
    int TotalSheepsAtStart = 0;
    int currentSave = 0;
    Ref<LevelManager_Hinto> lvlManager;
    Ref<ControlManager_Hinto> controlManager;
    Ref<UIController> UIControl;
    Ref<HUDManager_Hinto> HUDM;
    Ref<BehaviourLevel_Hinto> scriptSpawn;
    Ref<BehaviourLevel_Hinto> scriptNextSpawn;
    std::vector<Ref<BehaviourSheep_Hinto>> AnimalsMoving;
    std::vector<Ref<BehaviourSheep_Hinto>> AnimalsArrived;
    float multiplicatorSpeed = 3;
    float pourcentFirstStar = 50, pourcentSecondStar = 75, pourcentThirdStar = 100;
    std::vector<Ref<Object>> sheepsEnclo;
    Vector2 rangeSpeed{2.2f, 3};
    float currentSpeedSheeps = 0;
    bool speed = false;
    bool alreadyFinish = false;
    bool cantLoose = false;

    void InitAnimals();
    void SpawnAnimals();
    void StartGame();
    void ManageTime();
    void AnimalsOutOfGame(BehaviourSheep_Hinto& sheep, bool win);
    void AddAnimalsMoving(BehaviourSheep_Hinto& sheep);
    void killAnimals(BehaviourSheep_Hinto& sheep);
    void SetSpeedSheeps(float value);
    void SetStateAnimalsMoving(stateSheep state);
    void SwicthAnimalsArrivedToMoving();
    void RestartValue(bool keepFlock);
    void GameOver();
    void LevelUp();
    void spawnSheepsInMap(BehaviourLevel_Hinto& area);
    void DestroySheepEnclos();
    void RestartGame(bool levelUp);
    void ChooseSpeedSheeps();
    void SetStateAnimalMoving(BehaviourSheep_Hinto& sheep, stateSheep state);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void UpdateBar();
    void SpeedOff();
    void Forget(BehaviourSheep_Hinto& sheep);
};

}
