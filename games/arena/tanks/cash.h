#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace recess {
class Body;
class LineRenderer;
class ParticleSystem;
class SphereCollider;
}

namespace recess::tanks {

class Tank;

/// A gold piece. A tank's vacuum catches it; it flies to the tank and pays its pilot on arrival.
class Cash : public Component {
public:
    Ref<SphereCollider> CollisionSphere;
    int CashValue = 1;
    /// Seconds of the flight to the tank.
    float VaccumSpeed = 0.25f;
    recess::Ease VaccumEase = recess::Ease::InCubic;
    bool Immune = false;
    /// The tank that may not catch it while it is immune.
    Ref<Tank> CollectImmunity;

    Body& R() const { return *r; }
    bool Vacuumed() const { return vacuumed; }

    /// It pays once, however often it is caught.
    void Collect(Tank& tank);
    void SetCollectImmunity(Tank& t);
    void RemoveImmunity();

private:
    void OnCreated() override;
    void OnContactEnter(const Contact& contact) override;
    void giveCashToTank();
    void Paint(Color color) const;

    Ref<Body> r;
    bool vacuumed = false;
    Ref<Tank> TankVacuuming;
};

/// The balloon on a string that a tank carries: it swells with the gold gathered towards the first level.
class CashReserve : public Component {
public:
    Ref<Body> BalloonRididbody;
    Ref<Object> Balloon;
    /// One particle for each point of gold.
    Ref<ParticleSystem> CollectParticles;
    Ref<Object> BalloonAnchor;
    Ref<LineRenderer> BalloonString;
    Vector3 FloatingForce{0, 12, 0};
    /// The smallest and largest size factors.
    Vector2 BalloonSize{1, 3};
    int CurrentAmount = 0;
    int MaxAmount = 1;

    float TargetSize() const { return targetSize; }

    void AddCashToReserve(int n);
    void ResetReserveSize();
    void SetBalloonColor(Color c);
    void LoseCash(int n, Tank& t);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void updateReserveSize(float t);

    Vector3 defaultBalloonScale{1};
    float targetSize = 1;
};

}
