#pragma once

#include "games/idle/upgrade_desk/customer_queue.h"
#include "games/idle/upgrade_desk/desk_manager.h"
#include "services/cash/upgrade.h"
#include "services/cash/upgrade_manager.h"

namespace recess::idle {

/// The rules of the scene, for its builders to dress.
struct Desk {
    DeskManager& Manager;
    UpgradeManager& Cash;
    CustomerQueue& Queue;
    Upgrade& Lemonade;
    Upgrade& Customers;
    Upgrade& Offline;
};

void BuildPark(const Desk& desk);
void BuildInterface(const Desk& desk);

}
