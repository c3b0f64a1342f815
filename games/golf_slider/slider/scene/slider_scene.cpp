#include "games/golf_slider/slider/scene/slider_scene.h"

#include <span>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/motion/follow_game_object.h"
#include "games/golf_slider/golf/scene/hole_frame.h"
#include "games/golf_slider/slider/slider_rider.h"
#include "games/golf_slider/slider/slider_track.h"
#include "kit/character/character.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/models/slope.h"
#include "kit/models/town.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::golf {
namespace {

using namespace kit;

/// Below the largest push of a bend, so that holding the finger still in a bend is not enough.
constexpr float kBalanceLimit = 28;
constexpr float kSlideSpeed = 20;

/// The points of each piece, from its start at its origin, along +z and downhill.
using Path = std::vector<Vector3>;
const Path kStart{{0, 0, 0}, {0, -1.5f, 12}, {0, -3, 24}};
const Path kMiddles[] = {
    {{0, 0, 0}, {1.5f, -2, 10}, {2.5f, -4, 20}, {2.5f, -6, 30}},
    {{0, 0, 0}, {-1.5f, -2, 10}, {-2.5f, -4, 20}, {-2.5f, -6, 30}},
    {{0, 0, 0}, {0, -3, 10}, {0, -6, 20}, {0, -8, 30}},
    {{0, 0, 0}, {2, -2, 10}, {0, -4, 20}, {-2, -6, 30}},
    {{0, 0, 0}, {-2, -2, 10}, {0, -4, 20}, {2, -6, 30}},
    {{0, 0, 0}, {0, -3, 10}, {0, -2.6f, 20}, {0, -5, 30}},
    {{0, 0, 0}, {1, -2, 10}, {-1, -4, 20}, {0, -6, 30}},
};
/// From the second level on: each piece runs straight for a few metres after the landing, time to press again, and
/// then swings hard aside, once or twice with a straight between. Coasting, a bend of these pushes the balance past
/// its limit within a few metres, and held upright without a lean it still tips over; only leaning into it keeps the
/// rider up.
const Path kBends[] = {
    {{0, 0, 0}, {0, -1.5f, 8}, {5, -3.5f, 14}, {5, -4.5f, 22}, {5, -6, 30}},
    {{0, 0, 0}, {0, -1.5f, 8}, {-5, -3.5f, 14}, {-5, -4.5f, 22}, {-5, -6, 30}},
    {{0, 0, 0}, {0, -1, 6}, {4, -2.5f, 11}, {4, -3, 15}, {0, -4.5f, 20}, {0, -5.5f, 23}, {0, -6, 30}},
    {{0, 0, 0}, {0, -1, 6}, {-4, -2.5f, 11}, {-4, -3, 15}, {0, -4.5f, 20}, {0, -5.5f, 23}, {0, -6, 30}},
    {{0, 0, 0}, {0, -2, 8}, {6, -4, 15}, {6, -5, 22}, {6, -7, 30}},
    {{0, 0, 0}, {0, -2, 8}, {-6, -4, 15}, {-6, -5, 22}, {-6, -7, 30}},
    {{0, 0, 0}, {0, -1, 6}, {3, -2, 10}, {3, -2.5f, 13}, {6, -3.5f, 17}, {6, -5, 23}, {6, -6, 30}},
};
const Path kEnd{{0, 0, 0}, {0, -1, 6}, {0, -1.5f, 12}};

/// The point of a path at that z, between its points.
Vector3 Along(const Path& path, float z) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (z <= path[i].z) return Lerp(path[i - 1], path[i], InverseLerp(path[i - 1].z, path[i].z, z));
    }
    return path.back();
}

Object& Trigger(Object& piece, const char* name, const char* tag, Vector3 at, Vector3 size) {
    Object& zone = piece.AddChild(name).SetLocalPosition(at).SetTag(tag);
    zone.Add<BoxCollider>(size).SetTrigger();
    return zone;
}

/// A rail piece: the curve, its rail drawn along it, snow banks and pines beside it, and its zones.
Spline& Piece(const std::string& name, const Path& path, bool jumpZone, bool finish, int seed) {
    Object& piece = NewTemplate(name);
    auto& curve = piece.Add<Spline>();
    curve.SetSmoothPoints(path);
    auto& rail = piece.Add<LineRenderer>();
    rail.SetWidth(0.16f);
    rail.Colors = {kSilver, kWhite};
    piece.Add<SplineLine>();
    const float length = path.back().z;
    for (float z = 0; z < length; z += 5) {
        const Vector3 at = Along(path, z + 2.5f);
        Object& bank =
            Model(piece, "Snow", Shared(RoundedBox, Vector3(16, 2, 5.6f), 0.6f, kSnow), at - Vector3(0, 4, 0));
        bank.SetTag("Ground");
        Model(piece, "Post", Shared(RailPost, 1.6f, kSlate), at - Vector3(0, 3, 0));
        const float side = (static_cast<int>(z) / 5 + seed) % 2 ? 1.f : -1.f;
        Model(piece, "Pine", Shared(SnowyPine),
              at + Vector3(side * (6 + Scatter(seed + static_cast<int>(z), 2)), -3, 0))
            .SetLocalScale(1.3f + 0.4f * Scatter(seed * 3 + static_cast<int>(z), 1));
    }
    if (jumpZone) {
        const float from = length - kZoneFrom, to = length - kZoneTo;
        Object& zone = Trigger(piece, "JumpZone", "EndLine", Along(path, (from + to) / 2), {6, 6, to - from});
        Model(zone, "Mark", Shared(Box, Vector3(2.4f, 0.05f, to - from), kYellow.WithAlpha(0.6f)), {0, -0.1f, 0});
    }
    if (finish) {
        Object& gate = Trigger(piece, "Finish", "Finish", Along(path, length - 4), {8, 8, 1});
        for (const float x : {-2.5f, 2.5f}) {
            Model(gate, "Pole", Shared(Cylinder, 0.15f, 5.f, kRed, 8), {x, -0.5f, 0});
        }
        Model(gate, "Banner", Shared(RoundedBox, Vector3(5.4f, 0.8f, 0.15f), 0.1f, kRed), {0, 4.2f, 0});
    }
    return curve;
}

/// A short length of fence either side of the rail.
Shape FencePair() {
    return Shape{Fence(0.5f, kWood).Scaled(1, 0.6f, 1).At(1.3f, 0, 0)}.Paired();
}

/// The first level rides gentle swings to learn the lean on; every later one lays hard bends.
std::span<const Path> MiddlesFor(int level) {
    if (level <= 1) return kMiddles;
    return kBends;
}

CurveManager_Mopek& AddTrack() {
    auto& track = NewObject("Track").Add<CurveManager_Mopek>();
    track.AvailableStartCurve = Piece("StartPiece", kStart, true, false, 1);
    int seed = 2;
    for (const Path& path : MiddlesFor(Prefs::GetInt(LevelManager::Key_CurrentLevel, 1)))
        track.AvailableCurves.emplace_back(Piece("MiddlePiece", path, true, false, seed++));
    track.AvailableEndCurve = Piece("EndPiece", kEnd, false, true, 9);
    Object& fence = Model(NewTemplate("Fences"), "Fence", Shared(FencePair));
    fence.SetActive(false);
    track.fence = fence;
    track.fencesParent = NewObject("Fences");
    return track;
}

/// Coasting upright, crouched and carving while the finger is down, a tuck in the air and a cheer at the finish.
AnimationGraph RiderMoves() {
    AnimationGraph graph;
    graph.Clips.push_back(Clip::Loop("Coast", 2).Move("Rider", {{0, {0, 0, 0}}, {1, {0, 0.03f, 0}}, {2, {0, 0, 0}}}));
    graph.Clips.push_back(Clip::Loop("Carve", 1)
                              .Turn("Rider", {{0, {-14, 0, 0}}, {1, {14, 0, 0}}})
                              .Move("Rider", {{0, {0, -0.08f, 0}}, {1, {0, -0.08f, 0}}})
                              .PoseBy("BlendRotation", -3, 3));
    graph.Clips.push_back(
        Clip::Once("Tuck", 0.5f).Move("Rider", {{0, {0, 0, 0}}, {0.2f, {0, -0.2f, 0}}, {0.5f, {0, 0, 0}}}));
    graph.Clips.push_back(
        Clip::Once("Cheer", 0.6f).Move("Rider", {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {0, 0, 0}}}));
    graph.Transitions = {
        {.To = "Cheer", .Trigger = "victory"},
        {.To = "Tuck", .Trigger = "inAir"},
        {.From = "Coast", .To = "Carve", .If = "isSliding"},
        {.From = "Carve", .To = "Coast", .Unless = "isSliding"},
        {.From = "Tuck", .To = "Coast", .AtEnd = true},
    };
    return graph;
}

PlayerSliderBehavior& AddRider() {
    Object& rider = NewObject("Rider").SetTag("Player").SetPosition({0, 0.5f, 0});
    rider.Add<Body>().SetKinematic(true);
    rider.Add<SphereCollider>(0.4f);
    auto& behaviour = rider.Add<PlayerSliderBehavior>();
    behaviour.slideSpeed = kSlideSpeed;
    Object& model = rider.AddChild("Board").SetLocalPosition({0, -0.45f, 0});
    model.Add<Animator>(RiderMoves());
    Model(model, "Snowboard", Shared(Snowboard, kCoral)).SetLocalEuler({0, 90, 0});
    // The rider shifts its weight on a holder of its own: were it the object that the animator moves, each shift
    // would be taken for a new rest and the crouch would add up until the rider sank through the board.
    Object& lean = model.AddChild("Lean");
    const Character character = NewCharacter(lean, "Rider", kTeal, {0, 0.02f, 0});
    character.Root.SetLocalEuler({0, 90, 0});
    AddHat(character.HatSocket, 2);
    behaviour.playerModel = model;
    behaviour.playerCharacterModel = lean;
    behaviour.speedParticles = Snow(rider.AddChild("Speed"), Vector3(3, 2, 3));
    behaviour.sparkParticles = Sparks(model.AddChild("Sparks"), kGold);
    Object& land = NewTemplate("LandPuff");
    Puff(land, kSnow);
    behaviour.landParticles = land;
    Object& perfect = NewTemplate("PerfectBurst");
    StarBurst(perfect, kGold);
    behaviour.perfectParticles = perfect;
    Object& fall = NewTemplate("FallPuff");
    Debris(fall, kSnow);
    behaviour.fallParticles = fall;
    return behaviour;
}

Camera& AddCamera(Object& rider) {
    Camera& camera = Stage(Mood::Frost, {0, 4.5f, -8}, {0, 0.5f, 6}, 60);
    camera.FarPlane = 250;
    Environment::Current().FogEnd = 200;
    auto& rig = NewObject("CameraRig").SetPosition(rider.Position()).Add<FollowGameObject>();
    rig.Target = rider;
    rig.X = rig.Y = rig.Z = true;
    camera.Owner().SetParent(rig.Owner());
    return camera;
}

LevelManager_Mopek& AddLevels(Camera& camera) {
    Object& owner = NewObject("Levels");
    owner.SetActive(false);
    auto& levels = owner.Add<LevelManager_Mopek>();
    levels.mainCamera = camera;
    const Color skies[][2] = {
        {kSky, kRed}, {kLilac, kBlue}, {kMint.Lighter(0.2f), kPurple}, {kCoral.Lighter(0.4f), kTeal}};
    for (const auto& [sky, fence] : skies) {
        auto& theme = owner.AddChild("Theme").Add<LevelTheme_Felmi>();
        theme.BackgroundColor = sky;
        theme.cylindreColor = fence;
        levels.AvailableMopekThemes.emplace_back(theme);
    }
    owner.SetActive(true);
    return levels;
}

void AddHud(PlayerSliderBehavior& rider, GameManager_Mopek& manager, LevelManager_Mopek& levels, UIController& ui) {
    auto& hud = NewObject("Hud").Add<HudManager_Mopek>();
    auto title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "RAIL\nSLIDER", kRailSliderHowToPlay);
    title.Play.OnClick(manager, &GameManager_Mopek::InitGame);
    hud.LevelTitle = Text(title.Panel, "LEVEL 1", AtTop(700), 64, kYellow);

    auto& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    auto& surface = TouchSurface(gameplay).Add<ControlManager_Mopek>();
    surface.MaxPixelAmplitude = {10, 10};
    hud.progressSlider = ProgressBar(gameplay, AtTop(110), {560, 48}, kSky);
    levels.progressBar = hud.progressSlider->Fill->Owner().Find<Image>();
    hud.TextCurrentLevel = Text(gameplay, "1", AtTop(110, -340), 56);
    hud.TextNextLevel = Text(gameplay, "2", AtTop(110, 340), 56);
    hud.finalScoreText = Text(gameplay, "0", AtTop(200), 72, kYellow);
    // Spaced for their punches: a perfect jump swells the score and the combo at once.
    rider.scoreText = Text(gameplay, "0", AtCenter(470), 80);
    rider.comboText = Text(gameplay, "x 1", AtCenter(340), 60, kYellow);
    auto& gauge = Picture(gameplay, Glyph::Star, AtCenter(210), 90, kGreen);
    gauge.Fill = FillMode::FromBottom;
    rider.comboGauge = gauge;
    auto& warning = Picture(gameplay, Glyph::Exclamation, AtCenter(-120), 200, kRed);
    warning.Tint = warning.Tint.WithAlpha(0);
    rider.warningLogo = warning;
    Text(gameplay, "BALANCE", AtBottom(240), 40);
    auto& balance = ProgressBar(gameplay, AtBottom(190), {640, 40}, kWhite);
    balance.SetRange(-kBalanceLimit, kBalanceLimit);
    balance.SetValue(0);
    rider.balanceSlider = balance;
    hud.fingerTuto = Hint(gameplay, "Drag into the bends, let go on the yellow", AtBottom(330)).Owner();

    auto won = SuccessScreen(Panel(ui, UIPanelName::IO_SESSION_END));
    won.Proceed.OnClick(manager, &GameManager_Mopek::Retry);
    hud.levelSuccessTitle = won.Heading;
    hud.levelSuccessFinalScore = won.Detail;
    GameOverScreen(Panel(ui, UIPanelName::IO_DEAD), "FELL OFF").Proceed.OnClick(manager, &GameManager_Mopek::Retry);
}

}

void BuildRailSliderScene() {
    auto& manager = NewObject("GameManager").Add<GameManager_Mopek>();
    UIController& ui = Interface();
    AddTrack();
    PlayerSliderBehavior& rider = AddRider();
    Camera& camera = AddCamera(rider.Owner());
    LevelManager_Mopek& levels = AddLevels(camera);
    AddHud(rider, manager, levels, ui);
    NewObject("LevelPipe").Add<LevelPipeManager>();
    AddBallFeedback(rider.Owner(), ui);
    Snow(camera.Owner().AddChild("Snowfall"), Vector3(30, 10, 30));
    AddSounds(Music::Playful);
}

}
