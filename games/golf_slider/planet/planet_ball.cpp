/*
 * Drives a golf ball that aims along its own forward direction and is pulled by a planet. OnFrame
 * is the hub: it reads the buttons, charges or releases a shot, damps the ball on the ground and
 * applies the pull. Shoot leaves its power in storedforce, which Bounce cuts at each landing, so a
 * shot dies out in ever smaller hops. The contact and trigger callbacks set onGround, flagIsBehind
 * and isDead, which steer the frames that follow.
 */
#include "games/golf_slider/planet/planet_ball.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "games/golf_slider/golf/ball_common.h"
#include "games/shared/planet.h"

namespace recess::golf {
namespace {

constexpr float kStill = 0.01f;

}

void PlayerGolfBall::OnFirstFrame() {
    Instance = this;
    body = Owner().Find<Body>();
    // Pull supplies the gravity instead, and the frozen axes keep contacts from spinning the ball,
    // whose rotation aims the shots.
    body->UseGravity = false;
    body->FrozenRotation = kAllAxes;
    finishFlag = FindByTag("Finish");
    SetEmission(speedParticles, false);
    SetEmission(windParticles, false);
}

// Besides the speed test it takes more than a second of unbroken ground time, since OnFrame zeroes
// the timer in the air; a brief touch between hops doesn't count.
bool PlayerGolfBall::CheckBallStop() const {
    return AllBelow(body->Velocity(), kStill) && timerBallStop > 1;
}

void PlayerGolfBall::Pull() const {
    if (!switchView && attractorPlanet) attractorPlanet->AttractCustomGravity(Owner(), attractiveMultiplicator);
}

void PlayerGolfBall::ShowCharge(int percent, Color tint) const {
    if (!forceGauge) return;
    forceGauge->Text = std::to_string(percent) + "%";
    forceGauge->Tint = tint;
}

void PlayerGolfBall::OnFrame() {
    // A holed ball takes no more input but is still pulled to the planet.
    if (isDead) {
        Pull();
        return;
    }
    if (Input::ButtonPressed("Fire1") && !switchView && Ready()) Run(ReturnPlayer());
    if (!switchView && flagIsBehind && Ready()) Run(ReturnPlayer());
    if (finishFlag && distanceFinish) {
        // Measured straight through the planet, not along its surface, and cut to whole metres:
        // 7.9 shows as 7m.
        distanceFinish->Text =
            std::to_string(static_cast<int>(Distance(Owner().Position(), finishFlag->Position()))) + "m";
    }
    if (Input::ButtonPressed("Jump") && Ready()) {
        releasePower = false;
        chargedForce = 1;
        // Charge enlarges the font step by step, so the size to go back to is kept here.
        if (forceGauge) storedTextSize = forceGauge->Style.Size;
    }
    if (Input::ButtonHeld("Jump") && onGround && CheckBallStop() && !releasePower) Charge();
    if (Input::ButtonReleased("Jump")) {
        if (!onGround) {
            timerBallStop = 0;
            attractiveMultiplicator += 0.1f * Time::Delta();
            Pull();
            return;
        }
        if (CheckBallStop() && !releasePower) Release();
    }
    if (onGround) {
        timerBallStop += Time::Delta();
        if (timerBallStop > 0.5f) SetEmission(speedParticles, false);
        attractiveMultiplicator = 1;
        // Damps the roll: with a ballMass of 2, a frame of 0.02 s takes away 4 % of the velocity.
        body->SetVelocity(Lerp(body->Velocity(), Vector3(0), ballMass * Time::Delta()));
    } else {
        timerBallStop = 0;
        attractiveMultiplicator += 0.1f * Time::Delta();
    }
    Pull();
}

void PlayerGolfBall::Charge() {
    // Grows by 5 % plus 0.1 a call: 1, 1.15, 1.31 and so on. With a force of 10, the 29th call
    // passes the limit.
    chargedForce += 0.1f + 0.05f * chargedForce;
    if (chargedForce <= force) {
        ShowCharge(static_cast<int>(chargedForce * 100 / force));
        if (forceGauge) forceGauge->Style.Size += 1;
        return;
    }
    // Held too long: a feeble shot goes off by itself.
    releasePower = true;
    body->SetVelocity(Vector3(0));
    Log::Info("CHARGED FORCE OVER 9000 !!");
    chargedForce = 1;
    if (forceGauge) {
        ShowCharge(1, Color(1, 0, 0, 1));
        forceGauge->Style.Size = storedTextSize;
        const Ref<Object> text = forceGauge->Owner();
        const Vector3 size = text->LocalScale();
        TweenScale(text, size * 0.8f, 0.6f).Ease(Ease::OutBack);
        TweenScale(text, size, 0.4f).Delay(1.6f).Ease(Ease::InBack).OnComplete(this, [this] {
            chargedForce = 0;
            ShowCharge(0);
        });
    }
    Shoot();
}

void PlayerGolfBall::Release() {
    releasePower = true;
    body->SetVelocity(Vector3(0));
    Log::Info("CHARGED FORCE: " + std::to_string(chargedForce));
    chargedForce = std::min(chargedForce, force);
    if (forceGauge) {
        forceGauge->Style.Size = storedTextSize;
        const Ref<Object> text = forceGauge->Owner();
        const Vector3 size = text->LocalScale();
        TweenScale(text, size * 2.f, 0.5f).Ease(Ease::OutBack);
        TweenScale(text, size, 0.5f).Delay(1.5f).Ease(Ease::InBack).OnComplete(this, [this] {
            chargedForce = 0;
            ShowCharge(0);
        });
    }
    Shoot();
}

void PlayerGolfBall::Shoot() {
    // At a force of 10, a charge of 5 gives 15, then 9 and 5.4 at the landings; an overcharged
    // shot gives just 11.
    storedforce = force + chargedForce;
    body->AddForce((Owner().Forward() + 0.5f * Owner().Up()) * storedforce, ForceMode::VelocityChange);
    SetEmission(speedParticles, true);
    SetEmission(windParticles, true);
}

// Clears the landing speed first, so that the hop depends on storedforce alone. Before the first
// shot that is 0, and a landing simply stops the ball.
void PlayerGolfBall::Bounce() {
    storedforce *= 0.6f;
    body->SetVelocity(Vector3(0));
    body->AddForce((Owner().Forward() + 0.5f * Owner().Up()) * storedforce, ForceMode::VelocityChange);
    onGround = true;
}

Sequence PlayerGolfBall::ReturnPlayer() {
    return TurnBallAround(*body, flagIsBehind, switchView);
}

void PlayerGolfBall::TurnPlayer() {
    TurnBallSlowly(*this, *body, flagIsBehind, switchView);
}

void PlayerGolfBall::CheckGroundCollision() {
    const Ray down{Owner().Position(), -Owner().Up()};
    if (!Physics::CastRay(down, 1.5f * Owner().Scale().x, FloorLayer())) {
        Log::Info(" RAYCAST JUMP !");
        onGround = false;
        return;
    }
    Log::Info("RAYCAST GROUND !");
    Log::Info("MAGN: " + std::to_string(storedforce * 0.6f));
    Bounce();
}

void PlayerGolfBall::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ground")) return;
    Log::Info("GROUND !");
    Bounce();
    SetEmission(windParticles, false);
}

void PlayerGolfBall::OnContactExit(const Contact& contact) {
    if (!contact.Other.HasTag("Ground")) return;
    Log::Info("JUMP !");
    onGround = false;
}

void PlayerGolfBall::OnTriggerEnter(Collider& other) {
    const Object& zone = other.Owner();
    if (zone.HasTag("Finish")) {
        Victory();
        onGround = true;
    }
    if (zone.HasTag("EndLine")) {
        // Makes OnFrame turn the ball round by itself once it has come to rest.
        flagIsBehind = true;
        Log::Info("FLAGS !!");
    }
}

void PlayerGolfBall::Victory() {
    SettleInHole(*body, ballModel, ballMass);
    isDead = true;
}

}
