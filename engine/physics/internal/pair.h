#pragma once

#include "engine/physics/internal/contact_patch.h"
#include "engine/physics/internal/mover.h"
#include "engine/physics/internal/touch.h"

namespace recess::physics {

/// Two shapes that are near each other. It remembers whether they touch, whatever becomes of their bodies.
class Pair {
public:
    /// `a` is the older collider.
    Pair(Shape& a, Shape& b) : m_A(a), m_B(b) {}

    /// Whether two shapes could ever raise an event, as their bodies stand.
    static bool IsPossible(const Shape& a, const Shape& b);
    /// True when there is nothing left to remember. A body that has lost what it leant on is woken.
    bool Expire();

    // One step, in this order.

    /// Finds the contact points, and joins the islands of two bodies that touch.
    void Collide(btCollisionDispatcher& dispatcher);
    /// Null when there is nothing to solve.
    ContactPatch* PatchToSolve();
    /// Cuts the planned moves short where they would carry the shapes into each other.
    void PreventTunnelling();
    void Report(std::vector<Touch>& touches);

private:
    enum class Role {
        /// Kept apart by layers, a joint or a request.
        Strangers,
        /// Neither can be pushed, or they are of one body: they may stay in touch, but silently.
        Dormant,
        Solid,
        Trigger
    };

    Role FindRole() const;
    bool IsAwake() const;
    void WakeBodies() const;
    /// Wakes the bodies on a fresh or moved touch.
    void WakeStirredBodies() const;
    void UpdatePatch(btCollisionDispatcher& dispatcher);
    btScalar MeetingTime() const;
    bool IsCornered() const;
    void NoteMeeting();
    bool AreWithin(btScalar gap) const;
    bool TriggerTouches() const;
    bool StandAsTested() const;
    void NoteTested();
    bool Touches() const;

    Shape& m_A;
    Shape& m_B;
    Role m_Role = Role::Strangers;
    bool m_Touching = false;
    /// Whether the solids were in touch, or still close after one, when the step began.
    bool m_Close = false;
    /// The contact is reported but not solved, until it ends.
    bool m_PassingThrough = false;
    /// The trigger need not be tested again until a shape stirs.
    bool m_Settled = false;
    /// How the shapes stood to each other when the trigger was last tested.
    btTransform m_TestedPose = btTransform::getIdentity();
    unsigned m_TestedForms = 0;
    std::optional<ContactPatch> m_Patch;
    Meeting m_Meeting;
};

}
