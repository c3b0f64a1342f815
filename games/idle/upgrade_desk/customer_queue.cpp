/*
 * Runs the line at the desk: a countdown admits idle townsfolk at the entrance, each change of the
 * line sends everybody to their place, and Serve pays out and releases the first. m_Queue[i]
 * belongs at Places[i], so the line must never outgrow Places.
 */
#include "games/idle/upgrade_desk/customer_queue.h"

#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"

namespace recess::idle {
namespace {

constexpr float kCupPrice = 2;
constexpr float kSecondsBetweenCustomers = 1.8f;
constexpr float kWalkingSpeed = 2.6f;
/// Beyond this the queue would be a blur.
constexpr float kHighestPace = 4;

}

void CustomerQueue::OnFirstFrame() {
    for (const Vector3& place : Places) Admit(place);
}

void CustomerQueue::OnFrame() {
    m_UntilNext -= Time::Delta() * Pace();
    // While the line is full the countdown runs on below zero, so a freed place is filled on the
    // next frame if anyone is idle.
    if (m_UntilNext <= 0 && m_Queue.size() < Places.size()) Admit(Entrance);
    if (IsCustomerWaiting()) m_Queue.front()->Order->SetActive(true);
}

void CustomerQueue::Serve() {
    if (!IsCustomerWaiting()) return;
    m_Queue.front()->Leave(Exit);
    m_Queue.erase(m_Queue.begin());
    MoveUp();
    // At 150 percent a cup brings 2 * 150 / 100 = 3.
    UpgradeManager::Instance->AddCash(RoundToInt(kCupPrice * Recipe->CurrentPercentage() / 100));
    OnSold.Raise();
}

void CustomerQueue::Admit(Vector3 position) {
    const auto idle = std::ranges::find_if(Townsfolk, [](const auto& person) { return !person->Owner().IsActive(); });
    if (idle == Townsfolk.end()) return;
    (*idle)->Enter(position);
    m_Queue.push_back(*idle);
    // Everyone else gets a turn before this one comes again.
    std::rotate(idle, idle + 1, Townsfolk.end());
    m_UntilNext = kSecondsBetweenCustomers;
    MoveUp();
}

void CustomerQueue::MoveUp() {
    // The root tempers the speed: at pace 4 customers come four times as often but walk only twice
    // as fast, at 5.2.
    for (int i = 0; i < Count(m_Queue); ++i) m_Queue[i]->WalkTo(Places[i], kWalkingSpeed * std::sqrt(Pace()));
}

float CustomerQueue::Pace() const {
    return std::min(Popularity->CurrentPercentage() / 100, kHighestPace);
}

}
