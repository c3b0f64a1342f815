#pragma once

#include <vector>

#include "services/idle/idle_manager.h"

namespace recess {
class ParticleSystem;
class Text3D;
}

namespace recess::driving {

class Imrek_Car;

/// A lane of the idle road. Once unlocked, it sends cars down the road as often as its stored level says, and shows
/// a cash-in each time one of them passes its trigger.
class Imrek_RoadLane : public IdleUpgradable {
public:
    static constexpr std::string_view kEndTag = "RoadEnd";

    Ref<Object> SpawnPosition;
    Ref<ParticleSystem> CashInParticles;
    /// An inactive template of the floating text.
    Ref<Text3D> CashInTextFeedback;
    float CurrentCarValue = 1;

    float CurrentCarSpeed() const { return 8; }
    /// How many cars have cashed in here.
    int CashIns() const { return m_CashIns; }

    void SpawnCar();
    void CashIn();

protected:
    void OnFirstFrame() override;

private:
    int m_CashIns = 0;
};

/// A car of the idle road: it drives straight on, and leaves at the end of the road.
class Imrek_Car : public Component {
public:
    float movingSpeed = 0;
    float carValue = 0;

    void StartMoving(float speed, float value) {
        movingSpeed = speed;
        carValue = value;
    }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The cars that lanes may send, alike but for their looks.
class Imrek_CarManager : public Component {
public:
    static inline Ref<Imrek_CarManager> Instance;

    std::vector<Ref<Imrek_Car>> AvailableCars;

    /// A new copy of a car picked at random for its looks, at the top of the scene.
    Imrek_Car& NewRandomCarInstance() const;

private:
    void OnCreated() override { Instance = this; }
};

}
