/*
 * Queues a fixed table of local notifications the first time it runs, then stores a flag in the
 * prefs that makes later runs return at once.
 */
#include "services/startup/reminders.h"

#include "engine/platform/notifications.h"
#include "engine/storage/prefs.h"

namespace recess {
namespace {

struct Reminder {
    int DaysAhead;
    const char* Title;
    const char* Text;
};

constexpr Reminder kReminders[] = {
    {1, "Did you claim your daily reward ?", "Let's grab it now !"},
    {3, "How many opponents did you defeat today ", "Let's play and beat some more !"},
    {7, "Did you claim your daily reward ?", "Let's grab it now !"},
};
constexpr int kReminderHour = 18;

}

DateTime HoursExtender::SetHour(DateTime d, int hour) {
    // The time of day is dropped first: at 21:40, one day ahead and hour 18 give 18:00 tomorrow.
    return d.Date() + TimeSpan::FromHours(hour);
}

void PushNotifManager::SendNotificationAndroid() {
    if (Prefs::GetInt(Key_HasSentNotif) != 0) return;
    const NotificationChannel channel{
        .Id = "channel_id", .Name = "Default Channel", .Description = "Generic notifications", .Importance = 4};
    Notifications().RegisterChannel(channel);
    for (const Reminder& reminder : kReminders) {
        const DateTime day = Calendar::Now() + TimeSpan::FromDays(reminder.DaysAhead);
        Notifications().Send({reminder.Title, reminder.Text, "icon_0", HoursExtender::SetHour(day, kReminderHour)},
                             channel.Id);
    }
    // Stored only after the loop, so a run that ends before this point leaves the flag at 0 and
    // the next run starts over.
    Prefs::SetInt(Key_HasSentNotif, 1);
}

}
