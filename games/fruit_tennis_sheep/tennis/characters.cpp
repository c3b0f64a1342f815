/*
 * Turns contacts with an object tagged "Ball" into shots for both characters: the ball is tweened
 * to a hold point, an aim is drawn at random from a range, and GameManager_T::ShootBall gets the
 * result. The player waits a moment after the hold to see which way it is being dragged, while the
 * opponent shoots as soon as the hold ends. Between contacts, the drags move the player, and
 * OnFrame slides the opponent after the ball while it is both playing and following. Both read the
 * court limits and the current ball from GameManager_T, which they fetch on their first frame.
 */
#include "games/fruit_tennis_sheep/tennis/characters.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "games/fruit_tennis_sheep/tennis/court.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"

namespace recess::tennis {
namespace {

constexpr float kHoldSeconds = 0.01f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kPixelsToUnits = 0.015f;
constexpr float kLongestStep = 1;
/// The opponent's step a frame at the start of a rally, and how much of it the planned length takes away.
constexpr float kFastestTracking = 0.4f;
constexpr float kTrackingLoss = 0.2f;

/// Turns a racket pivot's yaw there and back once, from a rest of no yaw.
Tween SwingRacket(Object& pivot, float yaw) {
    // A swing still running is cancelled before the yaw is zeroed; otherwise it would go on
    // writing its own angles over the new one.
    CancelTweens(pivot);
    const Vector3 rest = pivot.LocalEuler();
    pivot.SetLocalEuler({rest.x, 0, rest.z});
    return TweenLocalEuler(pivot, {rest.x, yaw, rest.z}, kSwingSeconds).Ease(Ease::InOutBack).PingPong(1);
}

/// Back by `distance` along z quickly, forward again slowly, with the trail showing meanwhile.
void KnockBack(Object& character, const Ref<TrailRenderer>& trail, float distance) {
    // The sign of `distance` picks the direction: the player passes -1 and the opponent 1. The
    // starting z is read before the first tween, because the slow return has to end there.
    if (trail) trail->SetEnabled(true);
    const float z = character.Position().z;
    TweenPosition(character, Axis::Z, z + distance, 0.2f).OnComplete(character, [&character, trail, z] {
        TweenPosition(character, Axis::Z, z, 1).OnComplete(character, [trail] {
            if (trail) trail->SetEnabled(false);
        });
    });
}

// The search includes inactive children, so a trail on a switched-off object is found too. It
// stays disabled until KnockBack shows it.
Ref<TrailRenderer> SwitchedOffTrail(Object& character) {
    Ref<TrailRenderer> trail = character.FindInChildren<TrailRenderer>(Search::IncludeInactive);
    if (trail) trail->SetEnabled(false);
    return trail;
}

Ref<BallBehaviour_T> BallScript(Object& ball) {
    return ball.Find<BallBehaviour_T>();
}

}

// The player

void Player_T::OnFirstFrame() {
    gm = GameManager_T::Instance();
    // The working ranges start as plain copies, so they hold usable values before OnFrame first
    // shifts them.
    newIntervalShootPlus = RangeAngleShootPlus;
    newIntervalShootMoins = RangeAngleShootMoins;
    listCollider = Owner().FindAll<Collider>();
    if (AuraGiga) {
        AuraGiga->Stop();
        AuraGiga->Owner().SetActive(false);
    }
    if (Body) TweenScale(Body, Axis::Y, Body->LocalScale().y - 0.05f, 0.4f).PingPong(0);
    trail = SwitchedOffTrail(Owner());
}

void Player_T::OnFrame() {
    // With PowerMaxGiga 2 and a charge of 50, g is 1, so a plus range of 2 to 4 becomes 3 to 5
    // before x is taken off. The minus range moves the other way, from -4 and -2 to -5 and -3.
    const float g = PowerMaxGiga / 100 * pourcentCharge;
    const float x = Owner().Position().x;
    if (RangeAngleShootPlus.y + g <= gm->sizeXMap.y)
        newIntervalShootPlus = {RangeAngleShootPlus.x + g - x, RangeAngleShootPlus.y + g - x};
    if (RangeAngleShootMoins.x - g >= gm->sizeXMap.x)
        newIntervalShootMoins = {RangeAngleShootMoins.x - g - x, RangeAngleShootMoins.y - g - x};
    UpdateRacketSide();
}

void Player_T::UpdateRacketSide() {
    // The side is frozen while canChangeSide is false, which lasts for a racket swing; changing it
    // then would overwrite the roll in mid-stroke.
    if (!gm->currentBall || !canChangeSide || !raquette) return;
    const float b = gm->currentBall->Owner().Position().x, x = Owner().Position().x;
    bool left = raquetteGauche;
    if (b > x && raquetteGauche)
        left = false;
    else if (b < x && !raquetteGauche)
        left = true;
    // Going on only when the side changes keeps the model's tween from being restarted on every
    // frame. A ball exactly level with the player changes nothing.
    if (left == raquetteGauche) return;
    raquetteGauche = left;
    raquette->SetLocalEuler({0, 0, left ? 45.f : -45.f});
    if (raquetModel) TweenLocalEuler(raquetModel, {0, left ? 16.f : -16.f, 0}, 0.1f);
}

void Player_T::Lean(float yaw, float seconds) {
    // Drag steps arrive faster than a lean finishes, so the previous one is dropped before it can
    // compete for the same yaw.
    CancelTween(idRotationPlayerMove);
    idRotationPlayerMove = TweenLocalEuler(model3D, {0, yaw, 0}, seconds);
}

void Player_T::MovePlayer(Vector2 d) {
    const float x = Owner().Position().x;
    if (d == Vector2(0)) {
        Lean(0, 0.3f);
        return;
    }
    // A limit blocks only the outward direction, so a player standing at the edge can still move
    // back in. A purely vertical drag has d.x at 0 and falls through to the return.
    if (d.x > 0 && x < gm->sizeXMap.y)
        Lean(20, 0.1f);
    else if (d.x < 0 && x > gm->sizeXMap.x)
        Lean(-20, 0.1f);
    else
        return;
    // At normal time scale a 40 pixel drag moves 0.6 units, while one of 100 pixels would give 1.5
    // and is cut to 1.
    const float step = Clamp(d.x * kPixelsToUnits * Time::Scale(), -kLongestStep, kLongestStep);
    Owner().Move({step, 0, 0});
}

void Player_T::Service() {
    // The serve goes across the court: from x below 0 it aims at the plus range, otherwise at the
    // minus range.
    const Vector2 range = Owner().Position().x < 0 ? newIntervalShootPlus : newIntervalShootMoins;
    gm->Service(Owner(), Random().Float(range.x, range.y));
    // With the colliders off for half a second, the ball just served cannot count as a return by
    // touching its own server.
    SetColliders(false);
    CallAfter("ActivateCollider", 0.5f, &Player_T::ActivateCollider);
}

void Player_T::SetColliders(bool on) {
    for (const auto& collider : listCollider)
        if (collider) collider->SetEnabled(on);
}

void Player_T::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ball")) return;
    // Switched off before the hold, so the same ball cannot start a second return while it is
    // being held. GetDirection schedules switching them on again.
    SetColliders(false);
    HoldBall(contact.Other, contact.Points[0].Position);
}

// The ball keeps the x where it was touched but takes height and depth from ShootPos, which must
// be set.
void Player_T::HoldBall(Object& ball, Vector3 point) {
    const Vector3 hold{point.x, ShootPos->Position().y, ShootPos->Position().z};
    // The lambda keeps its own reference to the ball, so it can tell whether the ball disappeared
    // during the hold.
    TweenPosition(ball, hold, kHoldSeconds).OnComplete(*this, [this, ball = Ref<Object>(ball), point] {
        if (!ball) return;
        // This is the reference for GetDirection, which compares it with the player's x 0.05
        // seconds later.
        xPosFirst = Owner().Position().x;
        script = BallScript(*ball);
        tmpXPosBall = point.x;
        // Stopping the ball keeps it from drifting away during that wait. The type is written
        // recess::Body because the member named Body hides it here.
        if (auto body = ball->Find<recess::Body>()) body->SetVelocity(Vector3(0));
        CallAfter("GetDirection", 0.05f, &Player_T::GetDirection);
    });
}

void Player_T::GetDirection() {
    const float x = Owner().Position().x;
    const int dir = x < xPosFirst ? -1 : (x > xPosFirst ? 1 : 0);
    ShootDir(dir, script, tmpXPosBall);
    CallAfter("ActivateCollider", 0.5f, &Player_T::ActivateCollider);
}

void Player_T::ShootDir(int dir, const Ref<BallBehaviour_T>& ball, float posXCollid) {
    if (!ball || !gm->currentBall) return;
    if (posHitParticule)
        FeedBackManager_T::Instance()->PlayParticlesColor(typeParticule::hit, posHitParticule->Position(), Vector3(0),
                                                          ball->colorTrail);
    // This stops the aura but leaves pourcentCharge as it is, so ShootBall below still receives
    // the charge.
    StopGigaCharing();
    const float x = Owner().Position().x;
    Vector2 range;
    // A player who has not moved aims at the opposite half: x above 0 picks the minus range, and 0
    // or below the plus range.
    if (dir == -1 || (dir == 0 && x > 0)) {
        ShootRight();
        range = newIntervalShootMoins;
    } else {
        ShootLeft();
        range = newIntervalShootPlus;
    }
    // The off-centre distance of the contact shifts the whole range. With the player at 1 and the
    // contact at 1.3, a range of 2 to 4 becomes 1.7 to 3.7.
    const float aim = Random().Float(x - posXCollid + range.x, x - posXCollid + range.y);
    gm->ShootBall(Owner(), aim, pourcentCharge);
}

void Player_T::Swing(float yaw, float lean) {
    canChangeSide = false;
    if (raquette) SwingRacket(*raquette, yaw).OnComplete(*this, [this] { canChangeSide = true; });
    if (model3D) TweenLocalEuler(model3D, {0, lean, 0}, kSwingSeconds).PingPong(1);
}

void Player_T::StopGigaFrappe() {
    KnockBack(Owner(), trail, -1);
}

void Player_T::Shoot(Ref<BallBehaviour_T> ball, bool services, float posXCollid) {
    // A serve is handled before the ball check, since it does not use the ball passed in.
    if (services) {
        Service();
        return;
    }
    if (!ball || !gm->currentBall) return;
    if (posHitParticule)
        FeedBackManager_T::Instance()->PlayParticlesColor(typeParticule::hit, posHitParticule->Position(), Vector3(0),
                                                          ball->colorTrail);
    const float x = Owner().Position().x;
    Vector2 range;
    // Unlike the drag-chosen return, this path swings toward the plus side with a positive yaw.
    if (useRaquetForShoot) {
        raquetteGauche ? ShootRight() : ShootLeft();
        range = raquetteGauche ? newIntervalShootPlus : newIntervalShootMoins;
    } else if (useColliderToShoot) {
        const bool plus = posXCollid < x;
        plus ? ShootRight() : ShootLeft();
        // Both ends move by the same amount: a contact 0.4 to the left of the player adds 0.4 to
        // each.
        range = (plus ? newIntervalShootPlus : newIntervalShootMoins) + Vector2(x - posXCollid);
    } else {
        range = Random().Chance(0.5f) ? newIntervalShootPlus : newIntervalShootMoins;
    }
    gm->ShootBall(Owner(), Random().Float(range.x, range.y), pourcentCharge);
}

void Player_T::StopGigaCharing() {
    CancelTween(IDCharging);
    if (AuraGiga) {
        AuraGiga->Stop();
        EditAura();
        AuraGiga->Owner().SetActive(false);
    }
    chargingGiga = false;
}

// Callers must have checked AuraGiga. The colour runs ahead of the charge: 40 percent gives a
// blend of 0.6 and a rate of 200, and full red is reached at about 67 percent.
void Player_T::EditAura() {
    AuraGiga->StartColor = Lerp(kTrailYellow, kChargeRed, std::min(pourcentCharge * 1.5f / 100, 1.f));
    AuraGiga->Rate = 100 + pourcentCharge / 100 * 250;
}

void Player_T::ChargingGIGA(float t) {
    // Stored even without an aura, because the ranges and the shots depend on it.
    pourcentCharge = t;
    if (!AuraGiga) return;
    if (!AuraGiga->IsPlaying()) {
        AuraGiga->Owner().SetActive(true);
        AuraGiga->Play();
    }
    EditAura();
}

// The opponent

void IA_T::OnFirstFrame() {
    gm = GameManager_T::Instance();
    // Must be set before SetIA, which takes the hat from it.
    mc = ManageCloths_T::Instance();
    SetIA();
    trail = SwitchedOffTrail(Owner());
}

void IA_T::SetIA() {
    if (!Head) return;
    // The old hat goes first, so repeated calls leave one hat at most, or a bare head when no new
    // one is found.
    DestroyChildren(*Head);
    const Ref<Object> hat = mc->GetRandomHat();
    if (!hat) return;
    Object& worn = Copy(*hat, Head->Position(), Head->Rotation(), Head);
    worn.SetLocalRotation(kNoRotation).SetActive(true);
}

// Playing alone does not move the opponent; FollowBall must also have been called.
void IA_T::StartPlaying(Object& ball) {
    currentState = stateIA::Playing;
    ballToFollow = ball;
}

void IA_T::StopPlaying() {
    followBall = false;
    currentState = stateIA::NONE;
}

void IA_T::FollowBall() {
    // A return to the middle still under way would pull against the tracking in OnFrame.
    CancelTween(idComeBack);
    followBall = true;
}

void IA_T::ComeBackCenter() {
    followBall = false;
    CancelTween(idComeBack);
    idComeBack = TweenLocalPosition(Owner(), Axis::X, 0, Random().Float(1, 2));
}

void IA_T::OnFrame() {
    if (currentState != stateIA::Playing || !followBall || !ballToFollow) return;
    const Vector3 ball = ballToFollow->Position(), own = Owner().Position();
    // Tracking reaches one unit past each side limit; for a ball further out the opponent stays
    // where it is.
    if (!(ball.x > gm->sizeXMap.x - 1 && ball.x < gm->sizeXMap.y + 1)) return;
    if (canRotateRaquette && raquetteModel) {
        if ((raquetteDroite && own.x < ball.x) || (!raquetteDroite && own.x > ball.x)) {
            raquetteDroite = !raquetteDroite;
            raquetteModel->SetLocalEuler({0, 0, raquetteDroite ? -45.f : 45.f});
        }
    }
    const Vector3 target{ball.x, own.y, own.z};
    if (target == own) return;
    // The step shrinks from 0.4 at a pourcentSuccess of 0 to 0.3 at 0.5 and 0.2 at 1, so a long
    // rally makes the opponent easier to pass.
    Owner().SetPosition(MoveTowards(own, target, kFastestTracking - kTrackingLoss * gm->pourcentSuccess));
}

void IA_T::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ball")) return;
    const Vector3 point = contact.Points[0].Position;
    const Vector3 hold{point.x, ShootPos ? ShootPos->Position().y : point.y, point.z};
    TweenPosition(contact.Other, hold, kHoldSeconds).OnComplete(*this, [this, ball = Ref<Object>(contact.Other)] {
        if (ball) Shoot(BallScript(*ball));
    });
}

void IA_T::Shoot(const Ref<BallBehaviour_T>& ball) {
    if (!ball || !gm->currentBall) return;
    if (posParticuleShoot)
        FeedBackManager_T::Instance()->PlayParticlesColor(typeParticule::hit, posParticuleShoot->Position(), Vector3(0),
                                                          ball->colorTrail);
    canRotateRaquette = false;
    if (raquetteModel) {
        SwingRacket(*raquetteModel, raquetteDroite ? 120.f : -120.f).OnComplete(*this, [this] {
            canRotateRaquette = true;
        });
    } else {
        // No swing will end to set the flag again, so it is restored here.
        canRotateRaquette = true;
    }
    const float x = Owner().Position().x;
    Vector2 range;
    if (masterLevel) {
        newIntervalShootPlus = RangeAngleShootPlus + Vector2(x);
        newIntervalShootMoins = RangeAngleShootMoins + Vector2(x);
        intervalZero = {x - 1, x + 1};
        // The upper bound is excluded, so the pick is 0, 1 or 2, and 0 means the middle range. For
        // an opponent at x 1 the default ranges are 3 to 5, -3 to -1, and 0 to 2.
        const int pick = Random().Int(0, 3);
        range = pick == 2 ? newIntervalShootPlus : (pick == 1 ? newIntervalShootMoins : intervalZero);
    } else {
        newIntervalShoot = RangeAngleShoot + Vector2(x);
        range = newIntervalShoot;
    }
    direction = Random().Float(range.x, range.y);
    gm->ShootBall(Owner(), direction);
}

void IA_T::StopGigaFrappe() {
    KnockBack(Owner(), trail, 1);
}

void IADetectionBall_T::OnTriggerEnter(Collider& other) {
    if (!scriptIA) return;
    // Equal depth counts as short of the pivot and sends the opponent back.
    if (Owner().Position().z < other.Owner().Position().z)
        scriptIA->FollowBall();
    else
        scriptIA->ComeBackCenter();
}

}
