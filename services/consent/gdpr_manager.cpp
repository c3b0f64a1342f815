/*
 * Settles the player's consent and keeps it in the store. CheckForGDPRConsentNeed reports a stored
 * answer at once, or starts a lookup that can run over several frames and hands its answer to
 * ReadRegion. That either stores consent for a country outside the list or opens the window, whose
 * answer comes in through SetConsent. ConsentAsked reloads the response on each call, so the store
 * outranks the field.
 */
#include "services/consent/gdpr_manager.h"

#include <array>

#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/platform/web_request.h"
#include "engine/storage/prefs.h"

namespace recess {
namespace {

constexpr std::array EU_CountryCodes{"BE", "BG", "CZ", "DK", "DE", "EE", "IE", "EL", "ES", "FR",
                                     "HR", "IT", "CY", "LV", "LT", "LU", "HU", "MT", "NL", "AT",
                                     "PL", "PT", "RO", "SI", "SK", "FI", "SE", "UK"};
/// What a lookup calls the countries listed above as EL and UK.
constexpr std::array kOtherSpellings{"GR", "GB"};

}

void GDPRManager::OnCreated() {
    if (Instance) {
        Destroy(Owner());
        return;
    }
    Instance = this;
    KeepAcrossLoads(Owner());
    DisplayUI(false);
}

bool GDPRManager::CountryNeedsGDPRConsent(std::string_view countryCode) {
    // Codes match exactly and in capitals: FR and GB pass, fr does not.
    return std::ranges::count(EU_CountryCodes, countryCode) + std::ranges::count(kOtherSpellings, countryCode) > 0;
}

std::string GDPRManager::PrivacyPolicyAddress() {
    return Settings::Text("links.privacy_policy");
}

bool GDPRManager::HasConsent() {
    // ConsentAsked has to run first, as it loads the response compared here.
    return ConsentAsked() ? UserConsentResponse == GDPRConsentUserResponse::CONSENT_GIVEN : GiveConsentIfLocaleUnknown;
}

bool GDPRManager::ConsentAsked() {
    using enum GDPRConsentUserResponse;
    UserConsentResponse = static_cast<GDPRConsentUserResponse>(Prefs::GetInt(Key_ConsentUserResponse));
    return UserConsentResponse == CONSENT_GIVEN || UserConsentResponse == CONSENT_DENIED;
}

void GDPRManager::SetConsent(bool consentGiven) {
    DisplayUI(false);
    Store(consentGiven ? GDPRConsentUserResponse::CONSENT_GIVEN : GDPRConsentUserResponse::CONSENT_DENIED);
    // HasConsent reads the store, so this comes after Store.
    OnConsentStateReady.Raise(HasConsent());
}

void GDPRManager::LearnMore() {
    OpenLink(PrivacyPolicyAddress());
}

void GDPRManager::CheckForGDPRConsentNeed() {
    if (ConsentAsked()) {
        OnConsentStateReady.Raise(HasConsent());
    } else {
        Run(LookUpRegion());
    }
}

Sequence GDPRManager::LookUpRegion() {
    const WebRequest request(Settings::Text("links.region_lookup"));
    while (!request.Done()) co_await NextFrame();
    const auto answer = request.Answer();
    if (!answer) {
        // A failed lookup stores nothing, so the next check tries again.
        Log::Error(answer.Error());
    } else if (!ConsentAsked()) {  // An answer that the player gave meanwhile stands.
        ReadRegion(*answer);
    }
}

void GDPRManager::ReadRegion(const std::string& answer) {
    Log::Info(answer);
    UserConsentResponse = GDPRConsentUserResponse::UNKNOWN;
    ConsentNeed = GDPRConsentNeed::NOT_NEEDED;
    Log::Error("Received : " + answer);

    const auto fields = JsonFields::Parse(answer);
    const std::string countryCode = fields ? fields->Text("countryCode").value_or("") : "";
    if (countryCode.empty()) {
        Log::Error("Could not get geo data: " + (fields ? "the answer has no countryCode" : fields.Error()));
        // Nothing is stored here, so HasConsent falls back on GiveConsentIfLocaleUnknown.
        return;
    }
    Log::Error("CC = " + countryCode);
    if (!CountryNeedsGDPRConsent(countryCode)) {
        // Stored without asking, so later checks find an answer and skip the lookup.
        Store(GDPRConsentUserResponse::CONSENT_GIVEN);
        return;
    }
    ConsentNeed = GDPRConsentNeed::NEEDED;
    // Set in the field only: a player who leaves without answering has nothing stored and goes
    // through the lookup again.
    UserConsentResponse = GDPRConsentUserResponse::CONSENT_DENIED;
    Log::Error("NEED CONSENT. SHOW WINDOW");
    AskConsent();
}

void GDPRManager::Store(GDPRConsentUserResponse response) {
    UserConsentResponse = response;
    Prefs::SetInt(Key_ConsentUserResponse, static_cast<int>(response));
}

}
