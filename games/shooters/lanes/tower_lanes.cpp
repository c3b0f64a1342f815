/*
 * Plays the volley game: a drag aims, its release fires, and the ball's return over the end line
 * moves the towers one row closer. Input is locked from the release until the last ball is back,
 * so volley and advance take turns. A block that is hit tells its tower, which sinks by one floor
 * and goes when none is left. A block that reaches the end line makes the level manager clear the
 * field and build a new one. Towers hang on one parent object, and moving that parent moves them
 * all.
 */
#include "games/shooters/lanes/tower_lanes.h"

#include <cmath>

#include "engine/core/journal.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace recess::lanes {
namespace {

constexpr float kLineLift = 0.2f;
constexpr float kAdvanceSeconds = 0.5f;
constexpr float kResetGuard = 2;

// Mesh height times the block's own scale, or 1 where there is no mesh. Inactive children are
// searched too because the blocks measured are the templates.
float HeightOfBlock(const Object& block) {
    const auto renderer = block.FindInChildren<MeshRenderer>(Search::IncludeInactive);
    return renderer && renderer->Shape ? renderer->Shape->CalculateBounds().Size().y * block.LocalScale().y : 1;
}

}

void GameManager_Wendo::OnFirstFrame() {
    controlManager = ControllerManager_Wendo::Instance();
    lvlManager = Ref<LevelManager_Wendo>(dynamic_cast<LevelManager_Wendo*>(LevelManager::Instance.Get()));
    visualisationLine->SetEnabled(false);
    // The aim line looks through the end line at what lies beyond. Layers are made by their name, so the scene
    // always has this one.
    layerMaskVisualisationIgnore = ~LayerMask(Layer::Named("EndLine"));
}

// Takes a direction, not a place: it is added to the shooter's position to get the point to look
// at.
void GameManager_Wendo::TurnShooter(Vector3 target) {
    Shooter->LookAt(Shooter->Position() + target);
}

// Draws from just above the shooter to the first thing the ray meets. A ray that meets nothing
// leaves the line's end where it was.
void GameManager_Wendo::Visualisation() {
    if (!setActiveVisualisation) {
        visualisationLine->SetEnabled(true);
        setActiveVisualisation = true;
    }
    if (visualisationLine->Points.size() < 2) visualisationLine->Points.resize(2);
    visualisationLine->Points[0] = Shooter->Position() + kUp * kLineLift;
    const auto hit = Physics::CastRay({Shooter->Position(), Shooter->Forward()}, kInfinity,
                                      layerMaskVisualisationIgnore, Triggers::Ignore);
    if (hit) visualisationLine->Points[1] = hit->Point + kUp * kLineLift;
}

// Only starts the volley; OnFrame makes the balls.
void GameManager_Wendo::Shoot() {
    currentBall = 0;
    shoot = true;
    visualisationLine->SetEnabled(false);
    setActiveVisualisation = false;
}

void GameManager_Wendo::OnFrame() {
    if (!shoot) return;
    // With countBallMax at 1, this ends the volley in the frame after the shot.
    if (currentBall >= countBallMax) {
        shoot = false;
        return;
    }
    // lastShoot begins at -1, so with a gap of 0.5 the very first ball does not wait.
    if (Time::Now() - lastShoot <= timerBetweenBalls) return;
    Object& ball = Copy(*templateBall, Shooter->Position(), kNoRotation);
    ball.SetActive(true);
    tmpBallRigd = ball.Find<Body>();
    tmpBallRigd->AddForce(Shooter->Forward() * puissanceShoot, ForceMode::Impulse);
    ball.Get<BehaviourBall_Wendo>().gm = *this;
    lastShoot = Time::Now();
    currentBall += 1;
}

// currentBall goes up with each shot and down here. In a volley of one it goes from 1 to 0, which
// unlocks aiming and moves the field.
void GameManager_Wendo::BallEndLine() {
    currentBall -= 1;
    if (currentBall > 0) return;
    controlManager->canShootAndAim = true;
    lvlManager->ProgessInLevel();
}

void ControllerManager_Wendo::OnDragStart(const PointerEvent& event) {
    if (canShootAndAim) beginDragPosition = Vector3(event.Position, 0);
}

void ControllerManager_Wendo::OnDrag(const PointerEvent& event) {
    // Only a pointer below the start of the drag aims. This keeps the z of target above zero, so
    // the shooter faces up the field.
    if (!canShootAndAim || !(beginDragPosition.y > event.Position.y)) return;
    // Dragging from (500, 800) to (400, 600) gives (100, 0, 200): pulling back and left aims
    // forward and right, like a slingshot.
    target = {beginDragPosition.x - event.Position.x, 0, beginDragPosition.y - event.Position.y};
    const auto game = GameManager_Wendo::Instance();
    game->TurnShooter(target);
    game->Visualisation();
}

void ControllerManager_Wendo::OnDragEnd(const PointerEvent&) {
    if (!canShootAndAim) return;
    GameManager_Wendo::Instance()->Shoot();
    // Stays locked until BallEndLine has counted the volley back.
    canShootAndAim = false;
}

void LevelManager_Wendo::OnFirstFrame() {
    // Has to exist before CreateLevel, which moves it and hangs the towers on it.
    parent = NewObject("Parent Tower");
    CreateLevel();
}

void LevelManager_Wendo::CreateLevel() {
    // An advance still under way would pull the parent off zero again.
    CancelTween(idTween);
    parent->SetPosition(Vector3(0));
    for (int i = 0; i < startSpawnColonnTower; ++i) {
        for (int j = 0; j <= 2 * towerCountLane; ++j) {
            if (Random().Int(0, 2) > 0) PlaceTower({static_cast<float>(j), static_cast<float>(i)});
        }
    }
}

// With n = 2 and a spacing of 2.2, columns 0 to 4 get x -2.2, -4.4, 0, 2.2 and 4.4. Rows count
// toward the shooter: at a spacing of 2.6, row 2 stands at z -5.2.
void LevelManager_Wendo::PlaceTower(Vector2 posIndex) {
    const int n = towerCountLane, j = static_cast<int>(posIndex.x);
    float x = 0;
    if (j > n) x = static_cast<float>(j - n) * spaceBetweenTower.x;
    if (j < n) x = -static_cast<float>(j + 1) * spaceBetweenTower.x;
    Object& tower = Copy(*towerTemplate, {x, 0, -spaceBetweenTower.y * posIndex.y}, kNoRotation, parent);
    // Set before the copy is switched on, since its first frame uses it for the rise.
    tower.Get<BehaviourTower_Wendo>().speedBuild = speedTowerBuild;
    tower.SetActive(true);
}

// The first rows stand at z 0, -2.6 and -5.2. Two advances bring the front row to -10.4, where its
// blocks, 0.7 deep to each side, reach -11.1 and so touch the end line, whose near face is at
// -10.85.
void LevelManager_Wendo::ProgessInLevel() {
    // The new row rises once the field has made room for it, not on top of the row that is still there.
    idTween = TweenPosition(parent, parent->Position() - Vector3(0, 0, spaceBetweenTower.y), kAdvanceSeconds)
                  .OnComplete(*this, &LevelManager_Wendo::PlaceRow);
}

// Copies are placed by world position, so row 0 is z 0 however far the parent has moved.
void LevelManager_Wendo::PlaceRow() {
    for (int j = 0; j <= 2 * towerCountLane; ++j) {
        if (Random().Int(0, 2) > 0) PlaceTower({static_cast<float>(j), 0});
    }
}

// Several blocks can enter the end line together. The flag lets the first one rebuild the field
// and ignores the others until RestartValue clears it 2 seconds later.
void LevelManager_Wendo::EndLevel() {
    if (endLevelBool) return;
    endLevelBool = true;
    // Goes before CreateLevel, whose new towers hang on the same parent.
    DestroyChildren(*parent);
    CreateLevel();
    CallAfter("RestartValue", kResetGuard, &LevelManager_Wendo::RestartValue);
}

void BehaviourTower_Wendo::OnFirstFrame() {
    // Read before the tower is lowered, so it is the standing height from which TouchTower
    // measures.
    YStart = Owner().Position().y;
    m_Height1 = HeightOfBlock(*blockNo1);
    m_Height2 = HeightOfBlock(*blockNo2);
    currentNbEtage = Random().Int(static_cast<int>(nbEtage.x), static_cast<int>(nbEtage.y) + 1);
    Vector3 at = Owner().Position() + Vector3(0, m_Height1 / 2, 0);
    for (int k = 0; k < currentNbEtage; ++k) {
        // Neighbouring centres lie half of each block apart. Blocks of 0.8 and 0.6 give centres at
        // 0.4, 1.1, 1.8 and 2.5.
        if (k > 0) at += Vector3(0, m_Height1 / 2 + m_Height2 / 2, 0);
        Object& floor = Copy(k % 2 == 1 ? *blockNo2 : *blockNo1, at, kNoRotation, Owner());
        floor.SetActive(true);
        floor.Get<BehaviourBlockTower_Wendo>().scriptParent = *this;
        etages.emplace_back(floor);
    }
    // Lower half of the first block, the steps between centres, upper half of the last: three
    // floors give 0.4 + 1.4 + 0.4 = 2.2.
    const float total = m_Height1 / 2 + static_cast<float>(currentNbEtage - 1) * (m_Height1 / 2 + m_Height2 / 2) +
                        (currentNbEtage % 2 == 1 ? m_Height1 / 2 : m_Height2 / 2);
    const Vector3 place = Owner().LocalPosition();
    // Starts one full tower height down and rises in local space, so it ends in its slot even if
    // the parent moves meanwhile.
    Owner().SetLocalPosition(place - Vector3(0, total, 0));
    TweenLocalPosition(Owner(), place, speedBuild);
}

float BehaviourTower_Wendo::HeightOf(int floor) const {
    return floor % 2 == 1 ? m_Height2 : m_Height1;
}

// YToGo is a running total, so a hit during a sink still leads to the full depth. Floors of 0.8,
// 0.6 and 0.8 give depths of 0.8, 1.4 and 2.2, each bringing the next floor down to the ball's
// plane.
void BehaviourTower_Wendo::TouchTower() {
    YToGo += HeightOf(currentIndexEtage);
    const Vector3 at = Owner().Position();
    TweenPosition(Owner(), {at.x, YStart - YToGo, at.z}, speedDestruction);
    currentIndexEtage += 1;
    if (currentIndexEtage >= currentNbEtage) DestroyTower();
}

void BehaviourTower_Wendo::DestroyTower() {
    Destroy(Owner());
}

void BehaviourBlockTower_Wendo::OnContactEnter(const Contact&) {
    // One block lowers the tower once, however many contacts it gets.
    if (m_Touched) return;
    m_Touched = true;
    scriptParent->TouchTower();
    if (const auto collider = Owner().Find<Collider>()) collider->SetEnabled(false);
}

void BehaviourBall_Wendo::OnFirstFrame() {
    rigd = Owner().Find<Body>();
    yPos = Owner().Position().y;
}

// Bounces decide the direction; the speed is put back to kSpeed at each step, whatever the impulse
// was.
void BehaviourBall_Wendo::OnPhysicsStep() {
    rigd->SetVelocity(Unit(rigd->Velocity()) * kSpeed);
}

void BehaviourBall_Wendo::OnFrame() {
    Log::Error(ToText(Length(rigd->Velocity())));
}

// The first crossing is the ball leaving the shooter and just marks it as in play. The second is
// its return, which is reported before the ball is removed.
void BehaviourBall_Wendo::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("EndLine")) return;
    if (!inGame) {
        inGame = true;
        return;
    }
    gm->BallEndLine();
    Destroy(Owner());
}

void BehaviourEndLine_Wendo::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Tower")) lvlManager->EndLevel();
}

}
