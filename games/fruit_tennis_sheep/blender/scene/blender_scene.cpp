/*
 * Assembles the tapping game: light and pace for the saved level, camera, collision rules, the
 * manager that throws, kitchen, sounds, panels and the level manager that brings the blender. The
 * level is read once, at the start of the build, so another level's light and pace show only when
 * the scene is built again. Control then passes to the managers; what stays active from here is
 * the set of sound handlers, which answer the events for slicing, mixing and finishing.
 */
#include "games/fruit_tennis_sheep/blender/scene/blender_scene.h"

#include "games/fruit_tennis_sheep/blender/scene/blender_parts.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "kit/effects/effects.h"
#include "kit/models/fruit.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::blender {
namespace {

using namespace kit;

// Between the counter's surface at -3.4 and the camera's height of 1.6, so things start low in the
// picture and rise through it.
constexpr float kThrowHeight = -1.6f;

/// What changes from level to level: the light, and how quickly the volleys and the bursts come.
struct BlenderLevel {
    Mood Light;
    // The range handed to timeBetweenSpawn, the lower bound in x and the upper in y.
    Vector2 Wait;
    // Handed to timeBetweenFury; a smaller value brings the bursts closer together.
    float Calm;
};

// One row for each level, in order. The pace never eases from one row to the next: the wait goes
// from 1.1 to 1.6 down to 0.5 to 1, and the calm from 6 to 4. New rows need no other change, as
// the lookup counts the table.
const BlenderLevel kLevels[] = {
    {Mood::Day, {1.1f, 1.6f}, 6},      {Mood::Day, {1, 1.5f}, 6},         {Mood::Sunset, {1, 1.5f}, 5.5f},
    {Mood::Candy, {0.9f, 1.4f}, 5.5f}, {Mood::Day, {0.9f, 1.3f}, 5},      {Mood::Sunset, {0.8f, 1.3f}, 5},
    {Mood::Frost, {0.8f, 1.2f}, 5},    {Mood::Candy, {0.7f, 1.2f}, 4.5f}, {Mood::Night, {0.7f, 1.1f}, 4.5f},
    {Mood::Sunset, {0.6f, 1.1f}, 4},   {Mood::Frost, {0.6f, 1}, 4},       {Mood::Night, {0.5f, 1}, 4},
};

const BlenderLevel& LevelLook() {
    // Levels count from 1 and rows from 0. A missing entry gives level 1, and levels past the
    // table keep the last row: with twelve rows, level 15 is clamped to 12 and reads row 11.
    const int level = Clamp(Prefs::GetInt(LevelManager::Key_CurrentLevel, 1), 1, Count(kLevels));
    return kLevels[level - 1];
}

// The screens

void AddTitle(UIController& ui) {
    auto& panel = Panel<PanelMenu_Grusk>(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "FRUIT\nBLENDER", AtTop(380), kPink);
    Hint(panel, kBlenderHowToPlay, AtBottom(170));
    Object& tap = Text(panel, "TAP TO START", AtBottom(380), 88).Owner();
    Pulse(tap, 0.08f);
    SettingsMenu(panel);
}

void AddSuccess(UIController& ui) {
    auto& panel = Panel<PanelSuccess_Grusk>(ui, UIPanelName::LEVEL_SUCCESS);
    // Lets the whole panel take the tap, since the text below is no button.
    panel.Owner().Add<TouchArea>();
    ConfettiOnShow(panel);
    Heading(panel, "SMOOTHIE!", AtTop(330), kPink);
    // Two lines tall, as the level and its end are shown.
    panel.levelText = Text(panel, "Level 1\ncomplete !", AtTop(560), 80);
    Pulse(Text(panel, "TAP TO CONTINUE", AtBottom(300), 80).Owner(), 0.06f);
}

void AddGameOver(UIController& ui) {
    auto& panel = Panel<PanelGameOver_Grusk>(ui, UIPanelName::GAME_OVER);
    panel.Owner().Add<TouchArea>();
    Dim(panel);
    Heading(panel, "BOOM!", AtCenter(300), kRed);
    Text(panel, "A bomb went into the blender.", AtCenter(80), 56);
    Pulse(Text(panel, "TAP TO RETRY", AtBottom(300), 80).Owner(), 0.06f);
}

}

void BuildBlenderScene() {
    const BlenderLevel& look = LevelLook();
    // Every other position around the blender is derived from this one, so moving it takes the
    // counter, the wall's height and depth, the showcase spot and the halo along.
    const Vector3 blender{0, -2.3f, kBlenderDepth};
    Camera& camera = Stage(look.Light, {0, 1.6f, -11}, {0, 1.2f, 0}, 52);
    // Fog and far plane end at the same distance, so that things have faded out before the camera
    // cuts them off.
    Environment::Current().FogEnd = camera.FarPlane = 60;
    camera.Owner().Add<CameraFeedback>().HardAmplitude = {0.3f, 0.2f, 0};

    SetUpLayers();

    auto& manager = NewObject("GameManager").Add<GameManager_V2_Grusk>();
    manager.template_Fruit = ThrownTemplate();
    manager.template_Top = LidTemplate();
    // Three launch points side by side at z = 0, the plane in front of the blender.
    for (const float x : {-1.6f, 0.f, 1.6f})
        manager.listPosSpawn.emplace_back(NewObject("Throw").SetPosition({x, kThrowHeight, 0}));
    manager.timeBetweenSpawn = look.Wait;
    manager.timeBetweenFury = look.Calm;
    AddKitchen(blender);
    AddEffects(camera);
    SoundManager& sounds = AddSounds(Music::Playful);
    manager.OnSliced.Add(sounds, [](bool bomb) { PlaySound(bomb ? Sound::Refuse : Sound::Cut); });
    // The mixer's events belong to the class and not to one blender, so they can be hooked up
    // before a blender exists and serve each one spawned later.
    BehaviourMixer_Grusk::OnMixing.Add(sounds, [] { PlaySound(Sound::Whoosh); });
    BehaviourMixer_Grusk::OnFinished.Add(sounds, [](bool smoothie) {
        PlaySound(smoothie ? Sound::Win : Sound::Explosion);
        // The shake is for the bomb ending alone, and the camera's feedback may be gone by then,
        // hence the test.
        if (!smoothie && CameraFeedback::Instance) CameraFeedback::Instance->ScreenshakeHard();
    });

    UIController& ui = Interface();
    TouchSurface(ui, "Kitchen").Add<ControllerManager_V2_Grusk>();
    ui.Owner().Add<HUDManager_Grusk>();
    AddTitle(ui);
    AddGameplay(ui);
    AddSuccess(ui);
    AddGameOver(ui);
    AddDeveloperOverlay();

    auto& levels = NewObject("Levels").Add<LvlManager_Grusk>();
    levels.posSpawnRecipe = NewObject("BlenderSpot").SetPosition(blender);
    // Raised by 1.2 and brought 2.5 towards the camera, to (0, -1.1, 0.5), so that the finished
    // blender stands clear of the counter.
    levels.posEndRecipe = NewObject("BlenderShowcase").SetPosition(blender + Vector3(0, 1.2f, -2.5f));
    // At depth 4, behind both the blender's place at 3 and its showcase at 0.5, so the rays frame
    // it and do not cover it.
    auto& halo =
        NewObject("Halo").SetPosition(blender + Vector3(0, 2.4f, 1)).Add<SpriteRenderer>(shapes::Sunburst(), kWhite);
    halo.Owner().SetLocalScale(6);
    levels.halloVictory = halo;
    levels.mixer_Template = MixerTemplate();
    levels.FruitNeededPerLevel = {5, 8};
}

}
