/*
 * Computes a goal from the target's position less the stored offset, filters it axis by axis, and
 * moves the object there at once or at a limited speed. `StartFollow` has to take the offset
 * first; `OnCreated` sees to that if `Follow` is set.
 */
#include "framework/motion/follow_game_object.h"

namespace recess {
namespace {

float FollowAxis(float current, float goal, bool follows, bool oneWay) {
    if (!follows) return current;
    // A one-way axis at 5 with a goal of 3 stays at 5.
    return oneWay ? std::max(current, goal) : goal;
}

}

void FollowGameObject::OnCreated() {
    if (Follow) StartFollow();
}

void FollowGameObject::StartFollow() {
    if (!Target) return;
    offset = Target->Position() - Owner().Position();
    Follow = true;
    SetEnabled(true);
}

void FollowGameObject::OnLateFrame() {
    if (!Target || !Follow) return;
    Vector3 next = Goal();
    if (SmoothMove) {
        camTarget = next;
        // At a speed of 10 and a frame of 0.02 seconds, this moves at most 0.2.
        next = MoveTowards(OwnPosition(), camTarget, SmoothFollowMaxSpeed * Time::Delta());
    }
    if (Follow_Local) {
        if (FollowRotation) Owner().SetLocalRotation(Target->LocalRotation());
        Owner().SetLocalPosition(next);
    } else {
        if (FollowRotation) Owner().SetRotation(Target->Rotation());
        Owner().SetPosition(next);
    }
}

Vector3 FollowGameObject::OwnPosition() const {
    return Follow_Local ? Owner().LocalPosition() : Owner().Position();
}

Vector3 FollowGameObject::Goal() const {
    // A body is drawn between its physics steps; following it anywhere else would make it shiver on screen.
    Vector3 goal = (Follow_Local ? Target->LocalPosition() : Vector3(Target->DrawMatrix()[3])) - offset;
    // Scales after the offset is taken off: by default, in world mode, a factor of 0.6 turns 10
    // into 3.6.
    if (LimitX) goal.x *= LimitXScale();
    const Vector3 current = OwnPosition();
    return {FollowAxis(current.x, goal.x, X, OneWay_X), FollowAxis(current.y, goal.y, Y, OneWay_Y),
            FollowAxis(current.z, goal.z, Z, OneWay_Z)};
}

}
