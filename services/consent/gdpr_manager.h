#pragma once

#include "engine/core/component.h"

namespace recess {

enum class GDPRConsentUserResponse { UNKNOWN, CONSENT_GIVEN, CONSENT_DENIED };
enum class GDPRConsentNeed { UNKNOWN, NEEDED, NOT_NEEDED };

/// Keeps the player's answer to whether ads may use personal data. The first one of a run is kept across scene loads.
class GDPRManager final : public Component {
public:
    static constexpr std::string_view Key_ConsentUserResponse = "Key_ConsentUserResponse";
    static inline Ref<GDPRManager> Instance;
    /// Carries the answer, once there is one.
    static inline Event<bool> OnConsentStateReady;

    /// The consent window. Put it below this object, so that it is kept too.
    Ref<Object> UI_Consent_GO;
    /// The answer assumed while none is stored.
    bool GiveConsentIfLocaleUnknown = true;
    GDPRConsentNeed ConsentNeed = GDPRConsentNeed::UNKNOWN;
    GDPRConsentUserResponse UserConsentResponse = GDPRConsentUserResponse::UNKNOWN;

    static bool CountryNeedsGDPRConsent(std::string_view countryCode);
    /// From the settings; it may be empty.
    static std::string PrivacyPolicyAddress();

    bool HasConsent();
    bool ConsentAsked();

    void AskConsent() { DisplayUI(true); }
    void DisplayUI(bool state) { UI_Consent_GO->SetActive(state); }
    void SetConsent(bool consentGiven);
    /// Opens the privacy policy.
    void LearnMore();
    /// Without a stored answer, looks the player's country up and asks only where that is required.
    void CheckForGDPRConsentNeed();

private:
    void OnCreated() override;

    Sequence LookUpRegion();
    void ReadRegion(const std::string& answer);
    void Store(GDPRConsentUserResponse response);
};

}
