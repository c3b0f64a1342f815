/*
 * Assembles the number-path scene: services, camera stage, level manager, game object, cell
 * template and interface panels. The parts meet through references set here and static instances,
 * so the controller on the touch surface reaches the game manager without a direct link. The game
 * manager copies the template for each cell once the scene runs, while the title and gameplay
 * panels let touches through to the grid.
 */
#include "games/words/number_path/scene/number_path_scene.h"

#include "engine/physics/collider.h"
#include "engine/resources/int_grid.h"
#include "framework/debug/debug_tools.h"
#include "framework/flow/level_manager.h"
#include "framework/ui/ui_controller.h"
#include "games/words/number_path/number_path.h"
#include "games/words/number_path/number_path_panels.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/setup.h"

namespace recess::words {
namespace {

using namespace kit;

// Distance between cell centres and also the collider's width, so neighbouring colliders meet and
// a drag finds no gap between them. The floor is 1 wide, which leaves a visible gap of 0.1.
constexpr float kPitch = 1.1f;

/// Keeps the game's name to the first level, the only one whose grid leaves room for it.
class FirstLevelOnly final : public Component {
    void OnFirstFrame() override {
        if (LevelManager::Instance && LevelManager::Instance->CurrentLevelIndex != 1) Owner().SetActive(false);
    }
};

// Builds the cell that Build copies. CaseScript moves the pivot and the cube separately, so the
// cube has to be a child of the pivot.
CaseScript& CellTemplate(Object& parent) {
    Object& root = parent.AddChild("Cell");
    root.Add<BoxCollider>(Vector3(kPitch, kPitch, 0.4f));
    auto& cell = root.Add<CaseScript>();
    cell.floorRenderer =
        Model(root, "Floor", Shared(RoundedBox, Vector3(1, 1, 0.24f), 0.12f, kWhite)).Get<MeshRenderer>();
    Object& splash = Model(root, "Splash", Shared(Disc, 0.3f, kWhite, 12), kBack * 0.13f);
    splash.SetLocalEuler({-90, 0, 0});
    cell.splash = splash;
    // Both face the camera, in front of the cell.
    Object& clear = root.AddChild("ClearPuff").SetLocalPosition(kBack * 0.5f).SetLocalEuler({-90, 0, 0});
    clear.SetLocalScale(0.5f);
    cell.exploseEffect = Puff(clear);
    Object& land = root.AddChild("LandSparkle").SetLocalPosition(kBack * 0.5f).SetLocalEuler({-90, 0, 0});
    land.SetLocalScale(0.4f);
    cell.touchFloorEffect = Sparkle(land);
    Object& pivot = root.AddChild("CubePivot").SetLocalPosition(kBack * 0.4f);
    cell.parentCube = pivot;
    cell.cube = Model(pivot, "Cube", Shared(RoundedBox, Vector3(0.55f), 0.12f, kWhite));
    // A quarter of the cube's side of 0.55, about 0.1375; Progress uses it as the cube's distance
    // from the edge it rolls over.
    cell.halfSizeBlock = 0.25f * 0.55f;
    cell.halfSizeSprite = 0.5f;
    Object& count = root.AddChild("Count").SetLocalPosition(kBack * 0.75f);
    cell.textCount = count.Add<Text3D>("", 0.55f, kWhite);
    cell.textCount->Effects.OutlineWidth = 0.12f;
    count.SetActive(false);
    // The template stays hidden; Build activates each copy.
    root.SetActive(false);
    return cell;
}

GameManager_Uvrel& AddGame() {
    Object& game = NewObject("NumberPath");
    auto& manager = game.Add<GameManager_Uvrel>();
    for (const IntGrid& grid : LoadGrids("number_path_levels")) manager.listLevel.push_back({grid});
    // Random play after the last listed level leaves out the first six entries.
    manager.randomFromIndex = 6;
    manager.sizeXY = kPitch;
    // Each start cell uses up one colour, so ten entries allow at most ten start cells in a level.
    manager.listPossibleColor = {kRed, kBlue, kYellow, kGreen, kPurple, kOrange, kPink, kTeal, kSky, kLime};
    manager.ListBackGroundColor = {kLilac.Lighter(0.4f), kMint.Lighter(0.4f), kSky.Lighter(0.4f), kSand.Lighter(0.3f)};
    manager.CellTemplate = CellTemplate(NewObject("Templates"));
    Object& back = Unlit(NewObject("Backdrop"), "Wall", Shared(Box, Vector3(60, 60, 0.2f), kWhite), {0, 0, 3});
    // Build tints this wall according to the level number.
    manager.backgroundMat = back.Get<MeshRenderer>();
    Object& title = NewObject("LevelText").SetPosition({0, 6.2f, 0});
    manager.lvlText = title.Add<Text3D>("", 0.8f, kWhite);
    manager.lvlText->Effects.OutlineWidth = 0.1f;
    return manager;
}

void AddTitle(UIController& ui) {
    auto& menu = Panel<Menu_Panel_Gavri>(ui, UIPanelName::TITLE_SCREEN);
    // Touches must pass through the title, because the first press on the grid is what starts the
    // game.
    menu.PanelCanvasGroup().BlocksTouches = false;
    // Below the level's name, which stands over the grid.
    Logo(menu, "NUMBER\nPATH", AtTop(540)).Owner().Add<FirstLevelOnly>();
    Hint(menu, kNumberPathHowToPlay);
    Object& tutorial = Group(menu, "Tutorial", AtCenter(-110, 60), {600, 200});
    Image& finger = Picture(tutorial, Emoji("👆"), AtCenter(), Vector2(180));
    finger.TakesTouches = false;
    // The hand starts left of centre, so the negative reach in Swipe takes it to the right.
    RectOf(finger).SetAnchoredPosition({-200, 0});
    menu.tutorial = tutorial;
    menu.finger = finger;
}

void AddSuccess(UIController& ui) {
    auto& success = Panel<Success_Panel_Gavri>(ui, UIPanelName::LEVEL_SUCCESS);
    // Stretched over the whole panel, so the tap to continue need not hit the prompt.
    Stretch(AddImage(success, "Catch", {}, {}, kVeil.WithAlpha(0.35f)));
    ConfettiOnShow(success);
    Label& heading = Text(success, "SOLVED!", AtCenter(520), 150, kYellow);
    heading.Owner().Add<DropShadow>();
    success.successTitle = heading.Owner();
    success.splash = Picture(success, shapes::Sunburst(), AtCenter(520), Vector2(700), kWhite.WithAlpha(0.4f)).Owner();
    Label& prompt = Text(success, "TAP TO CONTINUE", AtCenter(-480), 72);
    Pulse(prompt);
    // The panel shrinks this prompt to nothing on its first frame and grows it when the countdown
    // ends.
    success.continueText = prompt.Owner();
}

}

void BuildNumberPath() {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    Stage(Mood::Day, {0, 0.5f, -17}, {0, 0.5f, 0});
    NewObject("Levels").Add<LevelManager>();
    AddGame();

    UIController& ui = Interface();
    // HUDmanager_Gavri looks for the UIController on its own object, so it has to be added to this
    // one. It reads the panel list on its first frame, after the panels below have been added.
    ui.Owner().Add<HUDmanager_Gavri>();
    TouchSurface(ui).Add<ControllerManager_Uvrel>();
    AddTitle(ui);
    auto& gameplay = Panel<GamePlay_Panel_Gavri>(ui, UIPanelName::GAMEPLAY);
    gameplay.PanelCanvasGroup().BlocksTouches = false;
    AddSuccess(ui);
    AddDeveloperOverlay();
}

}
