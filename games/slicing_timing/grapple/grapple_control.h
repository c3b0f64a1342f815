#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace recess::slicing_timing {

/// Hangs the player from the ceiling on a cable of limited length while Space or the pointer is held.
class GrappleControl : public Component {
public:
    bool UseFixedCableLength = false;
    bool UseFixedSpeed = false;
    bool ResetVelocityOnShootCable = false;
    bool AddForceOnCable = false;
    float FixedCableLength = 5;
    /// The share of the shot's distance that the cable allows.
    float FlexibleCableMultiplier = 0.75f;
    float FixedSpeed = 1;
    float ForceOnCable = 1;
    Vector3 CableOrientation = kUp;
    /// On the anchor, an object that is inactive while no cable holds.
    Ref<RopeJoint> CableJoint;
    Ref<LineRenderer> CableLine;
    Ref<Body> r;
    bool CableActive = false;

    virtual void ShootCable();
    virtual void ReleaseCable();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// The ceiling above, along `CableOrientation`.
    std::optional<RayHit> AimAtCeiling() const;
    /// Holds the cable at the hit point, with its length.
    void Attach(const RayHit& hit);
};

/// A knife that hangs from its upper end and spins forward when it lets go.
class Jovra_Knife : public GrappleControl {
public:
    Ref<Object> CenterOfMass;
    Ref<Object> A, B;
    float TorqueOnReleaseMultiplier = 1;

    void ShootCable() override;
    void ReleaseCable() override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlaceCenterOfMass();
};

/// Bursts in two when the knife passes through it.
class Jovra_KnifeTarget : public Component {
public:
    Ref<ParticleSystem> ExplodeParticles;
    Ref<Object> ModelGO;
    Ref<Body> Part_L, Part_R;

    void Explode();

private:
    void OnTriggerEnter(Collider& other) override;
    void Burst();
};

}
