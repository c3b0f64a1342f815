/*
 * Gives the balls their looks, paint, flame and contacts, and sets the obstacles moving. No ball
 * travels along its curve here: an opponent only raises and clears `_shouldStop`, which the race
 * manager reads before advancing it. Touching an obstacle is reported to that manager: for the
 * player's ball it loses the game, while an opponent is taken off the manager's list and
 * destroyed.
 */
#include "games/slicing_timing/curve_race/balls.h"

#include "engine/core/scene.h"
#include "games/slicing_timing/curve_race/race.h"

namespace recess::slicing_timing {
namespace {

constexpr float kLookAheadRadius = 0.5f;
constexpr float kFlameHigh = 100;
constexpr float kFlameSeconds = 0.5f;

}

bool IsObstacle(const Collider& collider) {
    return static_cast<bool>(collider.Owner().FindInParents<ObstacleBase>());
}

void PlayerScript_Nurla::OnCreated() {
    // The trails stay off until ReadyToStart, which the race manager calls after placing the ball;
    // otherwise the jump to the start would be drawn as a streak.
    if (!mode3D) {
        for (const Ref<TrailRenderer>& trail : trails) {
            if (trail) trail->SetEnabled(false);
        }
    }
    if (model2D) model2D->SetActive(!mode3D);
    if (fire) beginEmissionParticle = fire->Rate;
    lvlM = dynamic_cast<LevelManager_Nurla*>(LevelManager::Instance.Get());
}

void PlayerScript_Nurla::ReadyToStart() {
    if (mode3D) return;
    for (const Ref<TrailRenderer>& trail : trails) {
        if (trail) trail->SetEnabled(true);
    }
}

// The 3D look leaves its mark at the ball's own position, ignoring `pos`, and also has the level
// manager shorten its rope. The 2D look copies its mark to `pos`.
void PlayerScript_Nurla::SpawnPaint(Vector3 pos, Vector3 /*forward*/) {
    if (mode3D) {
        if (lvlM) lvlM->ProgressMap3D();
        if (cendreObj) Copy(*cendreObj, Owner().Position(), kNoRotation).SetActive(true);
        return;
    }
    if (particle) Copy(*particle, pos, kNoRotation).SetActive(true);
}

void PlayerScript_Nurla::EditFire(bool up) {
    CancelTween(idTweenFire);
    if (!fire) return;
    // Starting from the present rate lets a press or release in mid-change turn the flame round
    // without a jump.
    idTweenFire = TweenValue(Owner(), fire->Rate, up ? kFlameHigh : beginEmissionParticle, kFlameSeconds)
                      .OnUpdate(this, &PlayerScript_Nurla::ModifyFire);
}

void PlayerScript_Nurla::ModifyFire(float t) {
    if (fire) fire->Rate = t;
}

void PlayerScript_Nurla::ActivateFire() {
    PaintLook(fireMat);
    isOnFire = true;
}

void PlayerScript_Nurla::DeActivateFire() {
    PaintLook(normalMode);
    isOnFire = false;
}

void PlayerScript_Nurla::PaintLook(const MaterialPtr& material) const {
    if (!mode3D) return;
    if (model3D) {
        if (auto renderer = model3D->FindInChildren<MeshRenderer>()) renderer->SetMaterial(material);
    }
    if (paintBehind && !paintBehind->Children().empty()) {
        if (auto renderer = paintBehind->Children().front()->Find<MeshRenderer>()) renderer->SetMaterial(material);
    }
}

void PlayerScript_Nurla::EndDestroy() {
    if (exploseEnd) Copy(*exploseEnd, Owner().Position(), kNoRotation).SetActive(true);
    // Only the look in use is hidden; the ball's object stays, as the race manager still refers to
    // it.
    const Ref<Object>& look = mode3D ? model3D : model2D;
    if (look) look->SetActive(false);
}

void PlayerScript_Nurla::OnTriggerEnter(Collider& other) {
    Log::Info("TRIGGERED");
    if (IsObstacle(other) && GameManager_Nurla::instance) GameManager_Nurla::instance->LooseGame();
}

void OpponentBall::OnFrame() {
    const Ray ahead{Owner().Position(), Owner().Forward()};
    const auto hit = Physics::CastSphere(ahead, kLookAheadRadius, rayDist, obstacleLayer);
    if (!hit) return;
    _targetPos = hit->Target->Owner();
    _shouldStop = true;
    if (hit->Distance < _maxOffset) _shouldStop = true;
    // `m_Pausing` allows one pause at a time; without it every frame with an obstacle in view
    // would start another. If the obstacle is still ahead when the pause ends, the next sighting
    // stops the ball again and a new pause begins.
    if (!m_Pausing) Run(OnOpponentShouldStop());
}

Sequence OpponentBall::OnOpponentShouldStop() {
    m_Pausing = true;
    co_await Seconds(Random().Float(_minDelayAfterStop, _maxDelayAftersTOP));
    // A pause seen before the start must not send the ball off ahead of its first-roll delay.
    if (m_Released) _shouldStop = false;
    m_Pausing = false;
}

Sequence OpponentBall::OnOpponenetBallStarts() {
    // Though the race manager runs it, it ends with the ball if an obstacle takes the ball first.
    co_await Seconds(Random().Float(_minDelayAtStart, _maxDelayAtStart));
    m_Released = true;
    _shouldStop = false;
}

// Replaces the player ball's handler, so an opponent that hits an obstacle drops out without
// ending the game. It leaves the manager's list before it is destroyed.
void OpponentBall::OnTriggerEnter(Collider& other) {
    if (!IsObstacle(other)) return;
    if (GameManager_Nurla::instance) GameManager_Nurla::instance->OnOpponentDestroyed(*this);
    recess::Destroy(Owner());
}

Ref<Spline> Level::PlayerCurve() const {
    return _playerCurveObject ? _playerCurveObject->Find<Spline>() : Ref<Spline>();
}

void Obstacle_Nurla::OnFirstFrame() {
    if (model3D) {
        const float v = model3D->LocalPosition().x;
        // Swings between the starting local x and its mirror image: a part placed at 1.5 goes to
        // -1.5 and back, and one at 0 would stand still. The random delay puts obstacles out of
        // step with each other.
        TweenLocalPosition(*model3D, Axis::X, -v, timerScale).Ease(type).PingPong().Delay(Random().Float(0, 1));
    }
    curve = Owner().Find<SplineMeasure>();
    const auto spline = Owner().Find<Spline>();
    if (!curve || !spline || !line) return;
    const int n = spline->PointCount();
    line->SetPointCount(n);
    for (int i = 0; i < n; ++i)
        line->SetPoint(i, curve->PositionAtRatio(static_cast<float>(i) / static_cast<float>(n)));
}

void Obstacle_Nurla::Destroy() {
    if (model3D) model3D->SetActive(false);
    if (line) line->SetEnabled(false);
    if (!explosionEffect) return;
    // Moved up to the obstacle's parent, so that the burst no longer depends on the obstacle's own
    // object staying active.
    explosionEffect->Owner().SetParent(Owner().Parent());
    explosionEffect->Play();
}

void Ennemy_Nurla::OnFirstFrame() {
    if (!enemyObj || !startPos || !endPos) return;
    enemyObj->SetPosition(startPos->Position());
    TweenPosition(*enemyObj, endPos->Position(), 2).Ease(Ease::InOutBack).PingPong();
}

float LevelScript_Nurla::GetARandomdistance(float maxLength) const {
    if (listIntervallSpawn.empty()) return 0;
    const Vector2 range = listIntervallSpawn[Random().Int(0, Count(listIntervallSpawn))];
    // Kept at least 1 short of the curve's end: a draw of 7 from the range 3 to 8 on a curve of
    // length 6 gives 5. The inner max keeps the upper bound from falling below 0, since std::clamp
    // needs its bounds in order.
    return std::clamp(Random().Float(range.x, range.y), 0.f, std::max(maxLength - 1, 0.f));
}

void Tourniquet::OnFrame() {
    // Scaled by the frame time, so the speed does not depend on the frame rate: at 90 degrees a
    // second, a frame of 0.02 seconds turns it by 1.8 degrees.
    Owner().SetEuler(Owner().Euler() + kUp * Time::Delta() * _rotationSpeed);
}

}
