#pragma once

#include <vector>

#include "games/idle/upgrade_desk/customer.h"

namespace recess {

class Upgrade;

}

namespace recess::idle {

/// Brings customers to the desk, and sells the first of them a cup on request.
class CustomerQueue final : public Component {
public:
    /// Its percentage scales the price of a cup.
    Ref<Upgrade> Recipe;
    /// Its percentage scales how often customers come, and how fast they walk.
    Ref<Upgrade> Popularity;
    /// Everyone who may come, switched off.
    std::vector<Ref<Customer>> Townsfolk;
    /// The places in the queue, from the desk backwards.
    std::vector<Vector3> Places;
    Vector3 Entrance{0};
    Vector3 Exit{0};
    Event<> OnSold;

    bool IsCustomerWaiting() const { return !m_Queue.empty() && m_Queue.front()->HasArrived(); }
    /// Does nothing while nobody is waiting.
    void Serve();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Admit(Vector3 position);
    void MoveUp();
    float Pace() const;

    std::vector<Ref<Customer>> m_Queue;
    float m_UntilNext = 0;
};

}
