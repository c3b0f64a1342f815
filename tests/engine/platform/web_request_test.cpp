/*
 * Makes real requests to small servers on the loopback address and checks the text or the error
 * that comes back. Most tests wait for the answer in one helper, while the last one also leaves a
 * request unanswered. Settings such as the time limit are applied before the request that should
 * follow them is made.
 */
#include "engine/platform/web_request.h"

#include "engine/platform/settings.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace recess {
namespace {

using namespace testing;

class Web : public EngineTest {
protected:
    void SetUp() override { Start(); }

    // Polls without running any frames, so a request has to make progress by itself.
    static Result<std::string> Fetch(const std::string& address) {
        const WebRequest request(address);
        while (!request.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request.Answer();
    }
};

TEST_F(Web, FetchesJsonThroughARedirect) {
    // Created first, because its address goes into the redirect below.
    const LoopbackServer target(LoopbackServer::Http(200, R"({"countryCode": "FR", "lat": 48.8})"));
    const LoopbackServer front("HTTP/1.1 302 -\r\nLocation: " + target.Address() + "\r\n\r\n");
    const auto answer = Fetch(front.Address());
    ASSERT_TRUE(answer) << answer.Error();
    const auto fields = JsonFields::Parse(*answer);
    EXPECT_EQ(fields->Text("countryCode"), "FR");
    // The field is there but holds a number, and Text() does not convert it.
    EXPECT_EQ(fields->Text("lat"), std::nullopt);
}

TEST_F(Web, EveryBadAnswerIsAFailure) {
    // The second body is one byte over the limit. The third promises 99 bytes and sends 3.
    const std::pair<std::string, const char*> cases[]{
        {LoopbackServer::Http(503, "{}"), "HTTP error 503"},
        {LoopbackServer::Http(200, std::string(WebRequest::kSizeLimit + 1, ' ')), "too long"},
        {"HTTP/1.1 200 -\r\nContent-Length: 99\r\n\r\ncut", "partial"},
        {"HTTP/1.1 302 -\r\nLocation: file:///etc/passwd\r\n\r\n", "protocol"},
        {"garbage", "protocol"},
    };
    for (const auto& [response, error] : cases) {
        EXPECT_THAT(Fetch(LoopbackServer(response).Address()).Error(), HasSubstr(error));
    }
    // The server is gone at the end of this statement, so nobody listens at the address it leaves
    // behind. In the loop above, the server lives until the fetch in the same statement is over.
    const std::string closed = LoopbackServer("").Address();
    EXPECT_THAT(Fetch(closed).Error(), HasSubstr("connect"));
    EXPECT_THAT(Fetch("file:///etc/passwd").Error(), HasSubstr("http or https"));
}

TEST_F(Web, AStallEndsInTimeAndHoldsNothingUp) {
    const LoopbackServer silent(std::nullopt);
    Settings::Apply(*Settings::Parse(R"({"web": {"timeout_seconds": 0.1}})"));
    EXPECT_THAT(Fetch(silent.Address()).Error(), HasSubstr("Timeout"));

    // Were either starting or abandoning to wait for the answer, the test would run out of time.
    Settings::Apply(*Settings::Parse(R"({"web": {"timeout_seconds": 600}})"));
    const WebRequest abandoned(silent.Address());
    Frames(5);
    EXPECT_FALSE(abandoned.Done());
}

}
}
