/*
 * Creates an object for each service and puts the service's component on it. The calls are
 * independent, so a scene takes just the services it needs, but consent has an inner order: the
 * manager comes first, because its window is parented to it and its buttons are bound to it.
 */
#include "services/setup.h"

#include "services/ads/monetization_manager.h"
#include "services/promotion/capture_mode.h"
#include "services/screens/consent_window.h"
#include "services/startup/reminders.h"
#include "services/startup/session_manager.h"
#include "services/startup/social_manager.h"

namespace recess {

void AddServices() {
    const Assembly assembly;
    NewObject("SocialManager").Add<SocialManager>().EnableAttribution = true;
    auto& consent = NewObject("GDPRManager").Add<GDPRManager>();
    // After a reload this copy gives way to the kept manager, which has its window already.
    if (!GDPRManager::Instance) consent.UI_Consent_GO = ConsentWindow(consent);
    NewObject("MonetizationManager").Add<MonetizationManager>();
}

void AddSessionCounter() {
    NewObject("SessionManager").Add<SessionManager>();
}

void AddReminders() {
    NewObject("PushNotifManager").Add<PushNotifManager>();
}

// The component is returned because the caller may still have settings to make on it.
UAManager& AddCaptureMode() {
    return NewObject("UAManager").Add<UAManager>();
}

}
