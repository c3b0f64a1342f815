/*
 * Turns a waiting touch into handler calls, first for one side and then for the other, which gets
 * the same meeting seen from its own end.
 */
#include "engine/physics/internal/touch.h"

namespace recess::physics {
namespace {

constexpr TouchSteps<const Contact> kContactSteps{
    "contact", {&Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit}};
constexpr TouchSteps<Collider> kTriggerSteps{
    "trigger", {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit}};

void Tell(const Touch& touch, const Touch::Side& own, const Touch::Side& other, const Meeting& meeting) {
    // Asked again for each side, because the first side's handlers have already run when the
    // second is told.
    if (!own.Part || !other.Part) return;
    if (touch.IsTrigger) return kTriggerSteps.Send(touch.When, own.Part->Owner(), own.Whole, *other.Part);
    const Contact contact{*own.Part,
                          *other.Part,
                          other.Whole,
                          other.Whole ? other.Whole->Owner() : other.Part->Owner(),
                          std::span(meeting.Points).first(meeting.PointCount),
                          meeting.RelativeVelocity};
    kContactSteps.Send(touch.When, own.Part->Owner(), own.Whole, contact);
}

}

Meeting Meeting::Mirrored() const {
    Meeting mirrored = *this;
    // The points keep their places and only directions flip; entries past PointCount are flipped
    // too, but Tell does not pass them on.
    for (ContactPoint& point : mirrored.Points) point.Normal = -point.Normal;
    mirrored.RelativeVelocity = -RelativeVelocity;
    return mirrored;
}

void Touch::Send() const {
    // Handlers of earlier touches in the same step may have disabled a collider since this one was
    // recorded.
    if (!First.Part || !Second.Part || !First.Part->IsLive() || !Second.Part->IsLive()) return;
    Tell(*this, First, Second, Details);
    Tell(*this, Second, First, Details.Mirrored());
}

}
