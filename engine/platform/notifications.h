/*
 * Describes a reminder and the channels it can go through, and declares the interface that a
 * provider implements; a notification is tied to its channel only by the id string passed to Send.
 */
#pragma once

#include <string>

#include "engine/math/date_time.h"

namespace recess {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string Icon;
    DateTime FireTime;
};

/// Reminders for the device to show later.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

/// The provider of this run.
NotificationService& Notifications();

}
