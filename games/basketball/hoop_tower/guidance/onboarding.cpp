/*
 * Sends each onboarding event a single time by keeping a mark in the stored preferences under the
 * same key that names the event.
 */
#include "games/basketball/hoop_tower/guidance/onboarding.h"

#include "engine/platform/analytics.h"
#include "engine/storage/prefs.h"

namespace recess::hoop_tower {

void OnboardingManager::SendOnboardingEvent(const std::string& eventDescription, float value) {
    // The value is no part of the key, so a repeat with another value is dropped too.
    const std::string key = "SENT_" + eventDescription;
    if (Prefs::GetInt(key) != 0) return;
    Prefs::SetInt(key, 1);
    Analytics().Design(key, value == kNoValue ? std::nullopt : std::optional<double>(value));
}

}
