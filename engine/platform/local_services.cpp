// The local providers of all outside services but the ads. They note each call in the journal, leaving out keys,
// and nothing leaves the machine.

#include <fmt/format.h>

#include <array>

#include "engine/core/journal.h"
#include "engine/core/run_scoped.h"
#include "engine/math/format.h"
#include "engine/platform/analytics.h"
#include "engine/platform/devices.h"
#include "engine/platform/haptics.h"
#include "engine/platform/notifications.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/service_callbacks.h"
#include "engine/platform/settings.h"
#include "engine/platform/social.h"

namespace recess {
namespace {

class LocalAnalytics final : public AnalyticsService {
public:
    void Initialize() override { Journal::Record({"analytics", "initialize"}); }

    void Design(const std::string& name, std::optional<double> value) override {
        ServiceEvent event{"analytics", "design", name};
        // Without a value the event's field is left unset, which keeps "no value" apart from a
        // value of 0.
        if (value) event.Value = *value;
        Journal::Record(std::move(event));
    }

    void Progression(ProgressionStatus status, const std::vector<std::string>& names,
                     std::optional<int> score) override {
        // The order must match ProgressionStatus, whose number is the index. A status past the end
        // makes at() throw instead of reading beyond the array.
        constexpr std::array kKinds{"start", "complete", "fail", "undefined"};
        // The names become one path: "world" and "3" are noted as "world:3".
        ServiceEvent event{"analytics", kKinds.at(static_cast<int>(status)), fmt::to_string(fmt::join(names, ":"))};
        if (score) event.Value = static_cast<double>(*score);
        Journal::Record(std::move(event));
    }

    // Currency, item type and item id are joined with colons, such as "gems:boost:double". The
    // amount is passed on as given, so the direction shows only in "flow", where anything but Sink
    // is written as "source".
    void Resource(ResourceFlow flow, const std::string& currency, double amount, const std::string& itemType,
                  const std::string& itemId) override {
        Journal::Record({"analytics",
                         "resource",
                         fmt::format("{}:{}:{}", currency, itemType, itemId),
                         amount,
                         {{"flow", flow == ResourceFlow::Sink ? "sink" : "source"}}});
    }
};

class LocalAttribution final : public AttributionService {
public:
    // The key parameter has no name, so the entry shows that a key was set but not which one.
    // Launch treats its key the same way.
    void SetDeveloperKey(const std::string& /*key*/) override { Journal::Record({"attribution", "developer-key"}); }
    void SetDebug(bool debug) override { Journal::Record({"attribution", "debug", ToText(debug)}); }
    void SetApplicationId(const std::string& id) override { Journal::Record({"attribution", "application-id", id}); }

    void Launch(const std::string& /*developerKey*/, const std::string& callbackObjectName) override {
        Journal::Record({"attribution", "launch", callbackObjectName});
    }

    void Track(const std::string& name, const std::map<std::string, std::string>& values) override {
        // The empty braces fill the place of the event's number, so that `values` lands in the
        // field for named details.
        Journal::Record({"attribution", "event", name, {}, values});
    }
};

class LocalSocial final : public SocialService {
public:
    // With no windows of its own, this network never covers the game.
    void Initialize(Callback<> onInitialized, Callback<bool> /*onGameShown*/) override {
        Journal::Record({"social", "initialize"});
        // IsInitialized stays false until this posted callback runs. The flag is set before
        // onInitialized is called, so the subscriber already sees the service as ready.
        PostServiceCallback([this, onInitialized] {
            m_Initialized = true;
            onInitialized();
        });
    }

    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override { Journal::Record({"social", "activate"}); }

private:
    bool m_Initialized = false;
};

class LocalRemoteSettings final : public RemoteSettingsService {
public:
    // The subscriber is called at most once, directly within this call, and is not kept, so later
    // changes are not announced to it. Without members under "remote" it is not called.
    void OnUpdated(Callback<> subscriber) override {
        if (Settings::HasMembers("remote")) subscriber();
    }

    // Has and GetInt share Find, so they agree: a key counts as present only if Settings::Int
    // finds a number for it, and otherwise GetInt returns the fallback.
    bool Has(std::string_view key) const override { return Find(key).has_value(); }
    int GetInt(std::string_view key, int fallback) const override { return Find(key).value_or(fallback); }

private:
    // The key "lives" is looked up as "remote.lives".
    static std::optional<int> Find(std::string_view key) { return Settings::Int(fmt::format("remote.{}", key)); }
};

class LocalNotifications final : public NotificationService {
public:
    // Registering an id again replaces the earlier channel.
    void RegisterChannel(const NotificationChannel& channel) override { m_Channels[channel.Id] = channel; }

    void Send(const Notification& notification, const std::string& channelId) override {
        // Channels must be registered before they are used: a notification for an unknown one is
        // dropped with a warning and leaves no journal entry.
        if (!m_Channels.contains(channelId)) {
            Log::Warning(fmt::format("No notification channel \"{}\" is registered", channelId));
            return;
        }
        // Nothing is scheduled here; the time of firing is only written into the entry as ISO
        // text.
        Journal::Record({"notification",
                         "schedule",
                         notification.Title,
                         ToIsoText(notification.FireTime),
                         {{"text", notification.Text}, {"icon", notification.Icon}, {"channel", channelId}}});
    }

private:
    std::map<std::string, NotificationChannel> m_Channels;
};

class LocalHaptics final : public HapticService {
public:
    void Play(HapticKind kind) override {
        const Pulse& pulse = kPulses.at(static_cast<int>(kind));
        // The entry is made first, so the journal shows the haptic even on a device that cannot
        // rumble.
        Journal::Record({"haptic", "play", pulse.Name});
        if (CurrentDevices().Rumble) CurrentDevices().Rumble(pulse.Strength, pulse.Seconds);
    }

private:
    struct Pulse {
        const char* Name;
        float Strength;
        float Seconds;
    };

    // Play uses the number of the HapticKind as index, so the rows must keep the order of that
    // enum, and a new kind needs a row and a larger array size.
    static constexpr std::array<Pulse, 7> kPulses{{{"selection", 0.2f, 0.02f},
                                                   {"success", 0.5f, 0.15f},
                                                   {"warning", 0.6f, 0.2f},
                                                   {"failure", 0.9f, 0.3f},
                                                   {"light", 0.25f, 0.04f},
                                                   {"medium", 0.55f, 0.06f},
                                                   {"heavy", 1.0f, 0.1f}}};
};

// Each Provider type gets a static holder of its own, set up on the first call, so the services
// below share no state through it. The holder is dereferenced anew on each call.
template <class Provider>
Provider& OfThisRun() {
    static RunScoped<Provider> provider;
    return *provider;
}

}

AnalyticsService& Analytics() {
    return OfThisRun<LocalAnalytics>();
}

AttributionService& Attribution() {
    return OfThisRun<LocalAttribution>();
}

SocialService& Social() {
    return OfThisRun<LocalSocial>();
}

RemoteSettingsService& RemoteSettings() {
    return OfThisRun<LocalRemoteSettings>();
}

NotificationService& Notifications() {
    return OfThisRun<LocalNotifications>();
}

HapticService& Haptics() {
    return OfThisRun<LocalHaptics>();
}

}
