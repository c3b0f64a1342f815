/*
 * Runs the ball from charge to shot to rest, and on to the win. OnFrame turns the held state into
 * StartCharge or JudgeRelease, then damps the ball on the ground or watches it in the air. During
 * a charge a tween writes `force` through SetGauge, until JudgeRelease or FullGaugeShot ends it
 * and counts the hit. Scripted flights run as the ThrowBall sequence, which shares its end points,
 * clock and `onMovement` with Fly. Contacts and triggers set `onGround`, `switchView` and
 * `closeToFlag`, which steer the following frames.
 */
#include "games/golf_slider/golf/golf_ball.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/golf_slider/golf/ball_common.h"
#include "games/golf_slider/golf/golf_course.h"
#include "games/golf_slider/golf/golf_session.h"

namespace recess::golf {
namespace {

constexpr float kStill = 0.02f;
// Distances to the flag: a perfect release flies straight to it under 500, a good one under 250,
// and 25 is the limit for the extra throw of a good release inside the end zone.
constexpr float kDirectRange = 500;
constexpr float kFarRange = 250;
constexpr float kCloseRange = 25;

void CopyAt(const Ref<Object>& effect, Vector3 position) {
    if (!effect) return;
    Object& copy = Copy(*effect, position, kNoRotation);
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    // It is removed after two seconds.
    copy.SetActive(true);
    for (const auto& particles : copy.FindAllInChildren<ParticleSystem>()) particles->Play();
    Destroy(copy, 2);
}

CameraController* Camera(const Ref<Object>& carrier) {
    return carrier ? carrier->Find<CameraController>().Get() : nullptr;
}

}

void PlayerGolfBall_V4::OnCreated() {
    Instance = this;
    body = Owner().Find<Body>();
    // With rotation frozen, contacts cannot twist the ball, so its forward axis stays the shot
    // direction that TurnBallTo gave it.
    body->FrozenRotation = kAllAxes;
}

void PlayerGolfBall_V4::OnFirstFrame() {
    SetEmission(speedParticles, false);
    SetEmission(fireParticles, false);
    initialPosition = Owner().Position();
    if (hitValue) hitValue->Text = std::to_string(countHit);
    if (powerGauge) {
        // The gauge ends above the reference maximum, at 105 for the default 100, so a charge can
        // overshoot the perfect band.
        powerGauge->SetRange(10, maxForceValue + 5);
        powerGauge->SetValue(10);
    }
}

float PlayerGolfBall_V4::DistanceToFlag() const {
    // Without a flag the infinite distance fails the range tests, which keeps the code behind them
    // from dereferencing `finishFlag`.
    return finishFlag ? Distance(Owner().Position(), finishFlag->Position()) : kInfinity;
}

void PlayerGolfBall_V4::SetGauge(float value) {
    force = value;
    if (powerGauge) powerGauge->SetValue(value);
}

void PlayerGolfBall_V4::OnFrame() {
    if (isDead && GameManager_Eskal::Instance && GameManager_Eskal::Instance->InGame()) {
        if (Input::ButtonHeld("Jump")) ReloadScene();
        return;
    }
    if (finishFlag && distanceFinish) distanceFinish->Text = std::to_string(static_cast<int>(DistanceToFlag())) + "m";

    // `releasePower` decides which of the two steps may run: true lets a charge start, false lets
    // it be judged. `onGround` is tested before CheckBallStop because that call can set it.
    if ((press || Input::ButtonPressed("Jump")) && onGround && CheckBallStop() && releasePower) StartCharge();
    if ((!press || Input::ButtonReleased("Jump")) && onGround && CheckBallStop() && !releasePower) JudgeRelease();

    if (onGround) {
        DampOnGround();
    } else {
        StepInAir();
    }
    // The turn grows with the speed and touches only the model, so the ball's own heading is not
    // changed.
    if (ballModel) ballModel->Turn(-body->Velocity());
}

void PlayerGolfBall_V4::StartCharge() {
    VibrationManager::VibrateLight();
    timerSecurity = 0;
    releasePower = false;
    // The limits come from the gauge because ChangePowerGaugeValue narrows them near the flag; the
    // fallbacks match the range set in OnFirstFrame.
    const float low = powerGauge ? powerGauge->Min() : 10;
    const float high = powerGauge ? powerGauge->Max() : maxForceValue + 5;
    force = low;
    startPosition = Owner().Position();
    // With linear easing and a gauge from 10 to 105, the perfect band of 90 to 100 lasts from
    // about 1.26 s to 1.42 s of the charge. Reaching the end without a release fires
    // FullGaugeShot.
    TweenValue(Owner(), low, high, 1.5f)
        .Ease(testPowerGauge)
        .OnUpdate(this, &PlayerGolfBall_V4::SetGauge)
        .OnComplete(this, &PlayerGolfBall_V4::FullGaugeShot);
}

void PlayerGolfBall_V4::DampOnGround() {
    const float dt = Time::Delta();
    // Counts the time on the ground. The ball rolls freely for half a second, is braked until two
    // seconds, and is then held at zero velocity.
    timerBallStop += dt;
    if (timerBallStop > 2) {
        body->SetVelocity(Vector3(0));
        const bool ready = onGround && CheckBallStop() && releasePower;
        if (ready && fireParticles && fireParticles->EmissionEnabled) {
            SetEmission(fireParticles, false);
            SetEmission(speedParticles, false);
        }
    } else if (timerBallStop > 0.5f) {
        // The brake tightens as the timer grows: at 1 s, with mass 2 and a 0.02 s frame, the share
        // is 0.04, so 96 % of the velocity is left after that frame.
        body->SetVelocity(Lerp(body->Velocity(), Vector3(0), timerBallStop * ballMass * dt));
    }
    if (timerBallStop <= 0.5f) return;
    // The close case must come first: FaceCloseFlag clears `switchView`, which skips the distant
    // turn and the gauge rewind below.
    if (closeToFlag && switchView) FaceCloseFlag();
    if (switchView) {
        FaceDistantFlag();
        // The rewind also writes `force`, through SetGauge. After a normal landing it starts at
        // about 0.5 s and lasts 0.5 s, so it ends about when CheckBallStop first allows a charge.
        TweenValue(Owner(), force, powerGauge ? powerGauge->Min() : 10, 0.5f)
            .Ease(Ease::OutBack)
            .OnUpdate(this, &PlayerGolfBall_V4::SetGauge);
    }
}

void PlayerGolfBall_V4::StepInAir() {
    timerBallStop = 0;
    if (!AllBelow(body->Velocity(), kStill)) return;
    // Rescues a ball that lies still without a ground contact. The time adds up from the last
    // StartCharge and is not cleared when the ball moves again. After more than a second the ball
    // counts as grounded, and a timer of 1 makes it ready on the next damped frame.
    timerSecurity += Time::Delta();
    if (timerSecurity > 1) {
        onGround = true;
        timerBallStop = 1;
    }
}

bool PlayerGolfBall_V4::CheckBallStop() {
    if (!AllBelow(body->Velocity(), kStill)) return false;
    onGround = true;
    return timerBallStop > 1;
}

void PlayerGolfBall_V4::Praise(const std::string& text) const {
    const auto& feedback = FeedbackManager::Instance;
    ShowPraise(text, 1.5f, feedback && feedback->RichFeedback ? feedback->RichFeedback->Owner().Parent() : nullptr);
}

void PlayerGolfBall_V4::Fly(Vector3 end, bool isPerfect, bool isDirect, bool resetClock) {
    startPosition = Owner().Position();
    endPosition = end;
    if (resetClock) timeStamp = 0;
    // Set here and not inside the sequence, because JudgeRelease reads it right after this call to
    // decide whether a physics shot is still needed.
    onMovement = true;
    Run(ThrowBall(isPerfect, isDirect));
}

void PlayerGolfBall_V4::JudgeRelease() {
    const float m = maxForceValue;
    // The branches below change `force`, so the bands are judged on this copy. For a maximum of
    // 100, perfect lies between 90 and 100 and good between about 66.7 and 90. The bounds are
    // exclusive: a value on one of them, or above 100, counts as a weak shot.
    const float f = force;
    releasePower = true;
    // Stops the gauge tween, which would otherwise go on writing `force` and end in FullGaugeShot.
    CancelTweens(Owner());

    if (m - m / 10 < f && f < m) {
        Praise("Perfect !");
        if (FeedbackManager::Instance) FeedbackManager::Instance->PlayExplosion(Owner().Position());
        CopyAt(perfectDirectParticles, Owner().Position());
        if (auto* camera = Camera(followingCamera)) camera->ScreenShake();
        SetEmission(fireParticles, true);
        timerBallStop = 0;
        VibrationManager::VibrateHeavy();
        if (DistanceToFlag() < kDirectRange) {
            Fly(finishFlag->Position(), true, true);
        } else {
            // Too far for a scripted flight: the physics shot below gets the bonus instead, so a
            // release at 95 leaves with 142.5.
            force *= 1.5f;
        }
    } else if (m - m / 3 < f && f < m - m / 10) {
        Praise("Good !");
        timerBallStop = 0;
        const float d = DistanceToFlag();
        if (d < kDirectRange) {
            // At 200 from the flag the throw goes to the flag itself; at 300 it aims 240 ahead
            // along the ball's heading.
            const bool direct = d < kFarRange;
            Fly(direct ? finishFlag->Position() : AheadBy(0.8f * d), false, direct);
        } else {
            force *= 1.2f;
        }
        VibrationManager::VibrateMedium();
        if (closeToFlag) {
            const bool direct = d < kCloseRange;
            Fly(direct ? finishFlag->Position() : AheadBy(0.8f * d), false, direct, false);
        }
    } else {
        // A weak release keeps a base strength and adds a tenth of the charge: 50 becomes 55, or
        // 15 inside the end zone.
        force = (closeToFlag ? 10 : 50) + 0.1f * f;
        VibrationManager::VibrateLight();
    }

    if (!onMovement) PhysicsShot();
    CountHit();
}

void PlayerGolfBall_V4::FullGaugeShot() {
    // The charge ran to its end, so `force` holds the gauge's maximum: 42 near the flag gives
    // 14.2, while elsewhere the shot is a fixed 70.
    force = closeToFlag ? 10 + 0.1f * force : 70;
    VibrationManager::VibrateLight();
    releasePower = true;
    PhysicsShot();
    CountHit();
    // Drops the held state, so a finger that is still down does not start the next charge once the
    // ball rests.
    press = false;
}

void PlayerGolfBall_V4::PhysicsShot() {
    Owner().Move(kUp * 0.1f);
    body->SetVelocity(Vector3(0));
    // The direction is not normalized: a force of 60 gives 60 forward and 30 up. Zeroing the
    // velocity first makes the shot independent of leftover motion.
    body->AddForce((Owner().Forward() + 0.5f * Owner().Up()) * force, ForceMode::VelocityChange);
}

void PlayerGolfBall_V4::CountHit() {
    SetEmission(speedParticles, true);
    ++countHit;
    if (hitValue) hitValue->Text = std::to_string(countHit);
}

Sequence PlayerGolfBall_V4::ThrowBall(bool isPerfect, bool isDirect) {
    co_await Seconds(0.08f);
    if (isPerfect) Time::SetScale(0.5f);
    // The loop below places the ball by hand, so gravity must not build up speed meanwhile.
    body->UseGravity = false;
    const float span = Distance(endPosition, startPosition);
    // A span of 100 takes 1.5 s; from 200 on the time stays at 2.5 s.
    timeToTravel = 0.5f + 0.01f * std::min(span, 200.f);
    // Kept as a copy because the end zone triggers can change `closeToFlag` during the flight, and
    // the arc and the final push must agree.
    const bool near = closeToFlag;
    const float lift = near ? 0.05f : 0.2f;

    bool floorMet = false;
    while (timeToTravel - timeStamp > 0 && !floorMet) {
        const float length = Distance(endPosition, startPosition);
        const float share = timeStamp / timeToTravel;
        // The sine is zero at both ends and one halfway, so a span of 100 peaks 20 above the
        // straight line, or 5 near the flag.
        Owner().SetPosition(Lerp(startPosition, endPosition, share) +
                            kUp * (length * lift * std::sin(Clamp01(share) * kPi)));
        if (ballModel) ballModel->Turn(Unit(endPosition - startPosition) * 5.f);
        timeStamp += Time::Delta();
        if (!isDirect) {
            // An indirect flight can run into terrain. The hit ends it early and becomes the new
            // start, so the distances used below are measured from there.
            if (const auto hit = Physics::CastRay({Owner().Position(), Owner().Forward()}, 1.5f, FloorLayer())) {
                Log::Info("RAYCAST FLOOR !");
                startPosition = hit->Point + kUp * (Owner().Scale().y / 2);
                Owner().SetPosition(startPosition);
                floorMet = true;
            }
        }
        co_await Seconds(0.001f);
    }

    const Ray down{Owner().Position(), -Owner().Up()};
    bool overKillZone = false;
    Vector3 killPoint{0};
    // Floor takes precedence: the kill zone is looked for only when no floor lies within 5 below
    // the ball.
    if (const auto floor = Physics::CastRay(down, 5, FloorLayer())) {
        Owner().SetPosition(floor->Point + kUp * Owner().Scale().y);
    } else if (Physics::CastRay(down, 5, EnemyLayer())) {
        Log::Info("RAYCAST KILLZONE !");
        // A point at 80 % of the way, raised by the force: 80 gives 80 * 0.2 * 0.588, about 9.4.
        // The push below leads away from it.
        killPoint = Lerp(startPosition, endPosition, 0.8f) + kUp * (force * 0.2f * std::sin(0.8f * kPi));
        overKillZone = true;
    }

    // Only an indirect flight gets gravity back here and a push to roll on; a direct one skips
    // this block.
    if (!isDirect) {
        body->UseGravity = true;
        const Vector3 at = Owner().Position();
        if (near) {
            Log::Info("proche du drapeau !");
            body->AddForce(Unit(Lerp(startPosition, endPosition, 0.1f) - at) * force, ForceMode::VelocityChange);
        } else if (overKillZone) {
            Log::Info("NON DIRECT !");
            body->AddForce(2.f * (at - killPoint), ForceMode::VelocityChange);
        } else {
            body->AddForce((Owner().Forward() - 0.5f * Owner().Up()) * Distance(endPosition, startPosition),
                           ForceMode::VelocityChange);
            Log::Info("non direct & loin du drapeau !");
        }
    }
    // Lets the next release choose a physics shot again; the time scale is reset for the slowed
    // perfect throw.
    onMovement = false;
    Time::SetScale(1);
}

void PlayerGolfBall_V4::TurnToFlag() {
    TurnBallTo(*body, finishFlag->Position());
}

void PlayerGolfBall_V4::FaceCloseFlag() {
    body->UseGravity = false;
    TurnToFlag();
    if (auto* camera = Camera(followingCamera)) camera->SetFinishCam(true);
    body->UseGravity = true;
    switchView = false;
    // Needs the flag, and comes after the turn and the camera switch; it sets the scale for the
    // next charge.
    ChangePowerGaugeValue();
}

void PlayerGolfBall_V4::FaceDistantFlag() {
    TurnToFlag();
    // The pivot is moved back only when the flag view is on, so ordinary landings leave it alone.
    if (auto* camera = Camera(followingCamera); camera && camera->isFinishCam) camera->SetFinishCam(false);
    switchView = false;
}

void PlayerGolfBall_V4::ChangePowerGaugeValue() {
    if (isDead) return;
    const Vector3 gap = finishFlag->Position() - Owner().Position();
    // Height is ignored, so the charge is measured against the ground distance. At 40 from the
    // flag the gauge runs from 0 to 42 and a perfect release lies between 36 and 40.
    maxForceValue = Length(Vector2(gap.x, gap.z));
    if (!powerGauge) return;
    powerGauge->SetRange(0, maxForceValue + maxForceValue / 20);
    powerGauge->SetValue(0);
}

void PlayerGolfBall_V4::UpdatePowerGaugeDisplay() {
    if (!powerGauge) return;
    if (perfectRange) {
        const Vector3 scale = perfectRange->LocalScale();
        // The mark's height is its share of the gauge: 5 on a range of 10 to 105 gives about
        // 0.053. The range must not be empty.
        perfectRange->SetLocalScale({scale.x, perfectCompensation / (powerGauge->Max() - powerGauge->Min()), scale.z});
    }
    if (middleRange) {
        const Vector3 scale = middleRange->LocalScale();
        middleRange->SetLocalScale({scale.x, 0.5f, scale.z});
        const Vector3 at = middleRange->LocalPosition();
        middleRange->SetLocalPosition({at.x, 300, at.z});
    }
}

void PlayerGolfBall_V4::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ground")) return;
    // Touching a further ground piece while already grounded neither repeats the landing effect
    // nor slows the ball again.
    if (!onGround) {
        CopyAt(landParticles, Owner().Position());
        body->SetVelocity(body->Velocity() * 0.8f);
    }
    // Asks DampOnGround for one turn to the flag. The position stored next is where a kill zone
    // puts the ball back.
    switchView = true;
    initialPosition = Owner().Position();
    onGround = true;
}

void PlayerGolfBall_V4::OnContactExit(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) onGround = false;
}

void PlayerGolfBall_V4::OnTriggerEnter(Collider& other) {
    const Object& zone = other.Owner();
    if (zone.HasTag("Finish")) {
        Victory();
        onGround = true;
    }
    if (zone.HasTag("EndLine")) closeToFlag = true;
    if (zone.HasTag("KillZone")) {
        Owner().SetPosition(initialPosition);
        // Stops the ball after the move, so it does not carry its fall on from the restored place.
        body->Halt();
    }
}

void PlayerGolfBall_V4::OnTriggerExit(Collider& other) {
    if (other.Owner().HasTag("EndLine")) closeToFlag = false;
}

void PlayerGolfBall_V4::Victory() {
    if (const Ref<Object> holder = finishFlag->Parent(); holder && !holder->Children().empty()) {
        const Ref<Object> stick = holder->Children().front();
        TweenLocalPosition(stick, Axis::Z, 0.5f, 0.1f).PingPong();
        TweenLocalPosition(stick, Axis::X, 0.5f, 0.1f).PingPong();
        // The end of the two-second rise cancels the stick's tweens, the two sideways shakes
        // included.
        TweenLocalPosition(stick, Axis::Y, 10, 2).Ease(Ease::InCubic).OnComplete(stick, [stick] {
            CancelTweens(stick);
        });
    }
    // The stick moves on every entry into the hole, but the win itself is handled once.
    if (isDead) return;

    VibrationManager::VibrateSuccess();
    SetEmission(fireParticles, false);
    SetEmission(speedParticles, false);
    SinkBall(*body, ballModel);
    isDead = true;

    if (const auto& feedback = FeedbackManager::Instance) {
        ShowVictory(0.15f, feedback->RichFeedback ? feedback->RichFeedback->Owner().Parent() : nullptr);
        feedback->PlayExplosion(Owner().Position());
    }
    CopyAt(perfectDirectParticles, finishFlag->Position());
    if (HudManager_Eskal::Instance) HudManager_Eskal::Instance->SetScore(countHit);
    // Leaves two seconds for the sinking and the effects before the session stops.
    CallAfter("DisplayVictoryScreen", 2, &PlayerGolfBall_V4::DisplayVictoryScreen);
}

void PlayerGolfBall_V4::DisplayVictoryScreen() {
    GameManager_Eskal::Instance->StopSession();
}

void ControlManager_Eskal::OnPress(const PointerEvent&) {
    gameStart = true;
    if (canPlay && PlayerGolfBall_V4::Instance) PlayerGolfBall_V4::Instance->Press();
}

void ControlManager_Eskal::OnRelease(const PointerEvent&) {
    // Not tied to `canPlay`, so a press is still let go when play is disabled while the finger is
    // down.
    if (PlayerGolfBall_V4::Instance) PlayerGolfBall_V4::Instance->Release();
}

}
