/*
 * Keeps named delayed calls in one shared queue and runs them once due. Scheduling appends an
 * entry and cancelling only empties its caller; RunDelayedCalls gathers the due entries, runs them
 * by due time and erases those without a caller last.
 */
#include "engine/core/component.h"
#include "engine/core/scheduler.h"

namespace recess {
namespace {

struct DelayedCall {
    /// Empty once the call is cancelled or spent.
    Ref<Component> Caller;
    std::string Name;
    double Due;
    /// Negative for a call that runs once.
    float Interval;
    std::function<void()> Function;
};

/// A deque, since calls are added while others run.
RunScoped<std::deque<DelayedCall>> g_Calls;

}

void Component::Schedule(std::string_view name, float delay, float interval, std::function<void()> function) {
    const double due = Time::PreciseNow() + (delay > 0 ? delay : 0);
    g_Calls->push_back({this, std::string(name), due, interval, std::move(function)});
}

void Component::CancelCalls(std::string_view name) {
    for (DelayedCall& call : *g_Calls) {
        if (call.Caller == this && call.Name == name) call.Caller = nullptr;
    }
}

void Component::CancelAllCalls() {
    for (DelayedCall& call : *g_Calls) {
        if (call.Caller == this) call.Caller = nullptr;
    }
}

bool Component::IsCallPending(std::string_view name) const {
    return std::ranges::any_of(*g_Calls, [&](const auto& call) { return call.Caller == this && call.Name == name; });
}

void RunDelayedCalls() {
    // The pointers hold while calls add others, since appending to a deque moves no element. Calls
    // added meanwhile wait for the next pass.
    std::vector<DelayedCall*> due;
    for (DelayedCall& call : *g_Calls) {
        if (Time::HasReached(call.Due)) due.push_back(&call);
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::Due);

    for (DelayedCall* call : due) {
        const Component* caller = call->Caller.Get();
        // An earlier call in this pass may have cancelled this one.
        if (!caller) continue;
        if (call->Interval < 0) {
            // Spent before it runs, so the function finds its name no longer pending.
            call->Caller = nullptr;
        } else {
            // With Due 10 and Interval 1, a run at 10.2 sets 11, but one at 13.5 sets 13.5: missed
            // repeats are dropped.
            call->Due = std::max(call->Due + call->Interval, Time::PreciseNow());
        }
        Guard(caller, call->Name.c_str(), call->Function);
    }
    std::erase_if(*g_Calls, [](const DelayedCall& call) { return !call.Caller; });
}

}
