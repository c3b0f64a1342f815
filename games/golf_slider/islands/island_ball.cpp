/*
 * Lays out a random chain of islands and carries a ball along it on computed arcs.
 * IslandController builds the chain and passes it to PlayerGolfBall_V3, which turns to the next
 * island and fits its gauge to the distance. OnFrame charges the force, Shot fixes the end point,
 * and ThrowBall moves the ball there with gravity off before giving it back to physics. Contacts
 * then advance `currentIsle` and refit the gauge. `onMovement` blocks input during a throw, and
 * `lastIsland` turns throws into flat putts at the flag.
 */
#include "games/golf_slider/islands/island_ball.h"

#include <array>

#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/feedback/feedback_manager.h"
#include "games/golf_slider/golf/ball_common.h"

namespace recess::golf {
namespace {

constexpr float kStill = 0.01f;
/// How high the handles of `MoveToPosition`'s glide stand over its ends.
constexpr float kArchHeight = 10;

/// The point at `t` of the cubic Bezier curve with these four control points; past 0 and 1 the curve runs on.
Vector3 CubicBezier(const std::array<Vector3, 4>& p, float t) {
    // `t` is deliberately not clamped, since the OutBack ease in MoveToPosition overshoots 1
    // before settling. Halfway the weights are 1/8, 3/8, 3/8 and 1/8, so handles 10 above level
    // ends lift the middle by 7.5.
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

/// Where the ball rests above an island's origin.
constexpr float kRestHeight = 11;

// Distance over the ground only; a difference in height between ball and target must not lengthen
// the shot.
float Flat(Vector3 from, Vector3 to) {
    return Length(Vector2(to.x - from.x, to.z - from.z));
}

}

void IslandController::OnFirstFrame() {
    // The chain has to be complete before it is handed over, because the ball receives its own
    // copy of the list.
    InitIsland();
    if (const auto player = FindByTag("Player")) {
        if (const auto ball = player->Find<PlayerGolfBall_V3>()) ball->SetIslands(allIslandsList);
    }
}

// Places the first island, `islandPerLevel` random ones and the final one, each 100 to 400 further
// along z than the one before. A count of 0 leaves just the first and the final island. The count
// must not be negative, as the loop ends only on equality.
void IslandController::InitIsland() {
    const auto place = [this](const Ref<Object>& original, Vector3 at) {
        Object& island = Copy(*original, at, kNoRotation, groundLevel);
        island.SetActive(true);
        allIslandsList.emplace_back(island);
    };
    place(firstIsland, Vector3(0));
    int added = 0;
    float x = 0;
    while (true) {
        // The sideways position is drawn before the exit test, so the last draw is the one the
        // final island uses.
        x = static_cast<float>(Random().Int(-200, 200));
        if (added == islandPerLevel) break;
        const float z = allIslandsList.back()->Position().z + static_cast<float>(Random().Int(100, 400));
        place(Random().Pick(islandTemplates), {x, 0, z});
        ++added;
    }
    place(finalIsland, {x, 0, allIslandsList.back()->Position().z + static_cast<float>(Random().Int(100, 400))});
}

void PlayerGolfBall_V3::OnCreated() {
    Instance = this;
    body = Owner().Find<Body>();
    body->FrozenRotation = kAllAxes;
}

void PlayerGolfBall_V3::OnFirstFrame() {
    finishFlag = FindByTag("Finish");
    SetEmission(speedParticles, false);
    initialPosition = Owner().Position();
    if (hitValue) hitValue->Text = std::to_string(countHit);
    if (powerGauge) powerGauge->SetValue(0);
}

void PlayerGolfBall_V3::SetIslands(std::vector<Ref<Object>> islands) {
    allIsland = std::move(islands);
    // Turning needs `body`, so OnCreated must have run before the islands arrive.
    FaceNextIsland();
    ChangePowerGaugeValue();
}

const Ref<Object>& PlayerGolfBall_V3::CurrentIsland() const {
    // The chain must not be empty here; the callers check that first.
    return allIsland[std::clamp(currentIsle, 0, LastIndex())];
}

void PlayerGolfBall_V3::SetGauge(float value) {
    force = value;
    if (powerGauge) powerGauge->SetValue(value);
}

// Fits the gauge to the next target. An island 250 away gives a range of 150 to 350, and one 60
// away gives 0 to 160 because the low end stops at zero. On the last island the flag is the
// target, and a distance of 40 gives 0 to 80. A finished ball keeps its gauge.
void PlayerGolfBall_V3::ChangePowerGaugeValue() {
    if (isDead || allIsland.empty()) return;
    float low = 0, high = 0;
    if (currentIsle + 1 < static_cast<int>(allIsland.size())) {
        requiredForce = Flat(Owner().Position(), allIsland[currentIsle + 1]->Position());
        high = requiredForce + 100;
        low = std::max(0.f, requiredForce - 100);
    } else {
        lastIsland = true;
        requiredForce = finishFlag ? Flat(Owner().Position(), finishFlag->Position()) : 0;
        high = 2 * requiredForce;
        // Makes OnFrame turn the ball to the flag once it has lain for half a second. It is set
        // again after each landing that remeasures the putt.
        switchView = true;
    }
    if (powerGauge) powerGauge->SetRange(low, high);
    SetGauge(low);
    // The marks are sized from the gauge's ends, so this has to follow SetRange.
    UpdatePowerGaugeDisplay();
    desiredForce = requiredForce;
}

void PlayerGolfBall_V3::UpdatePowerGaugeDisplay() {
    if (!powerGauge || allIsland.empty()) return;
    const float span = powerGauge->Max() - powerGauge->Min();
    // With no flag to aim at, the range is 0 to 0, and dividing by the span would fail.
    if (span <= 0) return;
    const auto scaleY = [](const Ref<Object>& marking, float y) {
        if (!marking) return;
        const Vector3 scale = marking->LocalScale();
        marking->SetLocalScale({scale.x, y, scale.z});
    };
    if (lastIsland) {
        scaleY(perfectRange, perfectCompensation / span);
        scaleY(middleRange, 0.5f);
        if (middleRange) middleRange->SetLocalPosition({middleRange->LocalPosition().x, 300, 0});
        return;
    }
    const Object& island = *CurrentIsland();
    // The marks show island sizes as shares of the gauge: a first child 20 wide on a span of 200
    // gives 0.1. An island without children shows no perfect mark.
    scaleY(perfectRange, island.Children().empty() ? 0 : island.Child(0).Scale().x / span);
    scaleY(middleRange, island.LocalScale().x / span);
}

bool PlayerGolfBall_V3::CheckBallStop() const {
    return AllBelow(body->Velocity(), kStill) && timerBallStop > 1;
}

void PlayerGolfBall_V3::OnFrame() {
    if (isDead) {
        // Once the ball is holed, holding Jump plays the scene again.
        if (Input::ButtonHeld("Jump")) ReloadScene();
        return;
    }
    if (finishFlag && distanceFinish) {
        distanceFinish->Text =
            std::to_string(static_cast<int>(Distance(Owner().Position(), finishFlag->Position()))) + "m";
    }
    if (!onMovement) {
        const auto ready = [this] { return onGround && CheckBallStop(); };
        if (Input::ButtonPressed("Jump") && ready() && releasePower) {
            releasePower = false;
            force = powerGauge ? powerGauge->Min() : 0;
            // ThrowBall starts its path here, so the point is taken while the ball lies still.
            startPosition = Owner().Position();
        }
        if (Input::ButtonPressed("Fire1") && ready() && releasePower) {
            startPosition = Owner().Position();
            SetGauge(desiredForce);
            body->SetVelocity(Vector3(0));
            PerfectTest();
            Shot();
        }
        if (Input::ButtonHeld("Jump") && ready() && !releasePower) {
            const float low = powerGauge ? powerGauge->Min() : 0;
            const float high = powerGauge ? powerGauge->Max() : 2 * requiredForce;
            // The whole range is swept in about a second: 150 to 350 moves at 200 a second.
            SetGauge(force + Time::Delta() * (high - low) * (isAscending ? 1.f : -1.f));
            if (force > high) isAscending = false;
            if (force < low) isAscending = true;
        }
        if (Input::ButtonReleased("Jump") && ready() && !releasePower) {
            releasePower = true;
            PerfectTest();
            // This lower bound matters only where the gauge reaches below a tenth of the needed
            // force, which means on putts and for islands nearer than about 111.
            force = std::max(force, 0.1f * requiredForce);
            Shot();
        }
    }
    if (!onGround) {
        timerBallStop = 0;
        return;
    }
    timerBallStop += Time::Delta();
    if (timerBallStop <= 0.5f) return;
    if (switchView) FaceFlag();
    // On the last island the turn to the flag replaces this one.
    if (newIsland && !lastIsland) FaceNextIsland();
}

void PlayerGolfBall_V3::PerfectTest() const {
    const float half = perfectCompensation / 2;
    // Both ends are excluded. With a compensation of 20 and 250 needed, forces strictly between
    // 240 and 260 count as perfect.
    if (!(requiredForce - half < force && force < requiredForce + half)) return;
    ShowPraise("Perfect !", 2, Owner());
    if (FeedbackManager::Instance) FeedbackManager::Instance->PlayExplosion(Owner().Position());
}

void PlayerGolfBall_V3::Shot() {
    // The 5 held back here is covered by the bounce at the end of ThrowBall: a force of 250 flies
    // 245, then bounces 5 more.
    endPosition = Owner().Position() + Owner().Forward() * (force - 5);
    SetGauge(force);
    timeStamp = 0;
    SetEmission(speedParticles, true);
    ++countHit;
    if (hitValue) hitValue->Text = std::to_string(countHit);
    // Set before the throw starts, so OnFrame takes no further shot until ThrowBall clears it.
    onMovement = true;
    Run(ThrowBall());
}

Sequence PlayerGolfBall_V3::ThrowBall() {
    // The loop sets the position itself, and gravity would pull against it.
    body->UseGravity = false;
    // A force of 250 travels for 3 seconds and rises to 50 at the halfway point.
    timeToTravel = 0.5f + 0.01f * force;
    // Copied because touching the last island can set `lastIsland` while this throw is still
    // running.
    const bool putt = lastIsland;
    while (timeToTravel - timeStamp > 0) {
        const float share = timeStamp / timeToTravel;
        const float rise = putt ? 0 : force * 0.2f * std::sin(Clamp01(share) * kPi);
        Owner().SetPosition(Lerp(startPosition, endPosition, share) + kUp * rise);
        timeStamp += Time::Delta();
        co_await Seconds(0.001f);
    }

    const float half = Owner().Scale().y / 2;
    // The cast decides how the throw goes on. Floor within 5 sets the ball on it, half its height
    // above the hit; a kill zone within 10 lets it fall; with neither, the bounce starts from the
    // air.
    const Ray down{Owner().Position(), -Owner().Up()};
    bool overKillZone = false;
    Vector3 killPoint{0};
    if (const auto floor = Physics::CastRay(down, 5, FloorLayer())) {
        startPosition = floor->Point + kUp * half;
        Owner().SetPosition(startPosition);
    } else if (Physics::CastRay(down, 10, EnemyLayer())) {
        Log::Info("RAYCAST KILLZONE !");
        // A point four fifths along the arc, so that the line from it to the ball gives the
        // direction of fall. For a force of 100 it lies about 19 behind the ball and 12 above, and
        // the doubled push is about 38 forward and 24 down.
        killPoint = Lerp(startPosition, endPosition, 0.8f) + kUp * (force * 0.2f * std::sin(0.8f * kPi));
        overKillZone = true;
    } else {
        startPosition = Owner().Position();
    }

    if (overKillZone || putt) {
        float push = 2;
        if (putt) {
            Log::Info("petit putt !");
            killPoint = Lerp(startPosition, endPosition, 0.8f);
            push = 1;
        }
        // From here physics carries the ball, and the small bounce is skipped.
        body->UseGravity = true;
        body->AddForce(push * (Owner().Position() - killPoint), ForceMode::VelocityChange);
        onMovement = false;
        co_return;
    }

    // A short hop, half a second long, 5 forward and 2 high.
    timeToTravel = 0.5f;
    endPosition = startPosition + Owner().Forward() * 5.f;
    timeStamp = 0;
    while (timeToTravel - timeStamp > 0) {
        const float share = timeStamp / timeToTravel;
        Owner().SetPosition(Lerp(startPosition, endPosition, share) + kUp * (2 * std::sin(Clamp01(share) * kPi)));
        timeStamp += Time::Delta();
        co_await Seconds(0.001f);
    }
    if (const auto floor = Physics::CastRay({Owner().Position(), -Owner().Up()}, 5, FloorLayer())) {
        Owner().SetPosition(floor->Point + kUp * half);
    }
    body->UseGravity = true;
    // Speed gathered during the moves would send the ball sliding off its landing point and hold
    // up CheckBallStop.
    body->SetVelocity(Vector3(0));
    onMovement = false;
}

// Type 1 starts a single tween over an arch, and gravity returns when it completes. Any other type
// moves the ball one step per call, so it has to be called each frame until `onMovement` is false.
// A `timeStamp` of 0 marks the first call.
void PlayerGolfBall_V3::MoveToPosition(int type) {
    if (timeStamp == 0) {
        body->UseGravity = false;
        timeToTravel = 0.5f + 0.01f * force;
        accelerator = timeToTravel / 2;
    }
    if (type == 1) {
        const std::array arch{startPosition, startPosition + kUp * kArchHeight, endPosition + kUp * kArchHeight,
                              endPosition};
        TweenValue(Owner(), 0, 1, timeToTravel)
            .Ease(Ease::OutBack)
            .OnUpdate(this, [this, arch](float t) { Owner().SetPosition(CubicBezier(arch, t)); })
            .OnComplete(this, [this] { body->UseGravity = true; });
        onMovement = false;
        return;
    }
    if (timeToTravel - timeStamp > 0) {
        const float share = timeStamp / timeToTravel;
        const float rise = lastIsland ? 0 : force * 0.2f * std::sin(Clamp01(share) * kPi);
        Owner().SetPosition(Lerp(startPosition, endPosition, share) + kUp * rise);
        // The step runs faster than real time at first: a force of 250 gives a factor of 1.5,
        // which drops by 1 per second until it reaches 1.
        timeStamp += Time::Delta() * accelerator;
        accelerator = std::max(1.f, accelerator - Time::Delta());
        return;
    }
    body->UseGravity = true;
    onMovement = false;
}

void PlayerGolfBall_V3::TurnTo(Vector3 point) {
    TurnBallTo(*body, point);
}

void PlayerGolfBall_V3::FaceFlag() {
    if (finishFlag) TurnTo(finishFlag->Position());
    if (finishCamera) finishCamera->SetActive(true);
    if (followingCamera) followingCamera->SetActive(false);
    // Cleared so that the turn and the change of camera happen once per request.
    switchView = false;
}

void PlayerGolfBall_V3::FaceNextIsland() {
    const int next = std::min(currentIsle + 1, LastIndex());
    // The last index caps the target, and an empty chain gives no turn.
    if (next >= 0) TurnTo(allIsland[next]->Position());
    newIsland = false;
}

void PlayerGolfBall_V3::OnContactEnter(const Contact& contact) {
    if (!contact.Other.HasTag("Ground")) return;
    onGround = true;
    // Only a landing on top counts. Touching an island's side sets `onGround` but moves neither
    // the chain nor the gauge.
    if (allIsland.empty() || Distance(contact.Points.front().Normal, kUp) > 1e-3f) return;
    if (&contact.Other != CurrentIsland().Get()) {
        // Any island but the current one counts as the next. Past the end of the chain a landing counts as one on
        // the last island.
        if (currentIsle < LastIndex()) {
            // The index advances first because the gauge measures to the island after it, and the
            // return point is taken from the island just reached.
            ++currentIsle;
            ChangePowerGaugeValue();
            newIsland = true;
            initialPosition = CurrentIsland()->Position() + kUp * kRestHeight;
        } else {
            Log::Info("LAST ISLAND !!");
            initialPosition = Owner().Position();
            ChangePowerGaugeValue();
        }
    } else if (lastIsland) {
        // A putt that stops short is played on from where it lies, with the gauge fitted to the
        // distance left.
        initialPosition = Owner().Position();
        ChangePowerGaugeValue();
    }
}

void PlayerGolfBall_V3::OnContactExit(const Contact& contact) {
    if (contact.Other.HasTag("Ground")) onGround = false;
}

void PlayerGolfBall_V3::OnTriggerEnter(Collider& other) {
    const Object& zone = other.Owner();
    if (zone.HasTag("Finish")) {
        Victory();
        onGround = true;
    }
    if (zone.HasTag("KillZone")) {
        // Falling off leads back to the last return point. `currentIsle` is unchanged, so the same
        // hop is tried again.
        Owner().SetPosition(initialPosition);
        body->Halt();
    }
}

void PlayerGolfBall_V3::Victory() {
    // Entering the hole's trigger again must not repeat the celebration.
    if (isDead) return;
    SinkBall(*body, ballModel);
    isDead = true;
    ShowVictory(2, Owner());
    if (FeedbackManager::Instance) FeedbackManager::Instance->PlayExplosion(Owner().Position());
}

}
