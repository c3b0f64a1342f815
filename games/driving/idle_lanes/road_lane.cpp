#include "games/driving/idle_lanes/road_lane.h"

#include <fmt/format.h>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"

namespace recess::driving {
namespace {

constexpr float kCashTextSeconds = 0.5f;
constexpr int kMostCarsPerSecond = 10;

/// "1" for 1 and "2.5" for 2.5.
std::string DefaultNumber(float value) {
    return fmt::format("{}", value);
}

}

void Imrek_RoadLane::OnFirstFrame() {
    IdleUpgradable::OnFirstFrame();
    if (!Unlocked()) return;
    Log::Info("unlocked");
    // A stored level may be anything; past this many cars a second they would only pile on each other.
    const int level = std::clamp(CurrentLevel(), 1, kMostCarsPerSecond);
    CallEvery("SpawnCar", 0, 1.f / static_cast<float>(level), &Imrek_RoadLane::SpawnCar);
}

void Imrek_RoadLane::SpawnCar() {
    Imrek_Car& car = Imrek_CarManager::Instance->NewRandomCarInstance();
    car.Owner().SetParent(Owner());
    car.Owner().SetPosition(SpawnPosition->Position());
    car.StartMoving(CurrentCarSpeed(), CurrentCarValue);
}

void Imrek_RoadLane::CashIn() {
    ++m_CashIns;
    if (CashInParticles) CashInParticles->Play();
    if (!CashInTextFeedback) return;
    const Object& original = CashInTextFeedback->Owner();
    Text3D& text = Copy(*CashInTextFeedback, original.Position(), original.Rotation());
    text.Text = "$" + DefaultNumber(CurrentCarValue);
    text.Owner().SetLocalScale(0).SetActive(true);
    TweenScale(text, Vector3(1), kCashTextSeconds).Ease(Ease::OutBack).ThenDestroy();
}

void Imrek_Car::OnFrame() {
    Owner().Move(Owner().Forward() * (movingSpeed * Time::Delta()));
}

void Imrek_Car::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Imrek_RoadLane::kEndTag)) {
        // Cars would pile up for as long as the scene lives.
        Destroy(Owner());
        return;
    }
    if (const auto lane = other.Owner().FindInParents<Imrek_RoadLane>()) {
        Log::Error("CASH IN");
        lane->CashIn();
    }
}

Imrek_Car& Imrek_CarManager::NewRandomCarInstance() const {
    // The templates differ only in their paint, so the pick is a look, and the rules' generator is left alone:
    // every seed plays the same road.
    Imrek_Car& original = *AvailableCars[EffectsRandom().Int(0, Count(AvailableCars))];
    Imrek_Car& car = Copy(original, original.Owner().Position(), original.Owner().Rotation());
    car.Owner().SetActive(true);
    return car;
}

}
