/*
 * Tests when the player is asked for consent, what is stored and what the ads are told. Open
 * launches the services with the current settings, so Configure and Store come first.
 * OpenWithLookup points the region lookup at a local server with a prepared reply, and AwaitLookup
 * waits in real time for it to end. In the store 1 is consent, 2 a refusal and 0 no answer yet.
 */
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "services/consent/gdpr_manager.h"
#include "services/setup.h"
#include "tests/support/loopback_server.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kAnswerKey = "Key_ConsentUserResponse";

class Consent : public PlayTest {
protected:
    void Open() {
        Launch(AddServices);
        Play(0.5f);
    }
    void OpenWithLookup(const LoopbackServer& server) {
        ForgetProgress();
        // The timeout of one second keeps the case of a stalled server short. Doubled braces are
        // how fmt writes a single one.
        Configure(fmt::format(R"({{"links": {{"region_lookup": "{}"}}, "web": {{"timeout_seconds": 1}}}})",
                              server.Address()));
        Open();
        GDPRManager::Instance->CheckForGDPRConsentNeed();
    }
    /// Every way in which a lookup ends writes to the error log. The request runs in real time.
    void AwaitLookup() {
        // Frames lets the game take up the reply, and the sleep gives the request real time. The
        // 5000 rounds last at least ten seconds, well over the timeout.
        for (int i = 0; i < 5000 && Logged(LogLevel::Error).empty(); ++i) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_THAT(Logged(LogLevel::Error), Not(IsEmpty()));
        Play(0.5f);
    }
    static bool IsAsking() { return FindButton("consent-accept").has_value(); }
};

TEST_F(Consent, IsAssumedAndNotAskedWhereNoDialogApplies) {
    Open();
    EXPECT_FALSE(IsAsking());
    EXPECT_FALSE(GDPRManager::Instance->ConsentAsked());
    EXPECT_TRUE(GDPRManager::Instance->HasConsent());
    EXPECT_THAT(Events("ads", "consent"), IsEmpty());
}

TEST_F(Consent, IsAskedOnceEvenAcrossAReloadAndPassedToTheAds) {
    Configure(R"({"ads": {"consent_applies": true}})");
    for (const auto& [button, stored, flag] :
         {std::tuple{"consent-accept", 1, "True"}, {"consent-refuse", 2, "False"}}) {
        ForgetProgress();
        Open();
        ReloadScene();
        Frames(2);
        // The match is exact, so a second dialog left by the reload would fail here.
        EXPECT_THAT(ButtonNames(), testing::UnorderedElementsAre("consent-accept", "consent-refuse"));
        Press(button);
        EXPECT_EQ(Prefs::GetInt(kAnswerKey), stored);
        EXPECT_THAT(EventNames("ads", "consent"), ElementsAre(flag));
        EXPECT_FALSE(IsAsking());

        Open();
        EXPECT_FALSE(IsAsking());
        EXPECT_THAT(EventNames("ads", "consent"), ElementsAre(flag));
    }
}

TEST_F(Consent, AnUnknownStoredAnswerIsAskedAgainWithTheLinkFromTheSettings) {
    Configure(R"({"ads": {"consent_applies": true}, "links": {"privacy_policy": "https://example.org/privacy"}})");
    // Neither 1 nor 2, so it counts as no answer.
    Store(kAnswerKey, 7);
    Open();
    Press("learn-more");
    EXPECT_THAT(EventNames("link"), ElementsAre("https://example.org/privacy"));
    EXPECT_TRUE(IsAsking());
}

TEST_F(Consent, TheLookupAsksInEuropeAndDecidesElsewhere) {
    // Greece and the United Kingdom appear under their ISO codes, GR and GB, and under the codes
    // the EU uses, EL and UK. For the US consent is stored as 1 without a question.
    for (const auto& [code, asks] :
         {std::pair{"FR", true}, {"EL", true}, {"UK", true}, {"GR", true}, {"GB", true}, {"US", false}}) {
        SCOPED_TRACE(code);
        const LoopbackServer server(LoopbackServer::Http(200, fmt::format(R"({{"countryCode": "{}"}})", code)));
        OpenWithLookup(server);
        AwaitLookup();
        EXPECT_EQ(IsAsking(), asks);
        EXPECT_EQ(Prefs::GetInt(kAnswerKey), asks ? 0 : 1);
        EXPECT_EQ(GDPRManager::Instance->ConsentNeed, asks ? GDPRConsentNeed::NEEDED : GDPRConsentNeed::NOT_NEEDED);
        EXPECT_THAT(Events("ads", "consent"), IsEmpty());
    }
}

TEST_F(Consent, AFailedLookupDecidesNothing) {
    struct Case {
        std::optional<std::string> Response;
        bool Unreadable;
    };
    // The status outranks the body, so a 500 that names the US decides nothing. The nullopt is a
    // server that stalls. `Unreadable` marks the replies with status 200 but no usable country
    // code, whose error text is checked too.
    const Case cases[] = {
        {LoopbackServer::Http(500, R"({"countryCode": "US"})"), false},
        {std::nullopt, false},
        {"\x01\x02 not even a status line", false},
        {LoopbackServer::Http(200, "<html>\xff\xfe"), true},
        {LoopbackServer::Http(200, R"({"status": "fail"})"), true},
        {LoopbackServer::Http(200, R"({"countryCode": 33})"), true},
        {LoopbackServer::Http(200, R"({"countryCode": ""})"), true},
    };
    for (const auto& [response, unreadable] : cases) {
        SCOPED_TRACE(response.value_or("a stall"));
        const LoopbackServer server(response);
        OpenWithLookup(server);
        AwaitLookup();
        EXPECT_FALSE(IsAsking());
        EXPECT_FALSE(Prefs::Has(kAnswerKey));
        if (unreadable) {
            EXPECT_THAT(Logged(LogLevel::Error), Contains(StartsWith("Could not get geo data: ")));
        }
    }
}

TEST_F(Consent, ALateLookupDoesNotOverruleThePlayer) {
    const LoopbackServer server(LoopbackServer::Http(200, R"({"countryCode": "US"})"));
    OpenWithLookup(server);
    // The player refuses before the reply is taken up. That reply alone would store 1, so a 2 at
    // the end shows that the refusal stands. The loop gives it at least 200 milliseconds to
    // arrive.
    GDPRManager::Instance->SetConsent(false);
    for (int i = 0; i < 100; ++i) {
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Prefs::GetInt(kAnswerKey), 2);
}

}
}
