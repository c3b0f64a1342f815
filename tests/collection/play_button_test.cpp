#include "engine/core/scene.h"
#include "playtest/inspection.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PlayButton : public PlayTest {};

// The press and release on PLAY start the game and reach nothing behind the button; the next tap is the first.
TEST_F(PlayButton, StartsTheGameAndIsNotItsFirstTap) {
    struct Case {
        const char* Scene;
        const char* BeforeTap;
        const char* AfterTap;
        const char* LoggedOnTap;
    };
    for (const Case& c : {Case{"charge-jump", "0 jumps", "1 jump", "Charge time"},
                          {"line-drawer", "0 lines", "1 line", nullptr},
                          {"grapple-swing", nullptr, nullptr, "hit at"},
                          {"magnet", nullptr, nullptr, "Clicked"},
                          {"aqueduct", nullptr, nullptr, "Clicked"},
                          {"word-islands", nullptr, nullptr, "Clicked"}}) {
        // A build of a few families leaves the others' scenes out.
        if (!FindScene(c.Scene)) continue;
        SCOPED_TRACE(c.Scene);
        Launch(c.Scene);
        Press("play");
        Play(0.5f);
        if (c.BeforeTap) {
            EXPECT_THAT(VisibleTexts(), Contains(c.BeforeTap));
        }
        if (c.LoggedOnTap) {
            EXPECT_THAT(Logged(), Not(Contains(HasSubstr(c.LoggedOnTap))));
        }
        Tap({540, 700});
        Play(0.5f);
        if (c.AfterTap) {
            EXPECT_THAT(VisibleTexts(), Contains(c.AfterTap));
        }
        if (c.LoggedOnTap) {
            EXPECT_THAT(Logged(), Contains(HasSubstr(c.LoggedOnTap)));
        }
    }
}

}
}
