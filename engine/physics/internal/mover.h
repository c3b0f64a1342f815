#pragma once

#include <vector>

#include "engine/physics/internal/shape.h"

namespace recess::physics {

/// A live body as the simulation knows it. The `Body` keeps the velocities; a step borrows them and hands them back.
class Mover {
public:
    Mover(Space& space, Body& body);
    Mover(const Mover&) = delete;

    /// Null for a body that is not live.
    static Mover* Of(const Body& body) { return *body.m_Mover; }

    // Notices from the scene.

    void NoteMoved();
    /// Has the pose and the spread of mass read again before the next step.
    void Disturb() { m_Disturbed = true; }
    void Take(Shape& shape);
    void Drop(Shape& shape);
    void Retire();

    bool IsRetired() const { return !m_Body; }
    Body& Source() const { return *m_Body; }
    /// As of the last step.
    bool IsDynamic() const { return m_Dynamic; }
    btRigidBody& Rigid() { return m_Rigid; }

    // Sleep. Bodies that touch or are jointed form an island, which sleeps only as a whole.

    bool IsAwake() const { return m_Awake; }
    void Wake();
    /// A wake from the game, which a body that starts asleep obeys even before its first step.
    void Rouse();
    /// Puts a body that starts asleep to sleep, whatever woke it while it was being placed and found its touches.
    void KeepStartingSleep();
    /// Whether it has slept since it started asleep: only a force, a velocity or a moving body wakes it.
    bool IsHeldAsleep() const { return m_HeldAsleep; }
    void JoinIsland(Mover& other);
    /// Called for every body, and then `FollowIsland` for every body.
    void StirIsland();
    void FollowIsland();

    /// Says that a firm joint holds the body during this step.
    void MarkJointed() { m_Jointed = true; }
    bool IsJointed() const { return m_Jointed; }
    /// Lets the two bodies pass through each other during this step.
    void Spare(Mover& other);
    bool Spares(const Mover& other) const;

    // One step, in this order.

    /// Notes a switch between kinematic and dynamic, before the shapes are refreshed.
    void ReadKind();
    void ReadSettings(Vector3 gravity);
    void ApplyForces(float step);
    /// True when the body was turning too fast.
    bool LimitSpin();
    /// After the solver: announces the way ahead to the shapes.
    void PlanMove(float step);
    const btVector3& PlannedMove() const { return m_Move; }
    /// From the object's origin, along its axes.
    Vector3 CentreOfMass() const { return ToGame(m_CentreOfMass); }
    /// Ends the planned move after this share of the step, at the latest.
    void StopAt(btScalar time) { m_MoveShare = std::min(m_MoveShare, time); }
    btScalar MoveShare() const { return m_MoveShare; }
    void Move(float step);
    /// Writes the pose to the object. False when there was nothing to write.
    bool Publish();

    /// `ahead` is the share of the last step that the frame's clock has not reached yet.
    void Smooth(float ahead);

private:
    struct Part {
        Shape* Member;
        /// As seen from the centre of mass.
        btTransform Place;
    };
    /// What, when it changes, wakes the body.
    struct Settings {
        float Mass = 0;
        std::optional<Vector3> CenterOfMass;
        Vector3 Gravity{0};
        Axes FrozenPosition;
        Axes FrozenRotation;

        bool operator==(const Settings&) const = default;
    };

    Mover& Island();
    void ReadPose();
    void WeighParts();
    btTransform PoseAfter(btScalar seconds) const;

    Space& m_Space;
    Body* m_Body;
    bool m_Dynamic = false;
    bool m_Awake = true;
    bool m_Disturbed = true;
    bool m_Unpublished = false;
    bool m_Jointed = false;
    bool m_Turned = false;
    bool m_Shifted = false;
    bool m_IslandStirs = false;
    bool m_FirstStep = true;
    bool m_HeldAsleep = false;
    float m_StillSeconds = 0;
    Mover* m_Island = this;
    std::vector<Part> m_Parts;
    std::vector<const Mover*> m_Spared;
    Settings m_Settings;

    /// From the object's origin, along its axes.
    btVector3 m_CentreOfMass = kZero;
    btVector3 m_Move = kZero;
    btScalar m_MoveShare = 1;
    Vector3 m_LastPosition{0};
    Vector3 m_LastMove{0};
    btRigidBody m_Rigid{1, nullptr, nullptr};
};

}
