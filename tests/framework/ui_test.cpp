/*
 * Checks the interface layer: panels and their history, HUD groups, text displayers, and the
 * fitting of canvases to the safe part of the display. Each fixture has a helper that builds the
 * piece under test, after which a test makes requests, lets frames pass and reads alpha, activity,
 * visible texts or logged errors. Many tests look twice, once while a fade is running and once
 * after it, because later requests must win over unfinished ones. Panels are addressed by name or
 * by their index in UIPanels.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/text/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/camera/camera_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/progress_faker.h"
#include "framework/flow/roles.h"
#include "framework/ui/canvas_helper.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/displayers.h"
#include "framework/ui/hud.h"
#include "tests/framework/framework_test.h"

namespace recess {
namespace {

using enum UIPanelName;

class Panels : public FrameworkTest {
protected:
    // The panels stand in UIPanels in the order of the names given, so with the default list index
    // 0 is the title, 1 the gameplay panel and 2 the shop.
    UIController& Begin(std::initializer_list<UIPanelName> names = {TITLE_SCREEN, GAMEPLAY, SHOP}) {
        LaunchEmpty();
        return AddPanels(names);
    }
};

// A gain that would stand half off the screen moves in just far enough; one well inside stays where it is.
TEST_F(Panels, AWorldTextKeptWithinTheScreenMovesInFromTheEdges) {
    LaunchEmpty();
    NewObject("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    const auto gain = [](Vector3 at) -> Text3D& {
        Object& text = NewObject("Points").SetPosition(at);
        text.Add<WithinTheScreen>();
        return text.Add<Text3D>("+20$", 1.f);
    };
    const Text3D& inside = gain({0, 0, 0});
    const Text3D& left = gain({-3.2f, 0, 0});
    const Text3D& corner = gain({3.1f, 5.6f, 0});
    Frames(1);
    // The margin is 12 pixels on every side, and the half pixel added around it absorbs rounding
    // in the projection.
    const Rect screen = Rect{Vector2(12), Screen::Size() - 12.f}.Grown(Vector2(0.5f));
    const Viewpoint view = Camera::Main()->View();
    EXPECT_EQ(inside.Owner().Position(), Vector3(0));
    for (const Text3D* text : {&left, &corner}) {
        const Rect box = text->ScreenBox(view);
        EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max)) << text->Owner().Position().x;
        EXPECT_NEAR(text->Owner().Position().z, 0, 1e-3f) << "it moves across the view, not nearer";
    }
    // The left edge must land on the margin itself; a text pushed further in would pass the check
    // above but fail here.
    EXPECT_NEAR(left.ScreenBox(view).Min.x, 12, 0.5f) << "just far enough";
}

TEST_F(Panels, CrossFadeEvenWhilePausedAndALateShowOutlivesAnEarlierHide) {
    UIController& ui = Begin();
    UIPanel& title = *ui.UIPanels[0];
    // With the time scale at 0 the game stands still, so any progress below shows that the fades
    // do not depend on game time.
    Time::SetScale(0);
    ui.ShowPanelInstantly(TITLE_SCREEN);
    ui.ShowPanel(SHOP);
    Frames(6);
    // Six frames are 0.1 s, in which the title has lost about 0.4 of its alpha, in line with a
    // fade of a quarter of a second. It already lets touches through while it is still visible.
    EXPECT_THAT(title.PanelCanvasGroup().Alpha, FloatNear(0.6f, 0.07f));
    EXPECT_FALSE(title.PanelCanvasGroup().BlocksTouches);

    // The title is asked for again while its own hide is still running. If the end of that hide
    // were not cancelled, it would switch the panel off after it had been shown.
    ui.ShowPanel(TITLE_SCREEN);
    Play(0.3f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_EQ(title.PanelCanvasGroup().Alpha, 1);
    EXPECT_FALSE(ui.UIPanels[2]->Owner().IsActive());
}

TEST_F(Panels, StepBackThroughAHistoryWithoutRepeats) {
    UIController& ui = Begin();
    // The repeated SHOP enters the history once. From GAMEPLAY the steps back are therefore SHOP,
    // then TITLE_SCREEN, and the third finds nothing and logs an error without changing the panel.
    // Had SHOP been kept twice, the second step would have stayed on it.
    for (const auto name : {TITLE_SCREEN, SHOP, SHOP, GAMEPLAY}) ui.ShowPanel(name);
    ui.HidePanel(GAMEPLAY);
    ui.ShowPreviousPanelInstantly();
    EXPECT_THAT(ShownPanels(), ElementsAre("SHOP"));
    ui.ShowPreviousPanel();
    ui.ShowPreviousPanel();
    Play(0.3f);
    EXPECT_THAT(ShownPanels(), ElementsAre("TITLE_SCREEN"));
    EXPECT_THAT(Errors(), ElementsAre("Not enough screens in history"));
}

TEST_F(Panels, TheLastOfANameShowsAndSetsTheBlurAndUnknownOnesChangeNothing) {
    UIController& ui = Begin({SHOP, GAMEPLAY, SHOP});
    CameraBlur& blur = *(Make<CameraManager>().MainCameraBlur = Make<CameraBlur>());
    // Two panels share the name SHOP, and only the last one asks for blur. Seeing the blur come on
    // thus proves that the name leads to index 2 and not to index 0.
    ui.UIPanels[2]->BlurBackground = true;
    ui.ShowPanel(GAMEPLAY);
    EXPECT_FALSE(blur.IsEnabled());
    // The false keeps the panels already shown, which is why GAMEPLAY is still listed beside SHOP
    // at the end.
    ui.ShowPanel(SHOP, false);

    ui.ShowPanel(LOTTERY);
    ui.HidePanel(static_cast<UIPanelName>(15));
    // An index outside the list, here -1 and 3 with three panels, is ignored without a message,
    // while an unknown name is logged. The value 15 has no name, so its number is printed.
    ui.HidePanel(-1);
    ui.HidePanelInstantly(3);
    Play(0.3f);
    EXPECT_TRUE(blur.IsEnabled());
    EXPECT_THAT(ShownPanels(), testing::UnorderedElementsAre("GAMEPLAY", "SHOP"));
    EXPECT_FALSE(ui.UIPanels[0]->IsShown());
    EXPECT_THAT(Errors(),
                ElementsAre("[UIController] Panel not found : LOTTERY", "[UIController] Panel not found : 15"));
}

TEST_F(Panels, ABannerSlidesInFromTheLeftAndOutToTheRight) {
    UIController& ui = Begin();
    Object& banner = NewObject("Banner");
    // The animation sits on the title panel but moves a separate object, so the banner's place is
    // read from that object.
    ui.UIPanels[0]->Owner().Add<UIPanelAnimation_BannerInOut>().BannerGO = banner;
    ui.ShowPanel(TITLE_SCREEN);
    // The banner must be at its starting place as soon as the panel is asked for, before any frame
    // passes, or it would flash up in the wrong spot.
    EXPECT_EQ(banner.LocalPosition().x, -3000);
    Play(0.3f);
    EXPECT_EQ(banner.LocalPosition().x, 0);
    ui.ShowPanel(SHOP);
    Play(0.3f);
    EXPECT_EQ(banner.LocalPosition().x, 3000);
}

TEST_F(Panels, TheFlashFadesOutAndTheCashOverlayObeysTheLastRequest) {
    UIController& ui = Begin();
    ui.Flash();
    EXPECT_THAT(Errors(), ElementsAre("Can't flash because FlashImage is null"));
    ui.FlashImage = AddImage(ui, "Flash", {10, 10});
    ui.CashOverlay = Make<CanvasGroup>();
    // The first request had no image and only logged an error. The repeated one works without any
    // reset, so the failed call left nothing that blocks it.
    ui.Flash();
    ui.ShowCashOverlay();
    Frames(3);
    EXPECT_THAT(ui.FlashImage->Tint.a, FloatNear(0.7f, 0.12f));
    // The hide arrives three frames after the show, and the overlay has to end at 0 whichever fade
    // began first.
    ui.HideCashOverlay();
    Play(0.3f);
    EXPECT_EQ(ui.FlashImage->Tint, kWhite.WithAlpha(0));
    EXPECT_EQ(ui.CashOverlay->Alpha, 0);
}

TEST_F(Panels, TheCrossGoesToTheTitleAndThenRedrawsTheRoad) {
    struct Road : Component, TreasureRoad {
        std::vector<std::string> PanelsSeen;
        // Records which panels are up at the moment of the call. That is how the test checks the
        // order: the title must already be showing when the road is redrawn.
        void EnableRoadChest() override { PanelsSeen = ShownPanels(); }
    };
    Begin().ShowPanelInstantly(SHOP);
    auto& road = Make<Road>();
    TreasureRoad::Instance = road;
    Make<CrossButton>().GoToTitleMenu();
    EXPECT_THAT(road.PanelsSeen, ElementsAre("TITLE_SCREEN"));
}

class Hud : public FrameworkTest {
protected:
    // The type is set inside the callback, together with the canvas group that the fade works on,
    // because the manager files each group under its type.
    static HUDElement& AddGroup(UI_Types type) {
        return Make<HUDElement>([&](HUDElement& group) {
            group.type = type;
            group.Owner().Add<CanvasGroup>();
        });
    }
};

TEST_F(Hud, ClosesTheOthersAtOnceAndThenFades) {
    LaunchEmpty();
    HUDElement &menu = AddGroup(UI_Types::Menu), &play = AddGroup(UI_Types::GamePlay);
    // The arguments ask for the menu to show, over half a second, closing the others. The other
    // group goes off at once, before any frame, while the menu counts as displayed only when its
    // fade is complete.
    HUDManager::Instance()->DisplayElement(UI_Types::Menu, true, 0.5f, true);
    EXPECT_FALSE(play.Owner().IsActive());
    Play(0.25f);
    EXPECT_FALSE(menu.isDisplay());
    Play(0.3f);
    EXPECT_TRUE(menu.isDisplay());

    HUDManager::Instance()->DisplayElement(UI_Types::Menu, false, 0.2f, false);
    // While fading out the object has to stay active, since switching it off early would cut the
    // fade short.
    EXPECT_TRUE(menu.Owner().IsActive());
    Play(0.25f);
    EXPECT_FALSE(menu.Owner().IsActive());
}

TEST_F(Hud, KeepsTheFirstGroupOfAKeyAndReportsTheRest) {
    LaunchEmpty();
    HUDElement& first = AddGroup(UI_Types::Retry);
    // The second Retry is reported and does not replace the first. Two groups of type NONE cause
    // no message, so that type may be used repeatedly.
    for (const auto type : {UI_Types::Retry, UI_Types::NONE, UI_Types::NONE}) AddGroup(type);
    EXPECT_EQ(HUDManager::Instance()->getElement(UI_Types::Retry), &first.Owner());
    EXPECT_FALSE(HUDManager::Instance()->getElement(UI_Types::Star));
    EXPECT_THAT(Errors(), ElementsAre("HUDManager already contains key Retry", "No Element with the Type :Star"));
}

TEST_F(Hud, AGroupMadeAfterTheManagerShutDownStillWorksByItself) {
    Launch([] { AddGroup(UI_Types::Menu); });
    ReloadScene();
    Frames();
    const auto group = FindInScene<HUDElement>();
    // The group is told directly, without going through the manager, and must finish its fade and
    // switch itself off.
    group->displayGroup(false, 0.1f);
    Play(0.2f);
    EXPECT_FALSE(group->Owner().IsActive());
}

class Displayers : public FrameworkTest {
protected:
    template <class T>
    static T& AddText() {
        // The label starts as "old", which lets a test see whether a displayer has written to it
        // yet.
        return AddLabel(NewOverlayCanvas("Canvas"), "Text", {900, 200}, "old").Owner().Add<T>();
    }
};

TEST_F(Displayers, ShowTheLevelWhateverTheOrderOfCreation) {
    Store("LM_CurrentLevel", 4);
    Launch([] {
        // With level 4 stored, the offset of -1 gives "Level 3". The displayers are created before
        // the level manager they read from, so they may not rely on finding it at once.
        AddText<CurrentLevelDisplayer>().IndexOffset = -1;
        Make<Text3D>().Owner().Add<CurrentLevelDisplayer3D>().Suffix = "!";
        Make<ProgressFaker>().LevelsToReachZero = 2;
        AddText<FakeProgressDisplayer>();
        Make<LevelManager>();
    });
    EXPECT_THAT(VisibleTexts(),
                testing::UnorderedElementsAre("Level 3", "Level 4!", "00.0% of players\ncompleted this level"));

    Launch([] {
        AddText<CurrentLevelDisplayer>();
        AddText<FakeProgressDisplayer>();
    });
    // With neither a level manager nor a progress faker in the scene, the labels show nothing at
    // all, not even their initial "old".
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(Displayers, TheScoreChangesAtTheTopOfItsLastBump) {
    Launch([] {
        Make<GameManager>();
        AddText<ScoreDisplayer>().TextPrefix = "x";
        Make<Slider>().Owner().Add<LevelProgressSliderDisplayer>();
    });
    GameManager::Instance->AddScore(10);
    Frames(4);
    GameManager::Instance->AddScore(15);
    Frames(4);
    // Eight frames after the first points the text is still unchanged, because the second score
    // started the bump afresh. The text then goes straight to the sum, 10 + 15 = 25.
    EXPECT_THAT(VisibleTexts(), ElementsAre("old"));
    Play(0.2f);
    EXPECT_THAT(VisibleTexts(), ElementsAre("x25"));
    EXPECT_EQ(FindInScene<ScoreDisplayer>()->Owner().LocalScale(), Vector3(1));
    EXPECT_FLOAT_EQ(FindInScene<Slider>()->Share(), 0.25f);
}

class SafeAreas : public FrameworkTest {
protected:
    // The display settings are static and outlive the scene, so they are put back here; otherwise
    // the edges and window shape of one test would carry over into the next.
    ~SafeAreas() override {
        Screen::SetUnsafeEdges(0, 0);
        Screen::FitWindow(1080, 1920);
    }

    static UIRect& AddHelpedCanvas(std::string childName) {
        // This object lives until the function returns, so the helper and its child are both
        // created within its lifetime.
        const Assembly assembly;
        return AddRect(NewOverlayCanvas("Canvas").Owner().Add<CanvasHelper>(), std::move(childName)).Stretch();
    }
};

TEST_F(SafeAreas, FollowTheDisplayOnEveryCanvasAndAnnounceAChangeOnce) {
    Screen::SetUnsafeEdges(0, 192);
    LaunchEmpty();
    UIRect &other = AddHelpedCanvas("Other"), &safe = AddHelpedCanvas("SafeArea");
    UIController& ui = AddPanels({});
    int resizes = 0;
    CanvasHelper::onResolutionChange.Add(ui, [&] { ++resizes; });
    Frames();
    // An unsafe strip of 192 out of 1920 at the top leaves 0.9 of the height. Further down, 480 at
    // the bottom raises the lower anchor to 480 / 1920 = 0.25.
    EXPECT_FLOAT_EQ(safe.AnchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(ui.ScreenOffset->AnchorMax().y, 0.9f);

    Screen::SetUnsafeEdges(480, 0);
    Screen::FitWindow(800, 600);
    Frames(3);
    EXPECT_FLOAT_EQ(safe.AnchorMin().y, 0.25f);
    EXPECT_FLOAT_EQ(ui.ScreenOffset->AnchorMin().y, 0.25f);
    // Only the child named "SafeArea" is fitted; the one with another name keeps its full stretch.
    EXPECT_EQ(other.AnchorMin().y, 0);
    // Edges and window changed together and three frames went by, yet listeners hear of it once.
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(CanvasHelper::isLandscape());
}

TEST_F(SafeAreas, ClampPointsIntoTheSafeZone) {
    LaunchEmpty();
    Make<ScreenTools>([](ScreenTools& tools) {
        tools.ScreenCanvas = RectOf(NewOverlayCanvas("Canvas"));
        tools.SafeZoneCanvas = AddRect(tools.ScreenCanvas, "Safe").Stretch({40, 100});
    });
    EXPECT_FLOAT_EQ(ScreenTools::ScreenMaxY(), 1920);
    // The safe zone is inset by 40 at the sides and 100 at top and bottom: -5 rises to 40, 5000
    // drops to 1920 - 100 = 1820, and z passes through unchanged.
    EXPECT_THAT(ScreenTools::SafeZoneClamp({-5, 5000, 7}), IsNear({40, 1820, 7}));
}

}
}
