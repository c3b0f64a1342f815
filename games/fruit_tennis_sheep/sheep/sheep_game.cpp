/*
 * Runs the flock: how one sheep walks, follows, falls and sleeps, and how the manager counts
 * walkers and arrivals to decide when a field, a level or the game is over. A walking sheep heads
 * the way it first faced until a fence turns it along its length, and sheep that bump into it
 * follow. Losses and arrivals both go through AnimalsOutOfGame, which keeps the manager's two
 * lists, and each frame the manager reads those lists to move on. The sheep's state is the gate
 * for it all: a Dead or NONE sheep ignores frames and contacts.
 */
#include "games/fruit_tennis_sheep/sheep/sheep_game.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/sheep/fences.h"
#include "games/fruit_tennis_sheep/sheep/levels.h"
#include "games/fruit_tennis_sheep/sheep/panels.h"

namespace recess::sheep {
namespace {

// Degrees the model tips to each side while it walks.
constexpr float kRockAngle = 7;
constexpr float kRockSeconds = 0.25f;
constexpr float kTurnSeconds = 0.2f;
// How far below its own position a sheep looks for ground before it counts as over an edge.
constexpr float kGroundRay = 1;
// Length of both the shrinking and the wait before removal, so the sheep is gone as it reaches
// zero size.
constexpr float kFallSeconds = 2;
constexpr Color kWakeYellow{1, 0.92f, 0.016f, 1};

// Gives null for an object that isn't a sheep, so callers can test the result directly.
BehaviourSheep_Hinto* SheepOf(Object& object) {
    const Ref<BehaviourSheep_Hinto> sheep = object.Find<BehaviourSheep_Hinto>();
    return sheep ? sheep.Get() : nullptr;
}

bool Contains(const std::vector<Ref<BehaviourSheep_Hinto>>& list, const BehaviourSheep_Hinto& sheep) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry.Get() == &sheep; });
}

// Also clears out references to sheep already destroyed, so the list's size can be used as a
// count.
void Remove(std::vector<Ref<BehaviourSheep_Hinto>>& list, const BehaviourSheep_Hinto& sheep) {
    std::erase_if(list, [&](const auto& entry) { return !entry || entry.Get() == &sheep; });
}

}

// One sheep

void BehaviourSheep_Hinto::OnFirstFrame() {
    rigd = Owner().Find<Body>();
    feedback = FeedbackManager::Instance;
    // The way the sheep faces in its first frame is the way it returns to whenever it leaves a
    // fence.
    directionInitial = Owner().Forward();
    lastTime = Time::SinceLoad();
    // Kept so that StopWalking can put the model back at its resting height.
    if (objSheep) YPosSave = objSheep->LocalPosition().y;
}

void BehaviourSheep_Hinto::OnFrame() {
    switch (currentState) {
        case stateSheep::NONE:
        case stateSheep::Dead: return;
        case stateSheep::Sleeping:
            // lastTime marks the last "Z", so one rises at each interval and not in every frame.
            if (Time::SinceLoad() - lastTime > intervalSleepFB) {
                if (feedback) {
                    const Vector3 drift{Random().Float(1.5f, 2.5f), 2, Random().Float(1.5f, 2.5f)};
                    feedback->Show3DFeedBackScaling("Z", Owner().Position(), drift, 1, kWhite, 1.5f);
                }
                lastTime = Time::SinceLoad();
            }
            return;
        case stateSheep::Enclos:
            // On arrival the sheep is given another point of its area, so it goes on roaming.
            if (pathComplete() && enclos && navMesh) navMesh->SetDestination(enclos->GetPosSpawn());
            return;
        case stateSheep::Moving:
        case stateSheep::Follow: Walk(); return;
    }
}

// Order matters: a sheep over an edge falls before anything else is tried, and one that is stuck
// is removed before it gets a push.
void BehaviourSheep_Hinto::Walk() {
    const Ray down{Owner().Position(), {0, -2, 0}};
    // Triggers are ignored, so pens, snares and spawn areas don't hold a sheep up over a hole.
    const auto ground = Physics::CastRay(down, kGroundRay, RayLayers(), Triggers::Ignore);
    if (!ground) {
        Fall();
        return;
    }
    const float z = Owner().Position().z;
    // Progress counts along z, and just beyond the furthest point so far. Walking back and forth
    // behind a fence doesn't renew the time.
    if (z > maxZProgression) {
        maxZProgression = z;
        lastProgress = Time::SinceLoad();
    }
    // Without this limit a walled-in sheep would stay in the walking list and the field could
    // never end. The sheep is destroyed by this call, so nothing may follow it here.
    if (Time::SinceLoad() - lastProgress > maxTimeToProgress) {
        if (feedback) feedback->PlayDeSpawnSheep(Owner().Position());
        GameManager_Hinto::Instance()->AnimalsOutOfGame(*this, false);
        return;
    }
    if (currentState == stateSheep::Moving) {
        if (rigd->IsKinematic()) rigd->SetKinematic(false);
    } else if (currentState == stateSheep::Follow && parentFollow) {
        // A follower copies its leader's heading each frame, so the group turns together although
        // one sheep touches the fence.
        Owner().Face(parentFollow->Forward());
    }
    // Clearing the velocity first makes the push set the speed instead of adding to it: at a speed
    // of 2.5 the sheep moves at 2.5 whatever its last collision did.
    rigd->SetVelocity(Vector3(0));
    rigd->AddForce(Owner().Forward() * currentSpeed, ForceMode::VelocityChange);
}

void BehaviourSheep_Hinto::Fall() {
    // Set first, so that OnFrame and the contact handlers leave the falling body to physics.
    currentState = stateSheep::Dead;
    rigd->SetKinematic(false);
    rigd->FrozenPosition = {};
    rigd->FrozenRotation = {};
    // With the freezes lifted, the spin tumbles the body on its way down.
    rigd->AddTorque(Owner().Forward() * -20.f + Owner().Right() * static_cast<float>(Random().Int(10, 20)));
    TweenScale(Owner(), Vector3(0), kFallSeconds);
    // Until then the sheep stays in the manager's list, so the field doesn't end while the last
    // one is still falling.
    CallAfter("DieSafe", kFallSeconds, &BehaviourSheep_Hinto::DieSafe);
}

void BehaviourSheep_Hinto::DieSafe() {
    GameManager_Hinto::Instance()->AnimalsOutOfGame(*this, false);
}

// Swings the model to one side, then calls itself with the opposite angle: -7, 7, -7 and so on,
// without end. IDAnimation is renewed with each swing, so cancelling it stops the loop at any
// point.
void BehaviourSheep_Hinto::Rock(float angle, float delay) {
    if (!objSheep) return;
    const Vector3 euler = objSheep->LocalEuler();
    IDAnimation = TweenLocalEuler(objSheep, {angle, euler.y, euler.z}, kRockSeconds)
                      .Delay(delay)
                      .OnComplete(*this, [this, angle] { Rock(-angle, 0); });
}

// Sets a sheep off on its own, at the start, on waking, or when its last fence or its leader lets
// go. It can be called on a sheep that is already walking.
void BehaviourSheep_Hinto::StartWalking() {
    // A sheep without a speed would stand still and run out of time, so it gets at least 1.
    if (currentSpeed <= 0) currentSpeed = 1;
    currentState = stateSheep::Moving;
    // The old loop must end before a new one starts, or two would pull at the same model.
    CancelTween(IDAnimation);
    if (objSheep) {
        const Vector3 euler = objSheep->LocalEuler();
        objSheep->SetLocalEuler({0, euler.y, euler.z});
        // A random delay keeps the flock from rocking in step.
        Rock(-kRockAngle, Random().Float(0, kRockSeconds));
    }
    if (rigd) rigd->SetVelocity(Vector3(0));
    SetNewForward(directionInitial);
    if (masterFollow) {
        // Cleared before the loop, since followers start walking through this same method and may
        // release followers of their own.
        masterFollow = false;
        for (const auto& follower : sheepFollowing) {
            if (!follower || follower->currentState == stateSheep::Dead) continue;
            follower->currentState = stateSheep::Moving;
            follower->parentFollow = {};
            follower->StartWalking();
        }
        sheepFollowing.clear();
    }
    // The time to make progress starts afresh here, as does the furthest point.
    lastProgress = Time::SinceLoad();
    maxZProgression = Owner().Position().z;
}

void BehaviourSheep_Hinto::StopWalking() {
    CancelTween(IDAnimation);
    if (objSheep) {
        const Vector3 local = objSheep->LocalPosition();
        objSheep->SetLocalPosition({local.x, YPosSave, local.z});
    }
    if (rigd) {
        rigd->SetVelocity(Vector3(0));
        // Kinematic, so that the rest of the flock can't push a standing sheep.
        rigd->SetKinematic(true);
    }
}

// Turns by the signed angle from the present heading, so the short way is taken: from 350 to 10
// degrees the tween runs to 370, not back through 180.
void BehaviourSheep_Hinto::SetNewForward(Vector3 direction) {
    // A turn still running would fight the new one over the same axis.
    CancelTween(idForward);
    const float angle = SignedAngle(Owner().Forward(), direction, kUp);
    idForward = TweenEuler(Owner(), Axis::Y, Owner().Euler().y + angle, kTurnSeconds);
}

// A leader gives itself, a follower its leader, and a sheep on its own nothing. Groups therefore
// stay one level deep, with every newcomer tied to the head.
Ref<Object> BehaviourSheep_Hinto::hastoFollow() const {
    if (masterFollow) return Owner();
    return parentFollow;
}

// A sheep without an agent counts as arrived. Being near the target isn't enough: the agent must
// also have dropped its path or come to rest.
bool BehaviourSheep_Hinto::pathComplete() const {
    if (!navMesh) return true;
    return navMesh->RemainingDistance() <= navMesh->StoppingDistance &&
           (!navMesh->HasPath() || navMesh->Velocity() == Vector3(0));
}

void BehaviourSheep_Hinto::GoTo(Vector3 target, const Ref<BehaviourLevel_Hinto>& area) {
    currentState = stateSheep::Enclos;
    if (rigd) rigd->SetKinematic(true);
    if (navMesh) {
        // The template's agent is off, so it is switched on before it gets a target. The body is
        // kinematic by then and leaves the movement to it.
        navMesh->SetEnabled(true);
        navMesh->SetDestination(target);
    }
    enclos = area;
}

// Tries three cases in order: a sleeper is woken by a walker, a free sheep joins a group it
// touches, and a sheep that meets a fence becomes a leader. The first two return, so one contact
// has one effect.
void BehaviourSheep_Hinto::OnContactEnter(const Contact& contact) {
    if (currentState == stateSheep::Dead || currentState == stateSheep::NONE) return;
    Object& other = contact.Other;
    BehaviourSheep_Hinto* script = SheepOf(other);
    if (currentState == stateSheep::Sleeping && other.HasTag("Animal") && script &&
        (script->currentState == stateSheep::Moving || script->currentState == stateSheep::Follow)) {
        const Ref<GameManager_Hinto> gm = GameManager_Hinto::Instance();
        // Takes the flock's present speed, which may be higher than it was at the start of the
        // level.
        currentSpeed = gm->currentSpeedSheeps;
        gm->AddAnimalsMoving(*this);
        // The sleeper was a child of its field. Without a parent it walks on with the flock,
        // whatever becomes of that field.
        Owner().SetParent({});
        if (feedback) feedback->Show3DFeedBackScaling("+1", Owner().Position(), {0, 5, 0}, 1, kWakeYellow, 4);
        return;
    }
    if (other.HasTag("Animal") && script && script->hastoFollow() && currentState != stateSheep::Follow &&
        !masterFollow) {
        const Ref<Object> leader = script->hastoFollow();
        // A sheep must not become its own leader.
        if (leader.Get() == &Owner()) return;
        currentState = stateSheep::Follow;
        parentFollow = leader;
        // Registers with the head and not with the sheep it touched. If A leads B and C bumps into
        // B, C goes into A's list, so A's release reaches it.
        if (BehaviourSheep_Hinto* head = SheepOf(*leader)) head->sheepFollowing.emplace_back(*this);
        return;
    }
    if (!contact.OtherCollider.Owner().HasTag("Block")) return;
    masterFollow = true;
    // A follower that touches the fence itself leaves its old leader's list, so that leader no
    // longer decides when it walks on.
    if (currentState == stateSheep::Follow) {
        currentState = stateSheep::Moving;
        if (parentFollow)
            if (BehaviourSheep_Hinto* head = SheepOf(*parentFollow)) Remove(head->sheepFollowing, *this);
        parentFollow = {};
    }
    // Counts the fence pieces touched at once. Where two panels meet, the count goes 1, 2, 1, 0,
    // and the sheep stays on the fence until it reaches 0.
    ++counterCollider;
    // A fence may have been drawn in either direction, so the heading along it with growing z is
    // taken: (0.6, 0, -0.8) becomes (-0.6, 0, 0.8). With a z of exactly 0 the sheep keeps its
    // heading.
    const Vector3 f = contact.OtherCollider.Owner().Forward();
    if (f.z < 0)
        SetNewForward(-f);
    else if (f.z > 0)
        SetNewForward(f);
}

void BehaviourSheep_Hinto::OnContactExit(const Contact& contact) {
    if (currentState == stateSheep::Dead || currentState == stateSheep::NONE) return;
    if (!contact.OtherCollider.Owner().HasTag("Block")) return;
    // Off the last piece, the sheep turns back to its first direction and its followers are freed.
    if (--counterCollider <= 0) StartWalking();
}

// Sends the followers off on their own but, unlike StartWalking, leaves this sheep's own movement
// as it is.
void BehaviourSheep_Hinto::ReleaseFollowers() {
    masterFollow = false;
    for (const auto& follower : sheepFollowing) {
        if (!follower) continue;
        follower->parentFollow = {};
        if (follower->currentState != stateSheep::Dead) {
            follower->currentState = stateSheep::Moving;
            follower->StartWalking();
        }
    }
    sheepFollowing.clear();
}

// Cuts the ties in both directions, as leader and as follower, without destroying the sheep.
void BehaviourSheep_Hinto::Unlink() {
    if (masterFollow) ReleaseFollowers();
    if (parentFollow)
        if (BehaviourSheep_Hinto* head = SheepOf(*parentFollow)) Remove(head->sheepFollowing, *this);
    parentFollow = {};
    counterCollider = 0;
}

// Unties the sheep before it is destroyed, so that no follower waits on a leader that is gone. The
// manager's lists are the caller's business.
void BehaviourSheep_Hinto::Die() {
    currentState = stateSheep::Dead;
    if (masterFollow) {
        ReleaseFollowers();
    } else if (parentFollow) {
        if (BehaviourSheep_Hinto* head = SheepOf(*parentFollow)) Remove(head->sheepFollowing, *this);
        parentFollow = {};
    }
    Destroy(Owner());
}

// The flock

void GameManager_Hinto::OnFirstFrame() {
    // The scene wires these before the level builder is created, which needs them at once.
    if (!lvlManager) lvlManager = dynamic_cast<LevelManager_Hinto*>(LevelManager::Instance.Get());
    if (!controlManager) controlManager = ControlManager_Hinto::Instance();
    if (!UIControl) UIControl = UIController::Instance;
    if (!HUDM) HUDM = HUDManager_Hinto::Instance();
}

// Needs the level manager to have its fields ready. The next field is prepared as well, since
// arriving sheep are moved to its spawn area while others still walk; on the last field there is
// none.
void GameManager_Hinto::InitAnimals() {
    scriptSpawn = lvlManager->GetCurrentLevel();
    scriptSpawn->Init();
    scriptNextSpawn = lvlManager->GetNextLevel();
    if (scriptNextSpawn) scriptNextSpawn->Init();
    // TotalSheepsAtStart stays the same through the whole chain of fields, and every share and
    // percentage is measured against it.
    currentSpawnAnimals = TotalSheepsAtStart = BeginSpawnAnimals;
    SpawnAnimals();
}

void GameManager_Hinto::SpawnAnimals() {
    for (auto* list : {&AnimalsMoving, &AnimalsArrived}) {
        // Goes through a copy of the list, so the list itself may change while sheep die.
        for (const auto& sheep : std::vector(*list))
            if (sheep) sheep->Die();
        list->clear();
    }
    for (int i = 0; i < currentSpawnAnimals; ++i) {
        auto& sheep = Copy(*Animal_Template, scriptSpawn->GetPosSpawn(), kNoRotation);
        sheep.Owner().SetActive(true);
        AnimalsMoving.emplace_back(sheep);
    }
}

void GameManager_Hinto::ChooseSpeedSheeps() {
    // A whole percentage: 3 of 5 gives 60, and with a range of 2.25 to 3.2 a speed of 2.63. Woken
    // sheep can take it past 100: 6 of 5 gives 120 and 2.06, below the range.
    const int pct = currentSpawnAnimals * 100 / std::max(TotalSheepsAtStart, 1);
    currentSpeedSheeps = rangeSpeed.x + (rangeSpeed.y - rangeSpeed.x) * (1 - static_cast<float>(pct) / 100);
}

void GameManager_Hinto::StartGame() {
    HUDM->InitPourcent(pourcentFirstStar, pourcentSecondStar, pourcentThirdStar);
    ChooseSpeedSheeps();
    // The speed comes before the state, since StartWalking gives a sheep with no speed the value
    // 1.
    SetSpeedSheeps(currentSpeedSheeps);
    SetStateAnimalsMoving(stateSheep::Moving);
    UIControl->ShowPanel(UIPanelName::GAMEPLAY, true);
    UpdateBar();
    // Last, so that OnFrame begins to judge the flock once it is walking.
    gameOn = true;
}

void GameManager_Hinto::UpdateBar() {
    // Above 1 when woken sheep outnumber those lost: 6 walkers from a start of 5 give 1.2.
    HUDM->SetProgressStar(static_cast<float>(AnimalsMoving.size()) /
                          static_cast<float>(std::max(TotalSheepsAtStart, 1)));
}

void GameManager_Hinto::SpeedOff() {
    // ManageTime is a toggle, so it is called here just when the speed-up is on. Calling SpeedOff
    // twice does no harm.
    if (speed) ManageTime();
}

void GameManager_Hinto::OnFrame() {
    if (!gameOn || alreadyFinish) return;
    // Destroyed sheep leave empty references, which would otherwise keep the lists from counting
    // as empty.
    std::erase_if(AnimalsMoving, [](const auto& sheep) { return !sheep; });
    std::erase_if(AnimalsArrived, [](const auto& sheep) { return !sheep; });
    if (cantLoose) {
        // The last walker of the final field was lost after a sheep had been saved there: that is still a win.
        if (AnimalsMoving.empty() && AnimalsArrived.empty()) {
            alreadyFinish = true;
            LevelUp();
        }
        return;
    }
    if (AnimalsMoving.empty() && AnimalsArrived.empty()) {
        alreadyFinish = true;
        SpeedOff();
        GameOver();
    } else if (AnimalsMoving.empty()) {
        controlManager->canPlay = false;
        // Keeps this branch from running again until RestartValue clears it below.
        alreadyFinish = true;
        SpeedOff();
        // The level manager must move on before it is asked for the next field, or it would give
        // the one the flock is about to enter. Should there be none after it, scriptNextSpawn is
        // empty and marks the final field.
        lvlManager->ProgressInLevel();
        scriptSpawn = scriptNextSpawn;
        SwicthAnimalsArrivedToMoving();
        scriptNextSpawn = lvlManager->GetNextLevel();
        if (scriptNextSpawn) scriptNextSpawn->Init();
        RestartValue(true);
    }
}

// Switches between normal and fast. The factor is undone by its inverse, so multiplicatorSpeed
// must not be 0.
void GameManager_Hinto::ManageTime() {
    speed = !speed;
    const float factor = speed ? multiplicatorSpeed : 1 / multiplicatorSpeed;
    Time::SetScale(Time::Scale() * factor);
    // The physics step grows with the time scale, so fast play costs no more physics steps per
    // real second. With a factor of 2, a step of 0.02 becomes 0.04.
    Time::SetPhysicsStep(Time::PhysicsStep() * factor);
    HUDM->SetSpriteSpeed(speed);
}

void GameManager_Hinto::AnimalsOutOfGame(BehaviourSheep_Hinto& sheep, bool win) {
    if (!win) {
        killAnimals(sheep);
        return;
    }
    // A sheep that touches the pen again is no longer in this list, so it is counted once.
    if (!Contains(AnimalsMoving, sheep)) return;
    Remove(AnimalsMoving, sheep);
    // Set before the ties are cut, so that contacts during the move to the next field have no
    // effect.
    sheep.currentState = stateSheep::NONE;
    sheep.StopWalking();
    // An arrived sheep leaves its leader and followers, and its fences, so that nothing sets it walking again.
    sheep.Unlink();
    ++currentSave;
    if (scriptNextSpawn) {
        AnimalsArrived.emplace_back(sheep);
        TweenPosition(sheep.Owner(), scriptNextSpawn->GetPosSpawn(), 1);
        return;
    }
    // On the final field the saved sheep is removed and lives on as a number in currentSave, from
    // which the closing pen is filled.
    if (!lvlManager->canProgress()) {
        cantLoose = true;
        sheep.Die();
        // While others still walk, the level waits for them. The last one to be lost is handled in
        // OnFrame.
        if (AnimalsArrived.empty() && AnimalsMoving.empty()) LevelUp();
    }
}

void GameManager_Hinto::Forget(BehaviourSheep_Hinto& sheep) {
    Remove(AnimalsMoving, sheep);
    Remove(AnimalsArrived, sheep);
}

// TotalSheepsAtStart is left alone, so a woken sheep makes up for a lost one.
void GameManager_Hinto::AddAnimalsMoving(BehaviourSheep_Hinto& sheep) {
    AnimalsMoving.emplace_back(sheep);
    UpdateBar();
    sheep.StartWalking();
}

void GameManager_Hinto::killAnimals(BehaviourSheep_Hinto& sheep) {
    // Taken off the lists before the bar is drawn, so that the bar shows the loss at once.
    Forget(sheep);
    UpdateBar();
    sheep.Die();
}

void GameManager_Hinto::SetSpeedSheeps(float value) {
    for (const auto& sheep : AnimalsMoving)
        if (sheep) sheep->currentSpeed = value;
}

void GameManager_Hinto::SetStateAnimalsMoving(stateSheep state) {
    // Works on a copy, since starting a sheep can set off others and the list must not shift under
    // the loop.
    for (const auto& sheep : std::vector(AnimalsMoving)) {
        if (!sheep) continue;
        sheep->currentState = state;
        if (state == stateSheep::NONE || state == stateSheep::Sleeping)
            sheep->StopWalking();
        else if (state == stateSheep::Moving)
            sheep->StartWalking();
    }
}

// Moving is merely noted here: unlike the method for the whole flock, this one doesn't call
// StartWalking.
void GameManager_Hinto::SetStateAnimalMoving(BehaviourSheep_Hinto& sheep, stateSheep state) {
    sheep.currentState = state;
    if (state == stateSheep::NONE || state == stateSheep::Sleeping) sheep.StopWalking();
}

void GameManager_Hinto::SwicthAnimalsArrivedToMoving() {
    AnimalsMoving = AnimalsArrived;
    AnimalsArrived.clear();
}

void GameManager_Hinto::RestartValue(bool keepFlock) {
    // With the flock kept, the survivors set the count from which the next speed is chosen.
    // Without it, the full flock starts again.
    currentSpawnAnimals = keepFlock ? Count(AnimalsMoving) : BeginSpawnAnimals;
    SpeedOff();
    currentSave = 0;
    alreadyFinish = cantLoose = false;
    controlManager->RestartControl();
}

void GameManager_Hinto::GameOver() {
    gameOn = false;
    HUDM->InitValueGameOver();
    UIControl->ShowPanel(UIPanelName::GAME_OVER, true);
}

void GameManager_Hinto::LevelUp() {
    // 4 saved of 5 gives 80, rounded down where it doesn't divide. Read currentSave before
    // RestartValue clears it.
    HUDM->SetPourcentEnd(currentSave * 100 / std::max(TotalSheepsAtStart, 1));
    gameOn = false;
    HUDM->InitValueSuccess(LevelManager::Instance->CurrentLevelIndex);
    UIControl->ShowPanel(UIPanelName::LEVEL_SUCCESS, true);
    lvlManager->FinalEnclo();
}

// Makes one new sheep for each one saved, so it must run while currentSave still holds the count.
// Time goes back to normal first.
void GameManager_Hinto::spawnSheepsInMap(BehaviourLevel_Hinto& area) {
    SpeedOff();
    DestroySheepEnclos();
    for (int i = 0; i < currentSave; ++i) {
        Object& sheep = Copy(Animal_Template->Owner(), area.GetPosSpawn(), Owner().Rotation());
        sheep.SetActive(true);
        sheepsEnclo.emplace_back(sheep);
        // Two draws from the same area: one where the sheep appears, another where it walks first.
        sheep.Get<BehaviourSheep_Hinto>().GoTo(area.GetPosSpawn(), area);
    }
}

void GameManager_Hinto::DestroySheepEnclos() {
    for (const auto& sheep : sheepsEnclo)
        if (sheep) Destroy(sheep);
    sheepsEnclo.clear();
}

void GameManager_Hinto::RestartGame(bool levelUp) {
    if (levelUp) {
        DestroySheepEnclos();
        LevelManager::Instance->LevelUp();
        // Read after LevelUp, so the title shows the new level.
        const int level = LevelManager::Instance->CurrentLevelIndex;
        HUDM->SetLevelMenu(level, level == 1);
    }
    // The fields must be set up again before InitAnimals asks for the current one and spawns the
    // flock in it. RestartValue then clears the counts and flags of the last round.
    lvlManager->Restart(levelUp);
    InitAnimals();
    RestartValue(false);
    UIControl->ShowPanel(UIPanelName::TITLE_SCREEN, true);
}

}
