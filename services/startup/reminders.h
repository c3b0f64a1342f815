#pragma once

#include "engine/core/component.h"
#include "engine/math/date_time.h"

namespace recess {

namespace HoursExtender {

/// The day of `d`, at `hour` sharp.
DateTime SetHour(DateTime d, int hour);

}

/// Schedules three reminders to come back, once per installation.
class PushNotifManager final : public Component {
public:
    static constexpr std::string_view Key_HasSentNotif = "HasSentNotif";

    void SendNotificationAndroid();

private:
    void OnFirstFrame() override { SendNotificationAndroid(); }
};

}
