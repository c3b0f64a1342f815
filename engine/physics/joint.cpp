/*
 * Registers joints with the space while they are enabled, and builds the Bullet constraint for
 * each kind of joint from the poses in LinkEnds. Rope ends are held as world points, so a rope
 * constraint fits the bodies only where they stood when it was made.
 */
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/internal/space.h"

namespace recess {
namespace {

using physics::ToBullet;

/// Keeps two points of two bodies within a length of each other.
class RopeConstraint final : public btTypedConstraint {
public:
    RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& endA, const btVector3& endB, btScalar length)
        : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, a, b), m_EndA(endA), m_EndB(endB), m_Length(length) {}

    void getInfo1(btConstraintInfo1* info) override {
        // Coinciding ends give no direction to pull in, and getInfo2 could not normalize it, so
        // the row is left out.
        info->m_numConstraintRows = (m_EndB - m_EndA).fuzzyZero() ? 0 : 1;
        info->nub = 0;
    }

    void getInfo2(btConstraintInfo2* row) override {
        const btVector3 along = (m_EndB - m_EndA).normalized();
        const btVector3 armA = m_EndA - m_rbA.getCenterOfMassPosition();
        const btVector3 armB = m_EndB - m_rbB.getCenterOfMassPosition();
        for (int i = 0; i < 3; ++i) {
            // With these signs the row measures how fast the ends close in, and a positive impulse
            // pulls them together.
            row->m_J1linearAxis[i] = along[i];
            row->m_J1angularAxis[i] = armA.cross(along)[i];
            row->m_J2linearAxis[i] = -along[i];
            row->m_J2angularAxis[i] = -armB.cross(along)[i];
        }
        // Swinging straight on for a step would stretch the rope. Taking that in beforehand keeps a swing's energy.
        const btVector3 move = (m_rbB.getVelocityInLocalPoint(armB) - m_rbA.getVelocityInLocalPoint(armA)) / row->fps;
        const btScalar sideways2 = move.length2() - move.dot(along) * move.dot(along);
        // With a rope of 5 and a sideways move of 3, the end has to be 4 along the rope to stay in
        // reach, so 1 is taken in. The maximum covers sideways moves longer than the rope.
        const btScalar swing = m_Length - btSqrt(std::max<btScalar>(m_Length * m_Length - sideways2, 0));
        const btScalar stretch = m_EndA.distance(m_EndB) - m_Length;
        // Slack counts in full, as a negative closing speed: ends 4 apart on a rope of 5 may part
        // by 1 in this step. Stretch is taken back only by the share erp.
        row->m_constraintError[0] = (swing + (stretch > 0 ? stretch * row->erp : stretch)) * row->fps;
        // A rope can pull but not push.
        row->m_lowerLimit[0] = 0;
    }

    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    btVector3 m_EndA;
    btVector3 m_EndB;
    btScalar m_Length;
};

}

void Joint::OnEnabled() {
    physics::Space::Current().Add(*this);
}

void Joint::OnDisabled() {
    physics::Space::Current().Remove(*this);
}

void RopeJoint::Constrain(physics::LinkEnds& ends) const {
    // Without a live body at the far end, no constraint is made.
    if (!ConnectedBody || !ConnectedBody->IsLive()) return;
    const btVector3 farEnd = ToBullet(ConnectedBody->Owner().PointToWorld(ConnectedAnchor));
    ends.Constraint =
        std::make_unique<RopeConstraint>(ends.Own, ends.Other, ends.OwnPose.getOrigin(), farEnd, std::max(Length, 0.f));
    ends.IsLoose = true;
}

void HingeJoint::Constrain(physics::LinkEnds& ends) const {
    const Quaternion toAxis = RotationBetween(kForward, HingeAxis);
    auto hinge =
        std::make_unique<btHingeConstraint>(ends.Own, ends.Other, ends.OwnFrame(toAxis), ends.OtherFrame(toAxis));
    if (Limits) hinge->setLimit(Radians(Limits->x), Radians(Limits->y));
    if (UseMotor) {
        // Bullet drives the own end against the other, about the own end's axis.
        const btVector3 axis = quatRotate(ends.OwnPose.getRotation(), ToBullet(Unit(HingeAxis)));
        const btScalar turning = (ends.Other.getAngularVelocity() - ends.Own.getAngularVelocity()).dot(axis);
        const btScalar target = Radians(Motor.TargetVelocity);
        // Multiplying by the target makes one test serve both directions: for a target of -2,
        // turning at -3 gives 6 >= 4, so a free motor lets it spin on. A target of zero passes
        // too, so a free motor then does not brake.
        const bool fastEnough = Motor.FreeSpin && target * turning >= target * target;
        // Bullet takes the largest impulse for a step, hence force times time. The sign flips
        // because the target is the other body's turning against the own one.
        if (!fastEnough) hinge->enableAngularMotor(true, -target, std::max(Motor.Force, 0.f) * Time::Delta());
        ends.Drives = true;
    }
    ends.Constraint = std::move(hinge);
}

void RagdollJoint::Constrain(physics::LinkEnds& ends) const {
    const Quaternion toAxis = RotationBetween(kRight, TwistAxis);
    // The other body goes first here, unlike in the hinge, so each frame has to stay paired with
    // its body.
    auto socket =
        std::make_unique<btConeTwistConstraint>(ends.Other, ends.Own, ends.OtherFrame(toAxis), ends.OwnFrame(toAxis));
    socket->setLimit(Radians(SwingLimit), Radians(SwingLimit), Radians(TwistLimit));
    ends.Constraint = std::move(socket);
}

}
