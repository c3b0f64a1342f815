/*
 * Builds one golf hole entirely in code and wires its managers to one another. BuildGolfScene
 * makes the session manager, interface and ball first, since the camera needs the ball to follow
 * and the HUD needs all three. The course comes next, then the level manager, which takes both
 * course and camera. The stored level reaches the course through PlaceCount, which fixes how far
 * the green lies from the tee. Ground pieces and themes are prepared here in lists, and nothing in
 * this code chooses among them.
 */
#include "games/golf_slider/golf/scene/golf_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/terrain/low_poly_terrain.h"
#include "engine/text/text_3d.h"
#include "engine/ui/slider.h"
#include "framework/feedback/feedback_manager.h"
#include "games/golf_slider/golf/golf_ball.h"
#include "games/golf_slider/golf/golf_course.h"
#include "games/golf_slider/golf/golf_session.h"
#include "games/golf_slider/golf/scene/hole_frame.h"
#include "kit/effects/effects.h"
#include "kit/models/links.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::golf {
namespace {

using namespace kit;

constexpr float kGravity = 20;
/// The places of the course pieces lie this far apart along +z, and each piece is about as long.
constexpr float kPlaceSpacing = 60;
constexpr float kPieceWidth = 64;
constexpr int kMostPlaces = 7;
constexpr float kFlagHeight = 9.2f;
constexpr float kHoleRadius = 3;
constexpr float kFlagZoneRadius = 26;

Layer FloorLayer() {
    return Layer::Named("Floor");
}

// A stored level of zero or less reads as 1, so PlaceCount never works from a smaller number.
int StoredLevel() {
    return std::max(1, Prefs::GetInt(LevelManager::Key_CurrentLevel, 1));
}

/// Longer holes as the levels rise, from four pieces and up to seven.
int PlaceCount() {
    // The halving is in whole numbers: level 1 gives 4 places, levels 2 and 3 give 5, levels 4 and
    // 5 give 6, and from level 6 on the cap of 7 holds.
    return std::min(kMostPlaces, 4 + StoredLevel() / 2);
}

// The settings of one ground piece. Base shifts the ground against the piece's origin, while
// Height, Frequency and Seed go into its terrain. A Height below 5 also earns the piece a bunker,
// which holds for the four first and last looks and for none of the middle ones.
struct PieceLook {
    const char* Name;
    float Base;
    float Height;
    float Frequency;
    int Seed;
};

const PieceLook kFirstLooks[] = {{"Tee", -6, 3, 0.05f, 11}, {"Tee Dunes", -6, 4, 0.07f, 12}};
const PieceLook kMiddleLooks[] = {{"Hills", -12, 12, 0.05f, 21},
                                  {"Dunes", -9, 6, 0.11f, 22},
                                  {"Valley", -16, 16, 0.04f, 23},
                                  {"Knolls", -10, 8, 0.08f, 24},
                                  {"Ridges", -14, 14, 0.06f, 25}};
const PieceLook kLastLooks[] = {{"Green", -5, 1.6f, 0.05f, 31}, {"Green Slope", -6, 3, 0.04f, 32}};

/// A piece of rolling ground, tagged and layered for the ball, with trees along its sides.
Object& Piece(Object& course, const PieceLook& look, Vector3 at, int index) {
    Object& piece = course.AddChild(look.Name).SetPosition(at);
    Object& ground = piece.AddChild("Ground").SetLocalPosition(kUp * look.Base);
    ground.SetTag("Ground").SetLayer(FloorLayer());
    auto& terrain = ground.Add<LowPolyTerrain>();
    // Each piece is 62 long while the places lie 60 apart, so neighbours overlap by 2 instead of
    // merely meeting edge to edge.
    terrain.Size = {kPieceWidth, kPlaceSpacing + 2};
    terrain.Cells = {12, 12};
    terrain.Height = look.Height;
    terrain.Noise = {.Seed = look.Seed, .Frequency = look.Frequency};
    terrain.Rebuild();
    for (int tree = 0; tree < 6; ++tree) {
        const float side = tree % 2 == 0 ? -1.f : 1.f;
        // Even trees stand on the left and odd ones on the right, 3 in from the edge at x = -29 or
        // 29. Along the piece they run from z = -24 to 26 in steps of 10, inside its half length
        // of 31.
        const Vector2 spot{side * (kPieceWidth / 2 - 3), -kPlaceSpacing / 2 + 6 + 10.f * static_cast<float>(tree)};
        const Vector3 local{spot.x, terrain.HeightAt(spot), spot.y};
        const MeshPtr mesh = tree % 3 == 0 ? Shared(PineTree, kTeal) : Shared(RoundTree, kGreen, index + tree);
        // With six trees to a piece, a factor of 7 gives every tree of the course its own scatter
        // key: piece 0 uses 0 to 5, piece 1 uses 7 to 12.
        Model(ground, "Tree", mesh, local).SetLocalScale(3 + Scatter(index * 7 + tree, 3));
    }
    // The small lift keeps the bunker's surface from coinciding with the ground under it.
    if (look.Height < 5) Model(ground, "Bunker", Shared(Bunker, 5.f), {-12, terrain.HeightAt({-12, 8}) + 0.05f, 8});
    // Pieces are handed over switched off. The first and middle ones all share the tee's position,
    // so they would lie inside one another if they were all shown.
    piece.SetActive(false);
    return piece;
}

/// The flag, its stick first, with the hole's trigger about 9 below and the flag zone round it.
Object& FlagTemplate() {
    Object& flag = NewTemplate("Flag");
    Object& stick = flag.AddChild("Stick");
    Model(stick, "Pole", Shared(GolfFlag, kFlagHeight + 1.5f, kRed), {0, -kFlagHeight, 0});
    // Finish sits 9 below the flag's origin, and the wide zone is centred 0.2 lower. The zone
    // encloses the hole's trigger completely, so a ball coming from outside enters "EndLine"
    // before "Finish"; the two tags are what tells the triggers apart.
    Object& finish = flag.AddChild("Finish").SetLocalPosition({0, -kFlagHeight + 0.2f, 0}).SetTag("Finish");
    finish.Add<SphereCollider>(kHoleRadius).SetTrigger();
    Model(finish, "Cup", Shared(GolfCup, 1.2f), {0, -0.15f, 0});
    Object& zone = flag.AddChild("FlagZone").SetLocalPosition({0, -kFlagHeight, 0}).SetTag("EndLine");
    zone.Add<SphereCollider>(kFlagZoneRadius).SetTrigger();
    return flag;
}

GroundController& AddCourse() {
    Object& course = NewObject("Course");
    auto& ground = course.Add<GroundController>();
    Object& spawner = course.AddChild("TerrainPlaces");
    const int places = PlaceCount();
    // Place 0 is the tee at the origin. Four places put the green at z = 180, and seven put it at
    // z = 360.
    for (int place = 0; place < places; ++place) {
        spawner.AddChild("Place").SetPosition({0, 0, kPlaceSpacing * static_cast<float>(place)});
    }
    const Vector3 tee = spawner.Child(0).Position();
    const Vector3 green = spawner.Child(places - 1).Position();
    ground.spawnerTerrain = spawner;
    int index = 0;
    // The index runs on through all three lists, 0 to 8, so that pieces at the same place in
    // different lists still get different trees.
    for (const auto& look : kFirstLooks) ground.firstGrounds.emplace_back(Piece(course, look, tee, index++));
    for (const auto& look : kMiddleLooks) ground.middleGrounds.emplace_back(Piece(course, look, tee, index++));
    for (const auto& look : kLastLooks) ground.lastGrounds.emplace_back(Piece(course, look, green, index++));
    // The flag spawner stands 8 beyond the middle of the green piece, at z = 188 on a course of
    // four places.
    ground.spawnerFlag = course.AddChild("FlagSpawner").SetPosition(green + kForward * 8.f);
    ground.distanceMaxSpawn = 12;
    ground.flag = FlagTemplate();

    // This height is far below the lowest Base of the looks, the Valley's -16.
    AddKillZone(-45);
    return ground;
}

// The trail, motes and fire are children of the ball and travel with it. The landing puff and the
// perfect burst are separate templates, so they are not tied to its movement.
void AddBallEffects(PlayerGolfBall_V4& ball) {
    Object& owner = ball.Owner();
    auto& trail = owner.AddChild("Trail").Add<TrailRenderer>();
    trail.SetWidth(0.45f);
    trail.Duration = 0.6f;
    trail.MinSpacing = 0.3f;
    trail.Colors = {kWhite.WithAlpha(0.8f), kSky.WithAlpha(0)};
    ball.speedParticles = Motes(owner.AddChild("Speed"), Vector3(0.6f), kWhite);
    ball.fireParticles = Fire(owner.AddChild("Fire").SetLocalScale(0.35f));
    Object& land = NewTemplate("LandPuff");
    Puff(land, kCream);
    ball.landParticles = land;
    Object& perfect = NewTemplate("PerfectBurst");
    StarBurst(perfect, kGold);
    ball.perfectDirectParticles = perfect;
}

PlayerGolfBall_V4& AddBall() {
    Object& owner = NewObject("Ball").SetPosition({0, 2, 0});
    owner.Add<SphereCollider>(0.5f);
    auto& body = owner.Add<Body>();
    body.Drag = 0.05f;
    body.SleepSpeed = 0;
    auto& ball = owner.Add<PlayerGolfBall_V4>();
    ball.ballModel = Model(owner, "Model", Shared(GolfBall));
    ball.testPowerGauge = Ease::Linear;
    AddBallEffects(ball);
    return ball;
}

/// A chase view from behind and above the ball, a higher one over the green, and two sky gradients.
Camera& AddCamera(PlayerGolfBall_V4& ball) {
    Camera& camera = Stage(Mood::Day, {0, 5, -11}, {0, 1, 0}, 55);
    // The far plane has to stay beyond the sky sprites, which AddSky hangs 600 and 620 in front of
    // the camera. The fog ends at 520, still past the flag spawner of the longest course at z =
    // 368.
    camera.FarPlane = 700;
    Environment::Current().FogEnd = 520;
    auto& follow = camera.Owner().Add<CameraController>();
    follow.target = ball.Owner();
    // Looking a little below the ball's height keeps it at the middle of the picture, well clear of the gauge.
    follow.offset = {0, 0, 6};
    follow.speedCam = 5;
    follow.pivotCam = NewObject("CameraPivot");
    follow.distantCam = ball.Owner().AddChild("DistantView");
    // As a child of the ball this view moves and turns with it. Looking half a unit down for each
    // unit forward tilts it about 27 degrees below level.
    Object& finish = ball.Owner().AddChild("FinishView").SetLocalPosition({0, 9, -14});
    finish.LookAt(finish.Position() + Vector3(0, -0.5f, 1));
    follow.finishCam = finish;
    ball.followingCamera = camera.Owner();
    return camera;
}

void AddThemes(LevelManager_Eskal& levels) {
    // Each look becomes one LevelTheme_Eskal on its own child object. The ground stops run from 0
    // to 1 in rising order, and a new look needs only another row here.
    struct Look {
        Color Sky, Glow, Haze;
        std::vector<Gradient::Stop> Ground;
    };
    const Look looks[] = {
        {kSky, kCream, kSky.Lighter(0.3f), {{0, kGreen.Darker(0.3f)}, {0.5f, kGrass}, {1, kLime}}},
        {kCoral.Lighter(0.2f), kYellow, kPink, {{0, kTeal.Darker(0.2f)}, {0.6f, kGreen}, {1, kYellow}}},
        {kIndigo.Lighter(0.3f), kLilac, kPurple, {{0, kTeal.Darker(0.4f)}, {0.5f, kMint}, {1, kSnow}}},
        {kOrange.Lighter(0.3f), kGold, kCoral, {{0, kBrown}, {0.4f, kSand}, {1, kLime}}},
    };
    for (const Look& look : looks) {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme_Eskal>();
        theme.BackgroundColor = look.Sky;
        theme.gradientColor = look.Glow;
        theme.gradientBackground2 = look.Haze;
        theme.ColorGroundByHeight = Gradient(look.Ground);
        levels.AvailableEskalThemes.emplace_back(theme);
    }
}

// Both backdrops are children of the camera, so they keep their distance however far the ball
// travels. Haze lies 20 behind Glow.
void AddSky(LevelManager_Eskal& levels, Camera& camera) {
    const auto backdrop = [&](const char* name, Vector3 at, Vector2 size) -> SpriteRenderer& {
        Object& sky = camera.Owner().AddChild(name).SetLocalPosition(at);
        auto& sprite = sky.Add<SpriteRenderer>(shapes::Gradient(), kWhite);
        sprite.Size = size;
        return sprite;
    };
    levels.gradientBackground = backdrop("Glow", {0, -20, 600}, {1400, 260});
    // Turned over: solid along its top, above the picture, and fading out downward, so that no edge of it shows.
    levels.gradientBackground2 = backdrop("Haze", {0, 220, 620}, {1500, 300});
    levels.gradientBackground2->Owner().SetLocalEuler({0, 0, 180});
}

LevelManager_Eskal& AddLevels(GroundController& ground, Camera& camera) {
    Object& owner = NewObject("Levels");
    // The object is switched off before its component is added and on again only when ground,
    // camera, themes and sky are all set. Anything that runs on activation therefore finds a
    // filled manager; a new field belongs before the second SetActive.
    owner.SetActive(false);
    auto& levels = owner.Add<LevelManager_Eskal>();
    levels.groundControl = ground;
    levels.mainCamera = camera;
    AddThemes(levels);
    AddSky(levels, camera);
    owner.SetActive(true);
    return levels;
}

void AddHud(PlayerGolfBall_V4& ball, GameManager_Eskal& manager, UIController& ui) {
    auto& hud = NewObject("Hud").Add<HudManager_Eskal>();
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "GOLF\nHOLE", kGolfHowToPlay)
        .Play.OnClick(manager, &GameManager_Eskal::InitGame);
    auto& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    TouchSurface(gameplay).Add<ControlManager_Eskal>();
    hud.LevelTitle = Text(gameplay, "LEVEL 1", AtTop(90), 68);
    ball.distanceFinish = Text(gameplay, "0m", AtTop(185), 56, kYellow);
    Text(gameplay, "HITS", AtTopRight(150, 80), 40);
    ball.hitValue = Text(gameplay, "0", AtTopRight(150, 140), 64);
    Text(gameplay, "POWER", AtBottom(330), 44);
    // The gauge is 640 wide and the plate below is 64 wide, centred 256 right of the middle. It
    // covers 544 to 608, or 0.85 to 0.95 of the length: with the mark at 0.95, nine tenths of it
    // falls at 0.855, almost on the plate's left edge.
    ball.powerGauge = ProgressBar(gameplay, AtBottom(250), {640, 64}, kOrange);
    // The perfect window, from nine tenths of the mark to the mark, lies at about the same share of the gauge
    // before and after the mark becomes the distance to the flag.
    Plate(gameplay, AtBottom(250, 256), {64, 76}, kWhite.WithAlpha(0.55f));
    hud.fingerTuto = Hint(gameplay, "Hold anywhere, let go on the white band").Owner();

    auto won = SuccessScreen(Panel(ui, UIPanelName::IO_SESSION_END));
    won.Proceed.OnClick(manager, &GameManager_Eskal::Retry);
    // The score label and its owner are stored separately, so the HUD can set the text and also
    // reach the object that carries it.
    hud.levelSuccessTitle = won.Heading;
    hud.textScore = won.Detail;
    hud.levelSuccessFinalScore = won.Detail.Owner();
}

}

void BuildGolfScene() {
    Physics::SetGravity(kDown * kGravity);
    auto& manager = NewObject("GameManager").Add<GameManager_Eskal>();
    UIController& ui = Interface();
    PlayerGolfBall_V4& ball = AddBall();
    Camera& camera = AddCamera(ball);
    // The ball climbs high on the screen in flight, so its praise stands still in the middle of the view.
    AddBallFeedback(camera.Owner(), ui, {0, 0.4f, 8});
    GroundController& ground = AddCourse();
    AddLevels(ground, camera);
    AddHud(ball, manager, ui);
    AddSounds(Music::Calm);
}

}
