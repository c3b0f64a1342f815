/*
 * Builds the tennis court, its characters, effects, camera and screens in code, and wires them to
 * the game manager. The player stands at negative z facing the opponent at positive z, with the
 * net at z 0, and most positions derive from the few court measures below. BuildTennisScene sets
 * the manager's tuning, then passes it the objects it needs as they are made; the manager reads
 * them from its first frame on. The ball, the hats and the floating text are made as templates
 * rather than placed on the court.
 */
#include "games/fruit_tennis_sheep/tennis/scene/tennis_scene.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/displayers.h"
#include "games/fruit_tennis_sheep/tennis/characters.h"
#include "games/fruit_tennis_sheep/tennis/court.h"
#include "games/fruit_tennis_sheep/tennis/panels.h"
#include "games/fruit_tennis_sheep/tennis/tennis_manager.h"
#include "kit/character/character.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/hats.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::tennis {
namespace {

using namespace kit;

/// Where each character stands, from the net.
constexpr float kBaseline = 8;
/// Half the width in which the characters move, and where the side walls stand.
constexpr float kPlayHalfWidth = 4.5f;
// The inner face of the side walls: AddCourt centres a box 1 thick at 6.5, so it begins at 6,
// which is 1.5 beyond the characters' range.
constexpr float kWallX = 6;
/// The solid ends behind each baseline.
constexpr float kEndZ = 11;
constexpr float kWallHeight = 8;
constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 0.1f;
// The smaller friction of two touching surfaces counts, so the zero here wins whatever the other
// one has, and contact does not drag on the ball's slide.
constexpr Surface kLively{.Friction = 0, .Bounce = 0.85f, .FrictionRule = Combine::Smaller};

// One row a level: the planned rally, the Master flag and the opponent's gauge gain. Level 4, for
// instance, plans 4 to 5 shots with Master on and gains 0.1 to 0.15 a shot. Levels past the
// twelfth keep using the last row.
const std::vector<TennisLevel> kLevels{
    {{2, 3}, false, {0.05f, 0.1f}}, {{3, 4}, false, {0.05f, 0.1f}}, {{3, 5}, false, {0.1f, 0.15f}},
    {{4, 5}, true, {0.1f, 0.15f}},  {{4, 6}, false, {0.1f, 0.2f}},  {{5, 6}, true, {0.1f, 0.2f}},
    {{5, 7}, false, {0.15f, 0.2f}}, {{6, 7}, true, {0.15f, 0.25f}}, {{6, 8}, false, {0.15f, 0.25f}},
    {{7, 8}, true, {0.2f, 0.25f}},  {{7, 9}, false, {0.2f, 0.3f}},  {{8, 10}, true, {0.2f, 0.3f}},
};

/// The halves of the court watch only the ball, not the characters that stand in them.
Layer HalvesLayer() {
    return Layer::Named("CourtHalves");
}

Layer CharactersLayer() {
    return Layer::Named("Characters");
}

// Falls back to 1 when no level has been stored yet. It reads the stored value directly, so it
// works while the scene is still being built.
int StoredLevel() {
    return Prefs::GetInt(LevelManager::Key_CurrentLevel, 1);
}

// The court

Shape CourtSurface() {
    constexpr float kLine = 0.08f;
    // The sheets lie at heights 0, 0.01 and 0.02, so that the green, the teal and the white lines
    // do not share a plane and flicker through one another.
    Shape court{Sheet(2 * kWallX + 2, 2 * kEndZ + 2, kGreen.Darker(0.1f)),
                Sheet(2 * kPlayHalfWidth + 1, 2 * kBaseline + 2, kTeal).At(0, 0.01f, 0)};
    // Half the size of the teal sheet, 5 by 9, so the outer lines run along its edges.
    const float halfWidth = kPlayHalfWidth + 0.5f, halfLength = kBaseline + 1;
    for (const float side : {-1.f, 1.f}) {
        court.Add(Sheet(kLine, 2 * halfLength, kWhite).At(side * halfWidth, 0.02f, 0));
        court.Add(Sheet(2 * halfWidth, kLine, kWhite).At(0, 0.02f, side * halfLength));
        // The service lines, at 0.55 x 9 = 4.95 from the net.
        court.Add(Sheet(2 * halfWidth, kLine, kWhite).At(0, 0.02f, side * halfLength * 0.55f));
    }
    // The length of 1.1 x 9 = 9.9 takes the centre line from one service line to the other and no
    // further.
    court.Add(Sheet(kLine, halfLength * 1.1f, kWhite).At(0, 0.02f, 0));
    return court;
}

Shape Net() {
    const float width = 2 * kPlayHalfWidth + 1.6f;
    Shape net{RoundedBox({width, 0.8f, 0.04f}, 0.02f, kInk.WithAlpha(1)).At(0, 0.5f, 0),
              RoundedBox({width, 0.1f, 0.08f}, 0.04f, kWhite).At(0, 0.92f, 0)};
    // The post and its knob are grouped around x 0 first, so one shift takes both to the end of
    // the net at 5.3.
    net.Add(Shape{Cylinder(0.08f, 1.05f, kSilver, 8).At(0, 0.52f, 0), Sphere(0.1f, kSilver).At(0, 1.06f, 0)}
                .At(width / 2, 0, 0)
                .Paired());
    return net;
}

/// A low hoarding with a glass top along a side or an end.
Shape Hoarding(float length) {
    return {RoundedBox({length, 0.7f, 0.25f}, 0.08f, kBlue).At(0, 0.35f, 0),
            RoundedBox({length, 0.12f, 0.3f}, 0.05f, kWhite).At(0, 0.74f, 0)};
}

// Adds only a collider and nothing to see. The hoarding drawn at its foot is about 0.8 high, while
// the ball rebounds up to kWallHeight.
Object& AddWall(const std::string& name, Vector3 position, Vector3 size) {
    Object& wall = NewObject(name).SetPosition(position);
    wall.Add<BoxCollider>(size).Material = kLively;
    return wall;
}

void AddCourt() {
    Object& court = NewObject("Court").SetTag("Ground");
    Backdrop(court, "Surface", Shared(CourtSurface));
    // The box is 1 thick and centred at -0.5, which puts its top at height 0, level with the drawn
    // surface.
    court.Add<BoxCollider>(Vector3(40, 1, 60), Vector3(0, -0.5f, 0)).Material = kLively;
    Model(court, "Net", Shared(Net));
    for (const float side : {-1.f, 1.f}) {
        Object& wall = AddWall("SideWall", {side * (kWallX + 0.5f), kWallHeight / 2, 0}, {1, kWallHeight, 30});
        // The model hangs from the wall's centre at height 4, so it is lowered by 4 to reach the
        // ground and moved 0.4 towards the court, to x 6.1. Hoardings are built along x, hence the
        // quarter turn for a side.
        Model(wall, "Hoarding", Shared(Hoarding, 2 * kEndZ), {-side * 0.4f, -kWallHeight / 2, 0})
            .SetLocalEuler({0, 90, 0});
    }
    // The far end, behind the opponent, is marked as a win and the near end as a loss. Centred at
    // 11.5 and 1 thick, each has its inner face at kEndZ.
    for (const auto& [z, win] : {std::pair{kEndZ + 0.5f, true}, {-kEndZ - 0.5f, false}}) {
        Object& end = AddWall(win ? "FarEnd" : "NearEnd", {0, kWallHeight / 2, z}, {2 * kWallX + 2, kWallHeight, 1});
        end.Add<OutOfBorder_T>().win = win;
        Model(end, "Hoarding", Shared(Hoarding, 2 * kWallX), {0, -kWallHeight / 2, win ? -0.4f : 0.4f});
    }
    Landscape({}, Land::Meadow, 16);
}

// The characters

Shape Racket() {
    return {Cylinder(0.045f, 0.38f, kWood, 8).At(0, 0.19f, 0),
            Torus(0.22f, 0.045f, kRed, 16, 6).Turned(90, 0, 0).At(0, 0.6f, 0),
            Disc(0.2f, kCream, 16).Turned(90, 0, 0).TwoSided().At(0, 0.6f, 0)};
}

// The parts of a built character that its script needs. AddPlayer and AddOpponent both use it, so
// it stands for either side.
struct Player {
    Object& Root;
    Character Look;
    Object& RacketPivot;
    Object& RacketModel;
    Object& ShootPos;
};

Player AddTennisCharacter(const std::string& name, Color outfit, int skin, float z, float yaw) {
    Character look = NewCharacter({}, name, outfit, {0, 0, z}, skin);
    Object& root = look.Root;
    // The yaw decides where shots go, since the manager aims along the shooter's forward and right
    // directions: 0 faces the far end, 180 the near one.
    root.SetLocalEuler({0, yaw, 0}).SetLayer(CharactersLayer());
    // Kinematic, so that the ball's impacts do not push the character about.
    root.Add<recess::Body>().SetKinematic(true);
    // Centred at 1.2 with a height of 2.4, the box starts at the ground. It is 1.9 wide, and that
    // width is the reach for meeting the ball.
    root.Add<BoxCollider>(Vector3(1.9f, 2.4f, 0.9f), Vector3(0, 1.2f, 0.1f));
    Object& pivot = root.AddChild("Racket").SetLocalPosition({0, 0.75f, 0.45f}).SetLocalEuler({0, 0, -45});
    Object& racket = Model(pivot, "RacketModel", Shared(Racket));
    Object& shootPos = root.AddChild("ShootPos").SetLocalPosition({0, 1.1f, 0.95f});
    auto& trail = root.AddChild("Trail").SetLocalPosition({0, 0.8f, 0}).Add<TrailRenderer>();
    trail.SetWidth(0.9f);
    trail.Colors = {outfit.WithAlpha(0.6f), outfit.WithAlpha(0)};
    trail.Duration = 0.3f;
    return {root, look, pivot, racket, shootPos};
}

Player_T& AddPlayer(Vector2 mapSize) {
    const Player built = AddTennisCharacter("Player", kSky, 1, -kBaseline, 0);
    auto& player = built.Root.Add<Player_T>();
    player.model3D = built.Look.Motion.Owner();
    player.raquette = built.RacketPivot;
    player.raquetModel = built.RacketModel;
    player.Body = built.Look.Motion.Owner();
    player.ShootPos = built.ShootPos;
    player.posHitParticule = built.ShootPos;
    // With the map from -4.5 to 4.5 these come to 2 to 4 on one side and -4 to -2 on the other, so
    // the ranges stay half a unit inside the edge.
    player.RangeAngleShootPlus = {mapSize.y - 2.5f, mapSize.y - 0.5f};
    player.RangeAngleShootMoins = {mapSize.x + 0.5f, mapSize.x + 2.5f};
    ParticleSystem& aura = Glitter(built.Root.AddChild("Aura").SetLocalPosition({0, 0.9f, 0}), kYellow);
    aura.Loop = true;
    player.AuraGiga = aura;
    return player;
}

IA_T& AddOpponent(int level) {
    const Player built = AddTennisCharacter("Opponent", kCoral, 2, kBaseline, 180);
    auto& opponent = built.Root.Add<IA_T>();
    opponent.raquetteModel = built.RacketPivot;
    opponent.posParticuleShoot = built.ShootPos;
    opponent.ShootPos = built.ShootPos;
    opponent.Head = built.Look.HatSocket;
    // Levels count from 1 and rows from 0. The clamp turns level 15 into row 11 and a stored 0
    // into row 0, so the lookup stays inside the table. ApplyLevel sets the same flag again when
    // the manager starts and after each win.
    opponent.masterLevel = kLevels[static_cast<std::size_t>(Clamp(level, 1, Count(kLevels)) - 1)].Master;
    // The two side ranges overlap the middle one by 1: a direction of 2 can come from the middle
    // range or from the plus range.
    opponent.RangeAngleShoot = {-2.5f, 2.5f};
    opponent.RangeAngleShootPlus = {1.5f, 3.5f};
    opponent.RangeAngleShootMoins = {-3.5f, -1.5f};
    ParticleSystem& fire = Fire(built.Root.AddChild("Fire").SetLocalPosition({0, 0.3f, 0}));
    fire.Loop = true;
    opponent.fire = fire;
    return opponent;
}

/// A trigger over one half of the court, its pivot on the net line. The box itself begins a little past the net,
/// so that the ball has wholly crossed the pivot when it enters: a ball touching the box with its centre still
/// short of the net would send the opponent back to the middle instead of after it.
void AddDetection(IA_T& opponent, float side) {
    constexpr float kPastTheNet = 1;
    // This comes to 11, so the box runs from 1 to 12 and reaches past the inner face of the end
    // wall at 11.
    constexpr float kLength = kEndZ + 1 - kPastTheNet;
    Object& half = NewObject(side > 0 ? "FarHalf" : "NearHalf").SetLayer(HalvesLayer());
    // Centred at height 2 with a height of 8, it spans -2 to 6. The sign of side moves the centre
    // to 6.5 on either side of the net.
    half.Add<BoxCollider>(Vector3(2 * kWallX + 4, kWallHeight, kLength),
                          Vector3(0, 2, side * (kPastTheNet + kLength / 2)))
        .SetTrigger();
    // Both halves report to the same opponent, whichever side the ball enters.
    half.Add<IADetectionBall_T>().scriptIA = opponent;
}

Shape UmpireChair() {
    Shape chair{Cylinder(0.07f, 2.2f, kWood, 6).At(0.45f, 1.1f, 0.45f).Paired(),
                Cylinder(0.07f, 2.2f, kWood, 6).At(0.45f, 1.1f, -0.45f).Paired(),
                RoundedBox({1.1f, 0.14f, 1.1f}, 0.05f, kWood).At(0, 2.2f, 0),
                RoundedBox({1.1f, 0.9f, 0.12f}, 0.05f, kWood).At(0, 2.7f, -0.5f)};
    for (int rung = 0; rung < 4; ++rung)
        chair.Add(Cylinder(0.04f, 1.0f, kWood, 6).Turned(0, 0, 90).At(0, 0.45f + 0.45f * rung, 0.55f));
    return chair;
}

void AddSpectator() {
    // The umpire's height below belongs to this chair: the seat board's top is at 2.2 + 0.07 =
    // 2.27, and the character is placed at 2.28, just on it.
    Object& chair = Model({}, "UmpireChair", Shared(UmpireChair), {-kWallX - 0.7f, 0, 5.5f});
    chair.SetLocalEuler({0, 90, 0});
    const Character umpire = NewCharacter(chair, "Umpire", kLilac, {0, 2.28f, 0}, 3);
    auto& reef = umpire.Root.Add<Reef_T>();
    // The part that holds the hat socket is used as the head, so the hat added below moves with
    // it.
    reef.head = umpire.HatSocket.Parent();
    AddHat(umpire.HatSocket, 1);
}

Shape Scoreboard() {
    return {RoundedBox({4.6f, 1.5f, 0.3f}, 0.15f, kIndigo).At(0, 2.2f, 0),
            Cylinder(0.12f, 1.6f, kSilver, 8).At(1.8f, 0.8f, 0).Paired()};
}

/// Heads the scoreboard, which names the level last won: each time the title is shown, since levels go up in place.
class BoardCaption : public Component {
public:
    Ref<Text3D> Caption;

private:
    void OnEnabled() override {
        if (Caption) Caption->Text = StoredLevel() > 1 ? "LAST WIN" : "FIRST MATCH";
    }
};

// The two texts have different users: the caption goes to BoardCaption and the level to the
// manager, which rewrites it after a win.
struct ScoreboardTexts {
    Text3D& Caption;
    Text3D& Level;
};

ScoreboardTexts AddScoreboard() {
    Object& board = Model({}, "Scoreboard", Shared(Scoreboard), {0, 0, kEndZ + 2.5f});
    board.SetLocalEuler({0, 180, 0});
    // The board is turned to face the player, so its front is its back.
    const auto line = [&](const char* name, float height, std::string text, float size, Color tint) -> Text3D& {
        // The board's half depth is 0.15, so an offset of 0.2 keeps the text clear of it on the
        // player's side. The half turn cancels the board's own.
        return board.AddChild(name)
            .SetLocalPosition({0, height, 0.2f})
            .SetLocalEuler({0, 180, 0})
            .Add<Text3D>(std::move(text), size, tint);
    };
    // Compared before the subtraction, so that no stored number can overflow it.
    const int stored = StoredLevel();
    // A stored 5 shows "Level 4", the last one won, and a stored 1 shows nothing. The caption
    // starts empty because BoardCaption fills it when it is enabled.
    return {line("Caption", 2.62f, "", 0.42f, kCream),
            line("LevelLabel", 2.0f, stored > 1 ? "Level " + std::to_string(stored - 1) : "", 0.72f, kYellow)};
}

// The ball and the effects

Shape TennisBall() {
    return {Sphere(kBallRadius, kLime, 12), Torus(kBallRadius * 0.98f, 0.015f, kWhite, 16, 4).Turned(30, 0, 20)};
}

Object& BallTemplate() {
    // Service copies this template and switches the copy on. The "Ball" tag and the components set
    // here come along with each copy.
    Object& ball = NewTemplate("Ball").SetTag("Ball");
    Model(ball, "Model", Shared(TennisBall));
    auto& body = ball.Add<recess::Body>();
    body.Mass = kBallMass;
    body.AngularDrag = 1;
    // A threshold of 0 keeps physics from putting a slow ball to sleep in the middle of a point.
    body.SleepSpeed = 0;
    ball.Add<SphereCollider>(kBallRadius).Material = kLively;
    auto& trail = ball.Add<TrailRenderer>();
    trail.SetWidth(0.3f);
    trail.Duration = 0.25f;
    auto& behaviour = ball.Add<BallBehaviour_T>();
    behaviour.line = trail;
    behaviour.colorWithAngle = Gradient({{0, kWhite}, {0.5f, kSky}, {1, kOrange}});
    // The setting that ordinary shots use; the manager gives 50 to a blocked one. It comes after
    // the line and the gradient have been assigned.
    behaviour.SetColorTrail(100);
    return ball;
}

void AddEffects() {
    auto& feedback = NewObject("FeedBackManager").Add<FeedBackManager_T>();
    auto& text = NewTemplate("FloatingText").Add<Text3D>("", 0.9f);
    text.FacesCamera = true;
    feedback.RichFeedback = text;
    // The key is what picks the effect, so a new kind needs both an enum value and an entry here.
    feedback.listParticules = {{typeParticule::bounce, DustRing(feedback.Owner().AddChild("Bounce"), kCream)},
                               {typeParticule::hit, StarBurst(feedback.Owner().AddChild("Hit"), kWhite)}};

    auto& hats = NewObject("Hats").Add<ManageCloths_T>();
    // One template for each entry of Hats(), in the same order, so an index means the same hat in
    // both lists.
    for (int index = 0; index < Count(Hats()); ++index) {
        Object& hat = NewTemplate("Hat");
        AddHat(hat, index);
        hats.listPossibleHats.emplace_back(hat);
    }
}

void AddCamera(Object& player) {
    Object& rig = NewObject("CameraRig");
    Camera& camera = Stage(Mood::Day, {0, 8.5f, -kBaseline - 9.5f}, {0, 0, 2.5f}, 60);
    // Fog and far plane end at the same distance, so things fade out before they would be cut off.
    Environment::Current().FogEnd = camera.FarPlane = 90;
    // The shake sits on the camera and the follow script on its parent, so the two act on separate
    // objects and do not overwrite each other.
    camera.Owner().SetParent(rig);
    auto& shake = camera.Owner().Add<CameraFeedback>();
    shake.SoftAmplitude = {0, -0.12f, 0};
    shake.HardAmplitude = {0.3f, 0.15f, 0};
    rig.Add<CameraBehaviour_T>().player = player;
}

// The screens

void AddTitle(UIController& ui, Text3D& boardCaption) {
    auto& panel = Panel<PanelMenu_T>(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "TENNIS\nDUEL", AtTop(360), kYellow);
    // The level about to be played, above the logo: below it stands the court's scoreboard with the level last won.
    panel.textLevel = Text(panel, "", AtTop(90), 72, kCream);
    panel.textLevel->Owner().Add<CurrentLevelDisplayer>();
    // It sits on the panel and not on the board, because the caption must be renewed when the
    // title appears, while the board stays in view.
    panel.Owner().Add<BoardCaption>().Caption = boardCaption;
    Hint(panel, kTennisHowToPlay, AtBottom(170));
    Object& finger = Picture(panel, Icon::Hand, AtBottom(520), 170).Owner();
    // The picture would otherwise catch the tap meant for the court beneath it.
    finger.Get<Image>().TakesTouches = false;
    panel.tutoFinger = finger;
    panel.textTuto = Text(panel, "TAP TO SERVE", AtBottom(340), 84, kWhite).Owner();
    SettingsMenu(panel);
}

void AddGameplay(UIController& ui) {
    auto& panel = Panel<PanelGamePlay_T>(ui, UIPanelName::GAMEPLAY);
    Object& gauge = Group(panel, "Gauge", AtTop(150), {620, 90});
    Plate(gauge, AtCenter(), {620, 90}).TakesTouches = false;
    Image& fill = Plate(gauge, AtCenter(), {590, 64}, kOrange);
    fill.TakesTouches = false;
    fill.Fill = FillMode::FromLeft;
    // Empty at first, like the manager's gauge. SetValueGigaFrappe animates from whatever is shown
    // here.
    fill.FillAmount = 0;
    Text(gauge, "SMASH", AtCenter(), 52);
    // The whole group is what pulses, so plate, fill and word grow together.
    panel.jaugeObj = gauge;
    panel.jauge = fill;
    panel.particle = OverInterface(Sparkle(gauge.AddChild("Full"), kYellow));
}

void AddGameOver(UIController& ui) {
    auto& panel = Panel<PanelGameOver_T>(ui, UIPanelName::GAME_OVER);
    panel.Owner().Add<TouchArea>();
    Dim(panel);
    // The label's parent is taken, so the pop scales the complete heading and not just its text.
    Object& title = *Heading(panel, "POINT LOST", AtCenter(260), kCoral).Owner().Parent();
    // The panel's pops grow from the current scale to 1, so title and prompt have to start at 0 to
    // be seen popping in.
    title.SetLocalScale(0);
    panel.title = title;
    Object& prompt = Text(panel, "TAP TO RETRY", AtCenter(-120), 80).Owner();
    prompt.SetLocalScale(0);
    panel.canRetry = prompt;
}

void AddSuccess(UIController& ui) {
    auto& panel = Panel<PanelSuccess_T>(ui, UIPanelName::LEVEL_SUCCESS);
    panel.Owner().Add<TouchArea>();
    Dim(panel);
    Rays(panel, AtCenter(260));
    ConfettiOnShow(panel);
    // Makes one word, hidden at scale 0 until InitSuccess reaches it. The words are popped in the
    // order of the panel's fields, not by height.
    const auto word = [&](const char* text, float up, Color tint) {
        Object& label = Text(panel, text, AtCenter(up), 150, tint).Owner();
        label.SetLocalScale(0);
        return Ref<Object>(label);
    };
    panel.GameText = word("GAME", 480, kYellow);
    panel.SetText = word("SET", 300, kWhite);
    panel.AndMatchText = word("AND MATCH!", 120, kYellow);
    panel.retryText = word("TAP TO CONTINUE", -260, kWhite);
}

void AddScreens(Player_T& player, Text3D& boardCaption) {
    UIController& ui = Interface();
    TouchSurface(ui, "Court").Add<ControlerManager_T>().scriptPlayer = player;
    // The manager looks this instance up on its first frame, so it must exist by then.
    NewObject("UIManager").Add<UIManager_T>();
    AddTitle(ui, boardCaption);
    AddGameplay(ui);
    AddGameOver(ui);
    AddSuccess(ui);
    AddDeveloperOverlay();
}

// The sounds listen to the manager's events, so the manager itself needs no knowledge of them.
void AddSoundCues(SoundManager& sounds, GameManager_T& manager) {
    manager.OnShot.Add(sounds, [](bool super) { PlaySound(super ? Sound::Shot : Sound::Hit); });
    manager.OnPointOver.Add(sounds, [](bool won) { PlaySound(won ? Sound::Win : Sound::Lose); });
}

}

void BuildTennisScene() {
    NewObject("Levels").Add<LevelManager_T>();
    auto& manager = NewObject("GameManager").Add<GameManager_T>();
    const Vector2 mapSize{-kPlayHalfWidth, kPlayHalfWidth};
    manager.sizeXMap = mapSize;
    // The distance between the baselines, 16, over which the sideways aim of a shot is measured.
    manager.DistanceZMap = 2 * kBaseline;
    // These are impulses, so the ball's mass of 0.1 turns them into speed: the last entry gives 15
    // forward and 3.5 up, and the super shot below 21 and 2.5, which is faster and flatter.
    manager.listPower = {{1.2f, 0.3f}, {1.5f, 0.35f}};
    manager.frappeGiga = {2.1f, 0.25f};
    manager.chargingPerHit = {0.2f, 0.35f};
    manager.Levels = kLevels;

    AddCourt();
    AddEffects();
    Player_T& player = AddPlayer(mapSize);
    IA_T& opponent = AddOpponent(StoredLevel());
    Physics::SetLayersCollide(HalvesLayer(), CharactersLayer(), false);
    for (const float side : {-1.f, 1.f}) AddDetection(opponent, side);
    AddSpectator();
    const ScoreboardTexts board = AddScoreboard();
    manager.textLevel = board.Level;
    manager.Ball_Template = BallTemplate();
    manager.player = player.Owner();
    manager.adversaire = opponent.Owner();
    manager.ia = opponent;
    // SetPosPlayers draws between two spawns and uses only their x; the opponent gets the mirrored
    // value.
    for (const float x : {-1.5f, 1.5f}) manager.spawns.emplace_back(NewObject("Spawn").SetPosition({x, 0, -kBaseline}));

    AddCamera(player.Owner());
    AddSoundCues(AddSounds(Music::Playful), manager);
    // Comes last because the touch surface needs the player and the title needs the board's
    // caption.
    AddScreens(player, board.Caption);
}

}
