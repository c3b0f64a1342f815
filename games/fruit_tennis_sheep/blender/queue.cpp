#include "games/fruit_tennis_sheep/blender/queue.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"

namespace recess::blender {
namespace {

constexpr int kQueueLength = 3;

}

void GameManager_Grusk::OnFirstFrame() {
    controlM = ControllerManager_V2_Grusk::Instance;
    HudM = HUDManager_Grusk::Instance;
    UIControl = UIController::Instance;
    UIControl->ShowPanelInstantly(UIPanelName::TITLE_SCREEN, true);
    chronoPlay = false;
    lvlM = dynamic_cast<LvlManager_Grusk*>(LevelManager::Instance.Get());
    if (FillOnStart) CreateFruitStart();
}

void GameManager_Grusk::OnFrame() {
    if (!chronoPlay) return;
    currentTimer += Time::Delta();
    HudM->EditTimer(currentTimer / maxTimer);
    if (currentTimer < maxTimer) return;
    chronoPlay = false;
    UIControl->ShowPanel(UIPanelName::GAME_OVER, true);
}

Object& GameManager_Grusk::Queue(Object& templateObject, int place) {
    const Vector3 at = spawnFruit->Position() - Vector3(distanceObj * static_cast<float>(place), 0, 0);
    Object& queued = Copy(templateObject, at, kNoRotation);
    queued.SetActive(true);
    return queued;
}

void GameManager_Grusk::CreateFruitStart() {
    endMixer = lastFruitToPut = SpawnCouvercle = false;
    if (currentThrow) {
        Destroy(currentThrow->Owner());
        for (const auto& queued : nextObj)
            if (queued) Destroy(queued);
        nextObj.clear();
    }
    Object& front = Queue(*template_Fruit, 0);
    currentThrow = front.Find<Body>();
    if (!WithForce) InitBezier();
    front.Get<BehaviourFruit_Grusk>().firstFruit = true;
    for (int place = 1; place < kQueueLength; ++place) nextObj.emplace_back(Queue(*template_Fruit, place));
}

void GameManager_Grusk::InitBezier() {
    p0 = currentThrow->Owner().Position();
    p1 = p0 + Vector3(0, 2, 1);
    if (auto thrown = currentThrow->Owner().Find<BehaviourObj_Grusk>()) thrown->InitTravel(p0, p1, p2, p3);
}

void GameManager_Grusk::ThrowFruit(float directionY) {
    if (directionY == 0) return;
    // A second swipe before the row has moved up finds nothing at the front.
    if (!currentThrow) return;
    if (firstShoot) {
        StartGame();
        firstShoot = false;
    }
    Object& front = currentThrow->Owner();
    const Ref<BehaviourFruit_Grusk> thrown = front.Find<BehaviourFruit_Grusk>();
    if (directionY > 0) {
        if (thrown && thrown->isBombe) controlM->canDrag = false;
        if (lastFruitToPut) SpawnCouvercle = true;
    }
    if (WithForce) {
        if (directionY > 0) {
            direction = Unit(front.Up() * hauteurShoot + front.Forward() * directionZShoot);
            ShootPrivate(direction * (forceShootBase + forceWithRatio * Random().Float(0, 1)), Vector3(0));
        } else {
            direction = Unit(front.Forward() * -directionZShoot);
            ShootPrivate(direction * forceShootBase, Vector3(0));
        }
    } else {
        if (const auto travel = front.Find<BehaviourObj_Grusk>()) travel->Move();
        currentThrow = {};
    }
    OnThrown.Raise();
    if (endMixer && nextObj.empty()) controlM->canDrag = false;
    PassNextObj();
}

void GameManager_Grusk::StartGame() {
    UIControl->ShowPanelInstantly(UIPanelName::GAMEPLAY, true);
    chronoPlay = true;
}

void GameManager_Grusk::ShootPrivate(Vector3 impulse, Vector3 torque) {
    Object& front = currentThrow->Owner();
    CancelTweens(front);
    if (!controlM->needTouchObj)
        if (const auto travel = front.Find<BehaviourObj_Grusk>()) travel->ManagerCollider(true);
    front.SetParent({});
    currentThrow->SetKinematic(false);
    currentThrow->AddForce(impulse, ForceMode::Impulse);
    currentThrow->AddTorque(torque, ForceMode::Impulse);
    currentThrow = {};
}

void GameManager_Grusk::PassNextObj() {
    const float seconds = controlM->needTouchObj ? 0.3f : 0.1f;
    bool first = true;
    for (const auto& queued : nextObj) {
        if (!queued) continue;
        Tween move =
            TweenPosition(queued, queued->Position() + Vector3(distanceObj, 0, 0), seconds).Ease(Ease::InOutCirc);
        if (first && !controlM->needTouchObj) {
            move.OnComplete(*this, [this] {
                if (nextObj.empty() || !nextObj.front()) return;
                currentThrow = nextObj.front()->Find<Body>();
                nextObj.erase(nextObj.begin());
                if (currentThrow && !WithForce) InitBezier();
            });
        }
        first = false;
    }
    if (endMixer) return;
    if (SpawnCouvercle) {
        nextObj.emplace_back(Queue(*template_Top, 2));
        endMixer = true;
    } else {
        nextObj.emplace_back(Queue(*template_Fruit, 2));
    }
}

void GameManager_Grusk::VisualisationMovement(const Ref<Object>& /*front*/, float progress, float progressMax) {
    if (!currentThrow) return;
    if (const auto travel = currentThrow->Owner().Find<BehaviourObj_Grusk>())
        travel->setPosBezier(progress, progressMax);
}

void GameManager_Grusk::RestartValue() {
    // A bomb thrown up stops the swipes and may have blown the blender up; a new row gets both back.
    if (controlM) controlM->canDrag = true;
    if (lvlM) lvlM->CreateRecipe();
    chronoPlay = false;
    firstShoot = true;
    currentTimer = 0;
    HudM->EditTimer(0);
}

void GameManager_Grusk::Restart_Success() {
    LevelManager::Instance->LevelUp();
    Restart_Fail();
}

void GameManager_Grusk::Restart_Fail() {
    RestartValue();
    UIControl->ShowPanelInstantly(UIPanelName::TITLE_SCREEN, true);
    CreateFruitStart();
}

void FruitSwipeZone::OnDragEnd(const PointerEvent& event) {
    const Ref<ControllerManager_V2_Grusk> input = ControllerManager_V2_Grusk::Instance;
    if (input && !input->canDrag) return;
    const float swipe = event.Position.y - event.PressPosition.y;
    if (std::abs(swipe) < MinimumSwipe) return;
    GameManager_Grusk::Instance()->ThrowFruit(swipe > 0 ? 1.f : -1.f);
}

}
