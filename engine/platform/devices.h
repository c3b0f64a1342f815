#pragma once

#include <functional>
#include <string>

namespace recess {

/// What a run may reach outside its process. Without a window these are left empty.
struct Devices {
    std::function<void(const std::string& address)> Browse;
    /// The strength is from 0 to 1.
    std::function<void(float strength, float seconds)> Rumble;
};

/// The user's browser and first game controller.
Devices DesktopDevices();
/// Those of this run.
Devices& CurrentDevices();

}
