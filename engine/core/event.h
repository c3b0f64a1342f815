#pragma once

#include <vector>

#include "engine/core/callback.h"

namespace recess {

/// A list of subscribers, called in the order in which they were added. A destroyed subscriber drops out by
/// itself, so a class-wide event (`static inline Event<int> OnScore;`) needs no clearing between scenes or runs.
template <class... Args>
class Event {
public:
    /// Takes what a `Callback` takes: `Add(this, &Hud::Refresh)`. Adding twice means being called twice.
    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        std::erase_if(m_Subscribers, [](const auto& subscriber) { return !subscriber; });
        m_Subscribers.emplace_back(owner, std::move(function));
    }

    /// Ends every subscription of `owner`.
    void Remove(const Entity* owner) {
        std::erase_if(m_Subscribers, [owner](const auto& subscriber) { return subscriber.Owner() == owner; });
    }
    void Clear() { m_Subscribers.clear(); }

    /// Calls those who are subscribed now, whatever they add or remove meanwhile.
    void Raise(Args... args) const {
        const auto snapshot = m_Subscribers;
        for (const auto& subscriber : snapshot) subscriber(args...);
    }

private:
    std::vector<Callback<Args...>> m_Subscribers;
};

}
