/*
 * Drives the ready-made interface parts through real taps and key presses and checks what the
 * player can see and reach. Small components in the scene count the touches and jumps that get
 * through, which shows whether a button or panel kept a touch from what lies behind it. The level
 * test ends the game through the game manager, and the settings test relaunches to see what was
 * stored.
 */
#include "kit/widgets/widgets.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/queries.h"
#include "framework/flow/game_manager.h"
#include "kit/sounds/sound_setup.h"
#include "playtest/inspection.h"
#include "tests/support/play_test.h"

namespace recess::kit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct PressCounter : Component, PointerHandler {
    int Presses = 0;
    void OnPress(const PointerEvent&) override { ++Presses; }
};

class Widgets : public PlayTest {
protected:
    void LaunchPlainGame() {
        Launch([] {
            auto& ui = Interface();
            StandardPanels(ui, NewObject("manager").Add<GameManager>(), "HOP", "Tap to hop.");
            TouchSurface(ui).Add<PressCounter>();
            AddSounds();
        });
    }

    void TearDown() override {
        // The screen settings are static and outlast the scene, so they are put back for the next
        // test.
        Screen::FitWindow(1080, 1920);
        Screen::SetUnsafeEdges(0, 0);
        PlayTest::TearDown();
    }

    static int Presses() { return FindInScene<PressCounter>()->Presses; }
    static Sprite IconOn(std::string_view button) { return IconOf(FindByName(button)).Picture; }
};

TEST_F(Widgets, TheStandardPanelsLeadThroughALevelAndBack) {
    LaunchPlainGame();
    // The second pass starts from the title again, so it also proves that the first button led
    // back there.
    for (const auto& [end, heading, button] : {std::tuple{&GameManager::GameOver, "GAME OVER", "retry"},
                                               {&GameManager::LevelSuccess, "LEVEL COMPLETE", "next"}}) {
        EXPECT_THAT(VisibleTexts(), UnorderedElementsAre("HOP", "PLAY", "Tap to hop."));
        Press("play");
        Tap();
        // The count is 1 in both passes, because the way back builds the scene anew with a fresh
        // counter.
        EXPECT_EQ(Presses(), 1);

        std::invoke(end, *GameManager::Instance);
        Play(0.5f);
        EXPECT_THAT(VisibleTexts(), Contains(heading));
        EXPECT_THAT(ButtonNames(), ElementsAre(button));
        // This tap lands in a corner away from the button. The end panel has to swallow it, so the
        // count stays at 1.
        Tap({20, 20});
        EXPECT_EQ(Presses(), 1);
        Press(button);
        Frames();
    }
}

TEST_F(Widgets, TheSettingsMenuSwitchesEachSettingAndShowsItAfterARelaunch) {
    LaunchPlainGame();
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("play", "settings"));
    Press("settings");
    Play(0.5f);
    // One press each turns the settings off, which relies on all three being on at the start.
    for (const char* name : {"sound", "music", "vibration"}) Press(name);

    // The first pass checks the menu just after the presses, the second after a relaunch, without
    // opening the menu again.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(UserConfig::SoundFX() || UserConfig::BackgroundMusic() || UserConfig::Vibration());
        EXPECT_EQ(IconOn("sound"), IconSprite(Glyph::SoundOff));
        EXPECT_EQ(IconOn("music"), IconSprite(Glyph::MusicOff));
        EXPECT_EQ(IconOn("vibration"), IconSprite(Glyph::VibrationOff));
        Relaunch();
    }
}

TEST_F(Widgets, ButtonsKeepToTheSafeAreaOfATallScreenAndTheLockCoversThem) {
    // Size and edges are set before the launch, so that the interface is laid out for them from
    // its first frame.
    Screen::FitWindow(1080, 2400);
    Screen::SetUnsafeEdges(60, 120);
    LaunchPlainGame();
    Frames(2);
    EXPECT_THAT(FindByName("settings")->Position(), IsNear({110, 2180, 0}, 0.1f));
    // The button stays centred, 540 being half of the width of 1080.
    EXPECT_THAT(FindByName("play")->Position(), IsNear({540, 420, 0}, 0.1f));

    // The buttons still exist under the lock, but none of them may be reported as within reach.
    UIController::Instance->SetLoadingLockScreenState(true);
    EXPECT_THAT(ButtonNames(), testing::IsEmpty());
}

TEST_F(Widgets, TapAnywhereLiesBetweenTheDimAndTheOtherButtons) {
    Launch([] {
        Object& screen = SafeArea(Interface());
        // The close button is added first and the catch-all last. Stacked simply in that order,
        // the dim and the catch-all would cover it, so the widgets must find their own places.
        CloseButton(screen);
        Dim(screen);
        TapAnywhere(screen, "continue");
    });
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("close", "continue"));
}

struct JumpCounter : Component {
    int Jumps = 0;
    // The bool adds 1 in a frame where the press is reported and 0 otherwise, so holding would not
    // count twice.
    void OnFrame() override { Jumps += Input::ButtonPressed("Jump"); }
};

TEST_F(Widgets, AnInputButtonJumpsLikeItsKeyAndKeepsTheTouchFromTheSurfaceBehind) {
    Launch([] {
        auto& ui = Interface();
        TouchSurface(ui).Add<PressCounter>();
        InputButton(SafeArea(ui), "Jump", Glyph::Play, AtBottomRight(60, 60));
        NewObject("counter").Add<JumpCounter>();
    });
    Press("jump");
    TapKey(Key::Space);
    // One jump comes from the button on the screen and one from the space key.
    EXPECT_EQ(FindInScene<JumpCounter>()->Jumps, 2);
    EXPECT_EQ(Presses(), 0);
}

TEST_F(Widgets, AToggleFlipsOnEachTap) {
    std::vector<bool> changes;
    Launch([&] {
        auto& toggle = ToggleSwitch(SafeArea(Interface()), "option", AtCenter(), true);
        toggle.Changed.Add(toggle, [&](bool on) { changes.push_back(on); });
    });
    Press("option");
    Press("option");
    // The switch starts on, so the first tap reports false. The starting state itself is not
    // reported.
    EXPECT_THAT(changes, ElementsAre(false, true));
}

}
}
