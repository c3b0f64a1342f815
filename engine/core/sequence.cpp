/*
 * Runs coroutines across frames on behalf of components. `Component::Run` stores a sequence and
 * takes it to its first wait; `ResumeSequences` then offers each stored one a turn. An awaited
 * `Wait` is recorded in the promise, and `Advance` checks it before resuming the body. Stopping a
 * sequence only empties its host, and the next `ResumeSequences` frees it.
 */
#include "engine/core/sequence.h"

#include "engine/core/component.h"
#include "engine/core/scheduler.h"

namespace recess {
namespace {

struct HostedSequence {
    SequenceId Id;
    /// Empty once the sequence has ended. It is freed later, since it may be the one that stopped itself.
    Ref<Component> Host;
    Sequence Body;
};

/// A deque, since sequences are added while others run.
RunScoped<std::deque<HostedSequence>> g_Sequences;
// Raised before use, so the first id is 1 and 0 can mean that nothing was started.
SequenceId g_LastId = 0;

void Resume(HostedSequence& sequence, bool afterPhysicsStep) {
    if (!sequence.Host) return;
    // Stays false unless `Advance` gets to answer, so a body that fails ends its sequence.
    bool more = false;
    Guard(sequence.Host.Get(), "sequence", [&] { more = sequence.Body.Advance(afterPhysicsStep); });
    if (!more) sequence.Host = nullptr;
}

bool IsOver(const Sequence::promise_type& state, bool afterPhysicsStep) {
    if (afterPhysicsStep) return state.Pending.For == Wait::Kind::PhysicsStep;
    // A wait of 0 begun in frame 10 has its time reached at once, but 10 > 10 is false, so it ends
    // in frame 11 at the earliest.
    const bool laterFrame = Time::Frame() > state.WaitFrame;
    switch (state.Pending.For) {
        case Wait::Kind::Scaled: return laterFrame && Time::HasReached(state.WakeTime);
        case Wait::Kind::Unscaled: return laterFrame && Time::UnscaledHasReached(state.WakeTime);
        case Wait::Kind::Condition: return state.Pending.Condition();
        case Wait::Kind::PhysicsStep: break;
    }
    return false;
}

}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Wait wait) {
    if (wait.For == Wait::Kind::Condition && wait.Condition()) return {true};
    const double now = wait.For == Wait::Kind::Unscaled ? Time::PreciseUnscaled() : Time::PreciseNow();
    // A negative duration counts as 0.
    WakeTime = now + (wait.Duration > 0 ? wait.Duration : 0);
    WaitFrame = Time::Frame();
    Pending = std::move(wait);
    Waiting = true;
    return {false};
}

Sequence::promise_type::Pause Sequence::promise_type::await_transform(Sequence inner) {
    // The inner sequence starts right here; if it ends without waiting, there is nothing to keep.
    if (!inner.Advance()) return {true};
    Inner = std::move(inner);
    return {false};
}

bool Sequence::Advance(bool afterPhysicsStep) {
    if (!m_Coroutine || m_Coroutine.done()) return false;
    promise_type& state = m_Coroutine.promise();
    if (state.Author != Handle{} && !detail::Resolve(state.Author)) return false;

    // The innermost sequence moves first. Once it has ended, this one goes on in the same call.
    if (state.Inner.Advance(afterPhysicsStep)) return true;
    if (state.Waiting && !IsOver(state, afterPhysicsStep)) return true;
    // Both are cleared before resuming, because the body may set them again at its next await.
    state.Inner = Sequence({});
    state.Waiting = false;
    m_Coroutine.resume();
    return !m_Coroutine.done();
}

SequenceId Component::Run(Sequence sequence) {
    if (!Owner().IsActive() || m_Dying) return 0;
    m_HostsSequences = true;
    // Adding at the back of a deque leaves references to its elements valid, so `hosted` holds
    // even if the body starts further sequences.
    HostedSequence& hosted = g_Sequences->emplace_back(++g_LastId, this, std::move(sequence));
    Resume(hosted, false);
    return hosted.Id;
}

void Component::StopSequence(SequenceId id) {
    for (HostedSequence& sequence : *g_Sequences) {
        if (sequence.Id == id) sequence.Host = nullptr;
    }
}

void Component::StopAllSequences() {
    if (!std::exchange(m_HostsSequences, false)) return;
    for (HostedSequence& sequence : *g_Sequences) {
        if (sequence.Host == this) sequence.Host = nullptr;
    }
}

void ResumeSequences(bool afterPhysicsStep) {
    auto& sequences = *g_Sequences;
    // The count is fixed beforehand: with 3 stored, a fourth started during the pass has already
    // run to its first wait and gets its next turn in a later call. Indices are used because
    // adding invalidates a deque's iterators.
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) Resume(sequences[i], afterPhysicsStep);
    // Also frees the sequences whose host was destroyed, since their `Ref` reads as empty.
    std::erase_if(sequences, [](const HostedSequence& sequence) { return !sequence.Host; });
}

}
