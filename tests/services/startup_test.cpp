/*
 * Starts the game's services in small scenes and checks what they did through the journal of
 * service calls, the log and the stored values. The scenes are built by the same setup functions
 * that the tests include from the services. Several tests reload or relaunch, because what matters
 * is which work is repeated and which is done once.
 */
#include "engine/platform/settings.h"
#include "services/setup.h"
#include "services/startup/social_manager.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Startup = PlayTest;

TEST_F(Startup, ServicesStartOncePerRunAndEveryLoadIsASession) {
    Launch([] {
        AddServices();
        AddSessionCounter();
    });
    for (int reload = 0; reload < 2; ++reload) {
        ReloadScene();
        Frames(3);
    }
    // The launch and two reloads make three loads, and the stored count then stands one above
    // that. The services, in contrast, start once for the whole run.
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 4);
    EXPECT_EQ(Events("ads", "initialize").size(), 1u);
    EXPECT_EQ(Events("attribution", "launch").size(), 1u);
    EXPECT_EQ(Events("social", "activate").size(), 1u);
}

TEST_F(Startup, TheKeysAreNeverLogged) {
    Launch(AddServices);
    Frames(3);
    // A key could turn up in a log line or in a recorded service call, so both are searched, the
    // calls by name and printed value.
    std::vector<std::string> written = Logged();
    for (const auto& event : Journal::Events()) written.push_back(event.Name + testing::PrintToString(event.Value));
    for (const char* key : {"ads.key", "attribution.developer_key"}) {
        EXPECT_THAT(written, Each(Not(HasSubstr(Settings::Text(key))))) << key;
    }
}

TEST_F(Startup, AttributionIsOptionalAndASocialWindowPausesTheGame) {
    Launch([] { NewObject("Social").Add<SocialManager>(); });
    EXPECT_THAT(Events("attribution"), IsEmpty());
    // The argument is true when the game is visible again. Hiding comes first, so that the second
    // call has to bring the scale back from 0 to 1.
    for (const bool shown : {false, true}) {
        SocialManager::Instance->OnHideGame(shown);
        EXPECT_EQ(Time::Scale(), shown ? 1 : 0);
    }
}

TEST_F(Startup, RemindersAreScheduledOnceForSixInTheEvening) {
    Launch(AddReminders);
    std::vector<std::string> reminders;
    for (const auto& event : Events("notification", "schedule")) {
        reminders.push_back(std::get<std::string>(event.Value) + " " + event.Name);
    }
    // The calendar starts on 3 March at 19:30, when six o'clock has passed, so the reminders fall
    // one, three and seven days later.
    EXPECT_THAT(reminders, ElementsAre("2027-03-04T18:00:00 Did you claim your daily reward ?",
                                       "2027-03-06T18:00:00 How many opponents did you defeat today ",
                                       "2027-03-10T18:00:00 Did you claim your daily reward ?"));
    // Events covers the current run only, so an empty list means that the second launch on the
    // same data scheduled nothing.
    Relaunch();
    EXPECT_THAT(Events("notification"), IsEmpty());
}

}
}
