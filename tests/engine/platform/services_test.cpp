/*
 * Checks how links, the social service and remote settings deal with the game around them: what
 * gets out to the browser, and when callbacks get in. Callbacks belong to an object or component
 * and are held back until a frame runs, so the tests subscribe first, then run frames, then count
 * what was heard.
 */
#include "engine/platform/links.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/settings.h"
#include "engine/platform/social.h"
#include "tests/support/engine_test.h"

namespace recess {
namespace {

using namespace testing;
using Services = EngineTest;

TEST_F(Services, OnlyWebLinksReachTheBrowser) {
    std::vector<std::string> opened;
    Start([] {}, {.Desktop = {.Browse = [&](const std::string& address) { opened.push_back(address); }}});
    // Eight of the nine addresses must be dropped: they have no host, another scheme, or a space
    // or line break in them. The journal check below expects one event, so a dropped link leaves
    // no entry either.
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help", " http://a",
                                "http://a b", "http://a\n", "https://example.org/a?b=c"}) {
        OpenLink(address);
    }
    EXPECT_THAT(opened, ElementsAre("https://example.org/a?b=c"));
    EXPECT_THAT(Journal::Events(), ElementsAre(Field(&ServiceEvent::Service, "link")));
}

TEST_F(Services, CallbacksWaitForTheNextFrameAndDieWithTheirOwner) {
    Start();
    int heard = 0;
    Object& doomed = NewObject("doomed");
    // The amounts tell the listeners apart: 11 would mean that both were called, 10 the destroyed
    // one alone, and 2 that the living one was called twice.
    Social().Initialize({doomed, [&] { heard += 10; }}, {});
    Social().Initialize({NewObject("listener"), [&] { ++heard; }}, {});
    DestroyNow(doomed);
    EXPECT_FALSE(Social().IsInitialized());
    Frames(3);
    EXPECT_TRUE(Social().IsInitialized());
    EXPECT_EQ(heard, 1);
}

/// Takes a remote value the way a game does: subscribed when created, used in the first frame.
struct Tuned : Component {
    int Limit = 10;
    int LimitUsed = 0;
    int Updates = 0;

    void OnCreated() override { RemoteSettings().OnUpdated({this, &Tuned::Update}); }
    void OnFirstFrame() override { LimitUsed = Limit; }
    void Update() {
        ++Updates;
        Limit = RemoteSettings().GetInt("limit", Limit);
    }
};

// Subscribes a second component when the values have long been there; it must still be updated
// before its first frame.
struct LateSpawner : Component {
    void OnFrame() override {
        if (Time::Frame() == 3) NewObject("late").Add<Tuned>();
    }
};

TEST_F(Services, RemoteValuesArriveOnceAndBeforeTheSubscribersFirstFrame) {
    const auto build = [] {
        NewObject("early").Add<Tuned>();
        NewObject("spawner").Add<LateSpawner>();
    };
    // With a limit of 12 there is one update and 12 is used. Without remote values there is no
    // update, and the component keeps its own 10.
    for (const auto& [json, limit, updates] : {std::tuple{R"({"remote": {"limit": 12}})", 12, 1}, {"{}", 10, 0}}) {
        Start(build, {.Settings = *Settings::Parse(json)});
        Frames(6);
        // Without this the loop would pass even if the late component had not been created.
        EXPECT_THAT(FindAllInScene<Tuned>(), SizeIs(2));
        for (const auto& tuned : FindAllInScene<Tuned>()) {
            EXPECT_EQ(tuned->LimitUsed, limit) << tuned->Name();
            EXPECT_EQ(tuned->Updates, updates) << tuned->Name();
        }
    }
}

}
}
