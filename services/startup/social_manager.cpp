/*
 * Analytics and the social network start when the component is created, attribution only on the
 * first frame. The social network may still need initializing; InitCallback then activates the app
 * once that has ended well. Later OnHideGame drives the time scale, 0 while the game is covered
 * and 1 when it is back.
 */
#include "services/startup/social_manager.h"

#include "engine/platform/analytics.h"
#include "engine/platform/settings.h"
#include "engine/platform/social.h"

namespace recess {

std::string SocialManager::ConfiguredDevKey() {
    return Settings::Text("attribution.developer_key");
}

void SocialManager::OnCreated() {
    if (Instance) {
        Destroy(Owner());
        return;
    }
    Analytics().Initialize();
    Instance = this;
    KeepAcrossLoads(Owner());
    if (Social().IsInitialized()) {
        Social().ActivateApp();
    } else {
        Social().Initialize({this, &SocialManager::InitCallback}, {this, &SocialManager::OnHideGame});
    }
}

void SocialManager::OnFirstFrame() {
    // A duplicate leaves OnCreated early. Should it still get a first frame, the check on Instance
    // keeps it from launching attribution again.
    if (Instance == this && EnableAttribution) InitializeAttribution();
}

void SocialManager::InitializeAttribution() {
    const std::string applicationId = Settings::Text("application_id");
    Attribution().SetDeveloperKey(ConfiguredDevKey());
    Attribution().SetDebug(DEBUG_Attribution);
    Attribution().SetApplicationId(applicationId);
    Log::Info(applicationId);
    Attribution().Launch(AttributionDevKey, Name());
}

void SocialManager::InitCallback() {
    if (Social().IsInitialized()) {
        Social().ActivateApp();
    } else {
        Log::Info("Failed to initialize the social network");
    }
}

void SocialManager::OnHideGame(bool isGameShown) {
    Log::Error(isGameShown ? "Resumed game" : "Paused game");
    Time::SetScale(isGameShown ? 1 : 0);
}

}
