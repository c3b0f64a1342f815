/*
 * Shoots a ball from island to island with single velocity kicks and leaves the flight to physics.
 * OnFrame turns input into a force and Shot applies it. Ground contacts keep `onGround` current
 * and advance `currentIsle`, which selects the next force and the return point. `timerBallStop`
 * measures the time on the ground: past half a second the ball is put on its return point, and
 * past a full second it may be shot again.
 */
#include "games/golf_slider/islands/hop_ball.h"

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "games/golf_slider/golf/ball_common.h"

namespace recess::golf {
namespace {

constexpr float kStill = 0.01f;
// How far above an island's origin the ball is put back.
constexpr float kRestHeight = 11;

}

void PlayerGolfBall_V2::OnCreated() {
    Instance = this;
    body = Owner().Find<Body>();
    // Shots go along the ball's own forward axis, so a spin picked up on landing would spoil the
    // aim.
    body->FrozenRotation = kAllAxes;
}

void PlayerGolfBall_V2::OnFirstFrame() {
    // A fallback for gaps the table does not know: the default force of 120 gives 60.
    requiredForce = 0.5f * force;
    finishFlag = FindByTag("Finish");
    SetEmission(speedParticles, false);
    initialPosition = Owner().Position();
    ChangePowerGaugeValue();
}

void PlayerGolfBall_V2::SetGauge(float value) {
    force = value;
    if (powerGauge) powerGauge->SetValue(value);
}

// A gap of 200 finds 86 and sets the gauge to run from 0 to 172. With no match, or on the last
// island, the earlier force and range stay.
void PlayerGolfBall_V2::ChangePowerGaugeValue() {
    if (currentIsle + 1 < static_cast<int>(allIsland.size())) {
        const float gap = Distance(allIsland[currentIsle]->Position(), allIsland[currentIsle + 1]->Position());
        // Only the gaps of the table count, to the last digit.
        for (const HopForce& hop : kHopForces) {
            if (gap != hop.Gap) continue;
            requiredForce = hop.RequiredForce;
            if (powerGauge) powerGauge->SetRange(0, 2 * requiredForce);
        }
    }
    desiredForce = requiredForce;
}

bool PlayerGolfBall_V2::CheckBallStop() const {
    return AllBelow(body->Velocity(), kStill) && timerBallStop > 1;
}

void PlayerGolfBall_V2::OnFrame() {
    if (isDead) return;
    if (finishFlag && distanceFinish) {
        distanceFinish->Text =
            std::to_string(static_cast<int>(Distance(Owner().Position(), finishFlag->Position()))) + "m";
    }
    const auto ready = [this] { return onGround && CheckBallStop(); };
    // `releasePower` is false while a charge is running, which keeps Fire1 from shooting in the
    // middle of one.
    if (Input::ButtonPressed("Jump") && ready() && releasePower) {
        releasePower = false;
        force = 1;
    }
    if (Input::ButtonPressed("Fire1") && ready() && releasePower) {
        SetGauge(desiredForce);
        body->SetVelocity(Vector3(0));
        Shot();
    }
    if (Input::ButtonHeld("Jump") && ready() && !releasePower) {
        // The swing covers 2 * requiredForce each second, so one sweep takes about a second
        // whatever the gap. The force may step slightly past an end before the direction turns.
        SetGauge(force + Time::Delta() * 2 * requiredForce * (isAscending ? 1.f : -1.f));
        if (force > 2 * requiredForce) isAscending = false;
        if (force < 1) isAscending = true;
    }
    if (Input::ButtonReleased("Jump")) {
        if (!onGround) {
            timerBallStop = 0;
            return;
        }
        if (CheckBallStop() && !releasePower) {
            releasePower = true;
            Log::Info("CHARGED FORCE: " + std::to_string(force));
            if (force == requiredForce) Log::Info("PERFECT !!");
            // A very early release still gives a tenth of the needed force, 8.6 where 86 is
            // needed.
            force = std::max(force, 0.1f * requiredForce);
            body->SetVelocity(Vector3(0));
            Shot();
        }
    }
    if (!onGround) {
        timerBallStop = 0;
        return;
    }
    timerBallStop += Time::Delta();
    // The particles' emission doubles as the mark of a shot not yet settled: Shot turns it on and
    // this turns it off, so the ball is put back once per shot.
    if (timerBallStop > 0.5f && speedParticles && speedParticles->EmissionEnabled) {
        Owner().SetPosition(initialPosition);
        body->Halt();
        SetEmission(speedParticles, false);
    }
}

void PlayerGolfBall_V2::Shot() {
    // A force of 60 gives 60 forward and 30 up. As a velocity change it does not depend on mass,
    // and the callers zero the velocity first so that nothing is added to it.
    body->AddForce((Owner().Forward() + 0.5f * Owner().Up()) * force, ForceMode::VelocityChange);
    SetEmission(speedParticles, true);
    ++countHit;
    if (hitValue) hitValue->Text = std::to_string(countHit);
    // The ball has lain over a second; left running, the timer would put it back before it has flown.
    timerBallStop = 0;
}

void PlayerGolfBall_V2::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ground")) return;
    // Each new ground contact takes away half the speed, which shortens the roll after a landing.
    body->SetVelocity(body->Velocity() * 0.5f);
    const int last = static_cast<int>(allIsland.size()) - 1;
    const int current = std::clamp(currentIsle, 0, std::max(last, 0));
    if (!allIsland.empty() && &contact.Other != allIsland[current].Get()) {
        // Past the end of the row a landing counts as one on the last island.
        if (currentIsle < last) {
            ++currentIsle;
            ChangePowerGaugeValue();
            // The return point moves only when another island is reached, so a miss leads back to
            // the last one. The index must advance first, as both calls read it.
            initialPosition = allIsland[currentIsle]->Position() + kUp * kRestHeight;
        } else {
            initialPosition = Owner().Position();
        }
    }
    onGround = true;
}

void PlayerGolfBall_V2::OnContactExit(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) onGround = false;
}

void PlayerGolfBall_V2::OnTriggerEnter(Collider& other) {
    const Object& zone = other.Owner();
    if (zone.HasTag("Finish")) {
        Victory();
        onGround = true;
    }
    if (zone.HasTag("EndLine")) {
        flagIsBehind = true;
        Log::Info("FLAGS !!");
    }
    if (zone.HasTag("KillZone")) {
        Owner().SetPosition(initialPosition);
        body->Halt();
    }
}

void PlayerGolfBall_V2::Victory() {
    // `isDead` stops OnFrame, so after this no input, distance text or return to the landing point
    // is handled.
    SettleInHole(*body, ballModel, ballMass);
    isDead = true;
}

Sequence PlayerGolfBall_V2::ReturnPlayer() {
    return TurnBallAround(*body, flagIsBehind, switchView);
}

void PlayerGolfBall_V2::TurnPlayer() {
    TurnBallSlowly(*this, *body, flagIsBehind, switchView);
}

}
