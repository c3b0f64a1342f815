/*
 * Builds the game's scene in one pass: world first, then managers, then interface. The camera
 * holder made at the start ties the world together, since it carries the camera and the wall and
 * is handed to the manager, which slides it from level to level. The manager is then passed on, so
 * that the wall, the skip panel and the skip button can be plugged into it once they exist. The
 * level templates are drawn while the managers are set up, and the intro puzzle goes into the
 * scene last.
 */
#include "games/basketball/cut_and_dunk/scene/cut_scene.h"

#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/progress_faker.h"
#include "framework/input/finger_tracker.h"
#include "framework/ui/displayers.h"
#include "games/basketball/cut_and_dunk/dunk_pieces.h"
#include "games/basketball/cut_and_dunk/scene/level_parts.h"
#include "games/basketball/cut_and_dunk/screens.h"
#include "games/shared/cables/cable_cutter.h"
#include "games/shared/lemra_control_zone.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/setup.h"

namespace recess::basketball {
namespace {

using namespace kit;

/// The camera looks straight along z at the plane of play, so that a finger's point there is where it is seen.
constexpr float kCameraDistance = 21;
// The plane of play is z 0 and the camera is on the negative side, so the wall stands behind the
// pieces. Walls and pads are 1.2 deep and reach back to z 0.6, well short of it.
constexpr float kWallDepth = 1.5f;
constexpr Vector2 kWallSize{34, 44};

/// Gym-wall tiles, lighter at the top. The wall's tint is the level's colour.
Shape WallTiles() {
    // Both counts give a tile of 2 units: 34 / 17 across and 44 / 22 up. The tile's side is taken
    // from the width alone, so a size or count changed on one axis only would leave the wall too
    // short or too tall.
    constexpr int kColumns = 17, kRows = 22;
    const float tile = kWallSize.x / kColumns;
    Shape wall;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Centres the wall on its origin: left edges run from -17 to 15 and bottom edges from
            // -22 to 20. Dividing by 2.f matters for the odd 17, which whole numbers would halve
            // to 8.
            const float x = (column - kColumns / 2.f) * tile, y = (row - kRows / 2.f) * tile;
            // Runs from 0.78 in the bottom row to 0.99 in the top one (21 / 22 of the 0.22 added).
            const float light = 0.78f + 0.22f * static_cast<float>(row) / kRows;
            const Color paint = Lerp(kWhite, kGrey, (row + column) % 2 == 0 ? 0.04f : 0.1f) * light;
            // The alpha is set to 1 here, so the shading above can't make a tile see-through.
            wall.AddFace({{x, y, 0}, {x, y + tile, 0}, {x + tile, y + tile, 0}, {x + tile, y, 0}}, paint.WithAlpha(1));
        }
    }
    return wall;
}

// Used twice: as the manager's gradient and, at 0, as the wall's first tint, so the two agree from
// the start.
Gradient WallColours() {
    return Gradient({{0, kSky.Lighter(0.35f)},
                     {0.25f, kMint.Lighter(0.3f)},
                     {0.5f, kLilac.Lighter(0.3f)},
                     {0.75f, kPink.Lighter(0.35f)},
                     {1, kYellow.Lighter(0.4f)}});
}

// The shake works on the camera's own object and the slide between levels on the holder above it,
// so neither overwrites the other's position.
Object& AddCameraRig() {
    Object& holder = NewObject("CameraHolder");
    Camera& camera = Stage(Mood::Day, {0, 0, -kCameraDistance}, {0, 0, 0}, 50);
    // The wall is 21 + 1.5 = 22.5 from the camera, far nearer than the fog's end.
    Environment::Current().FogEnd = 80;
    camera.Owner().SetParent(holder);
    auto& shake = camera.Owner().Add<CameraFeedback>();
    // None of the three shakes moves along z, so the camera keeps the distance that the control
    // zone counts on.
    shake.SoftAmplitude = {0, -0.12f, 0};
    shake.HardAmplitude = {0.3f, 0.15f, 0};
    shake.RambleAmplitude = {0.25f, 0.2f, 0};
    return holder;
}

// Hung from the camera holder, so one wall serves each level in turn. Levels stand 50 apart by
// default and the wall is 34 wide, so a wall left in place would not reach the next one.
MeshRenderer& AddWall(Object& holder) {
    return Backdrop(holder, "Wall", Shared(WallTiles), {0, 0, kWallDepth}).Get<MeshRenderer>();
}

void AddFingerTrail() {
    Object& finger = NewObject("Finger");
    auto& trail = finger.Add<TrailRenderer>();
    trail.SetWidth(0.28f);
    trail.Colors = {kWhite, kWhite.WithAlpha(0)};
    trail.Duration = 0.18f;
    trail.MinSpacing = 0.05f;
    finger.Add<FingerTracker>().FingerTrail = trail;
}

// Starts inactive, so it stays out of sight until a lost level calls for it.
Object& GameOverMarker() {
    Object& marker = Unlit({}, "GameOverFeedback", Shared(Star, 0.6f, 0.2f, kRed, 8));
    marker.SetActive(false);
    return marker;
}

void AddTitle(UIController& ui, MorviTitleScreen& title) {
    auto& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    Logo(panel, "CUT &\nDUNK", AtTop(380), kOrange);
    Hint(panel, kCutHowToPlay);
    SettingsMenu(panel);

    Object& hint = Group(panel, "SwipeHint", AtCenter(120), {220, 220});
    Object& hand = Picture(hint, Icon::Hand, AtCenter(), 200).Owner();
    TweenLocalPosition(hand, Axis::X, 200, 0.7f).Ease(Ease::InOutSine).PingPong(0);
    hand.SetLocalPosition({-200, 0, 0});
    title.TutorialGO = hint;

    Object& start = Group(panel, "StartFeedback", AtCenter(200), {900, 240});
    Text(start, "NICE SHOT!", {}, 130, kYellow);
    title.PressStartFeedbackGO = start;
}

void AddStarCounter(Object& bar) {
    auto& counter = bar.AddChild("StarCounter").Add<StarCountDisplayer>();
    Place(RectOf(counter.Owner()), AtTopRight(200, 110));
    Object& icon = Picture(counter.Owner(), Icon::Star, AtCenter(0, -70), 110).Owner();
    counter.Icon = icon;
    counter.CountText = Text(counter.Owner(), "000", AtCenter(0, 70), 76);
    counter.StarPendingGO = Picture(counter.Owner(), Icon::Star, AtCenter(0, -200), 100).Owner();
}

// The panel is first laid out where it is to be seen, then parked 800 to the right, which is more
// than its width of 620. Its button's object is switched off separately, so sliding the panel in
// is not enough to show the button.
void AddSkipPanel(UIPanel& gameplay, LemraManager& manager) {
    Object& skip = Group(gameplay, "SkipPanel", AtBottom(140), {620, 170});
    Button& button = VideoButton(skip, "skip", "SKIP LEVEL", AtCenter());
    Object& holder = button.Owner();
    auto& rewarded = holder.Add<SkipLevelButton>();
    rewarded.ShowVideoOnClick(button, "SkipLevel");
    holder.SetActive(false);
    skip.SetLocalPosition(skip.LocalPosition() + kRight * 800.f);
    manager.SkipPanelGO = skip;
    manager.SkipButton = rewarded;
}

// Intro and in-game bar share one panel, and the animation holds both to change from one to the
// other; the bar starts hidden. The skip panel hangs from the gameplay panel itself, so hiding the
// bar leaves it alone.
UIPanel& AddGameplay(UIController& ui, LemraManager& manager) {
    auto& panel = Panel(ui, UIPanelName::GAMEPLAY);
    auto& animation = panel.Owner().Add<GameplayPanelAnimation>();

    Object& intro = Group(panel, "Intro");
    Logo(intro, "CUT &\nDUNK", AtTop(380), kOrange);
    animation.IntroGO = intro;

    Object& bar = Group(panel, "InGame");
    Text(bar, "", AtTop(110, -190), 80).Owner().Add<CurrentLevelDisplayer>().Prefix = "LEVEL ";
    AddStarCounter(bar);
    bar.SetActive(false);
    animation.InGameGO = bar;

    AddSkipPanel(panel, manager);
    return panel;
}

void AddSuccess(UIController& ui) {
    auto& panel = Panel(ui, UIPanelName::LEVEL_SUCCESS);
    const ResultParts parts = SuccessScreen(panel, "NICE DUNK!");
    auto& animation = panel.Owner().Add<SuccessPanelAnimation>();
    // Takes the heading's parent, so the whole heading group is animated and not the text alone.
    animation.CompleteGO = parts.Heading.Owner().Parent();
    animation.PercentageDisplayer = parts.Detail;
    parts.Detail.Style.Size = 46;
    parts.Proceed.OnClick(animation, &SuccessPanelAnimation::MoveToNextLevel);
}

// These events belong to the classes, not to single objects. Subscribing once here therefore
// covers the cables, balls and stars of levels that are spawned later.
void AddSoundCues(SoundManager& sounds) {
    CableJoint::OnCut.Add(sounds, [] { PlaySound(Sound::Cut); });
    PhysicsBasketBall::OnDunk.Add(sounds, [] { PlaySound(Sound::Swish); });
    PhysicsBasketBall::OnImpact.Add(sounds, [](bool pad) { PlaySound(pad ? Sound::Bounce : Sound::Hit); });
    BonusStar::OnCollected.Add(sounds, [] { PlaySound(Sound::Coin); });
}

// Leaves BackgroundWall for the caller to fill in. Both level lists are drawn here in full, so
// each design gives two templates, one plain and one mirrored.
LemraManager& AddManagers(Object& cameraHolder) {
    NewObject("GameManager").Add<GameManager>();
    NewObject("Levels").Add<LevelManager>().Owner().Add<ProgressFaker>();
    NewObject("CableCutter").Add<CableCutter>();
    auto& manager = NewObject("LemraManager").Add<LemraManager>();
    manager.CameraHolder = cameraHolder;
    manager.BackgroundColorGradient = WallColours();
    manager.GameOverFeedback = GameOverMarker();
    manager.FirstLevels = HandMadeLevels();
    manager.AvailableLevels = MirroredLevels();
    return manager;
}

}

void BuildCutScene() {
    AddServices();
    Object& holder = AddCameraRig();
    MeshRenderer& wall = AddWall(holder);
    wall.SetTint(WallColours().At(0));
    LemraManager& manager = AddManagers(holder);
    manager.BackgroundWall = wall;
    AddFingerTrail();
    AddSoundCues(AddSounds(Music::Playful));

    UIController& ui = Interface();
    auto& zone = TouchSurface(ui, "Control").Add<LemraControlZone>();
    // Must equal the camera's distance: from z -21, a point 21 ahead lies at z 0, where the ropes
    // are. With another value a swipe would be placed off the plane of play.
    zone.FingerTrackerZDistance = kCameraDistance;
    auto& title = NewObject("TitleScreen").Add<MorviTitleScreen>();
    AddTitle(ui, title);
    AddGameplay(ui, manager);
    AddSuccess(ui);
    AddDeveloperOverlay();
    AddIntroLevel();
}

}
