/*
 * Builds the 2D slingshot level: ledges between two bouncing walls, the sea below, and a star over
 * each ledge but the first. `BuildLedgeScene` makes the frame before the ledges, because its level
 * manager receives their turf. Shared values tie the parts together: the ball starts on the first
 * ledge, the drawn sea level is also where it drowns, and the preview's ray looks for the walls'
 * layer.
 */
#include "games/prototypes/slingshot_2d/scene/ledge_scene.h"

#include "engine/render/line_renderer.h"
#include "framework/launch/control_zone_2d.h"
#include "framework/launch/slingshot_player_2d.h"
#include "framework/launch/trajectory_simulation.h"
#include "framework/ui/keep_in_sight.h"
#include "games/prototypes/common/scene/frame.h"
#include "games/prototypes/common/scene/star_props.h"
#include "games/prototypes/common/star_token.h"
#include "games/prototypes/slingshot_2d/climb.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::prototypes {
namespace {

using namespace kit;

constexpr float kGravity = 18;
constexpr float kSeaLevel = -1.6f;
constexpr float kBallRadius = 0.42f;
// The walls are 1 wide, so their inner faces stand at 4.6. A ledge 3 wide and centred at 2.9 ends
// at 4.4 and stays clear of them.
constexpr float kWallX = 5.1f;
constexpr float kLedgeRise = 2.7f;
constexpr float kLedgeThickness = 0.45f;

// The walls and the preview's ray must use the same layer, or the drawn path would ignore the
// bounces.
Layer WallLayer() {
    return Layer::Named("Wall");
}

Shape Tower() {
    Shape tower;
    for (int block = 0; block < 20; ++block) {
        const Color color = block % 2 == 0 ? kCream : kCoral.Lighter(0.15f);
        tower.Add(RoundedBox({1, 1.3f, 1.6f}, 0.16f, color).At(0, 1.3f * static_cast<float>(block), 0));
    }
    return tower;
}

/// What grows on a ledge and hangs below it, all behind the ball's plane or within the ledge's collider.
Shape LedgeTrim(float width) {
    return {RoundedBox({width - 0.15f, kLedgeThickness, 1.5f}, 0.2f, kWood).At(0, -0.36f, 0),
            Flower(kPink).Scaled(1.3f).At(0.4f - width / 2, 0, 0.6f),
            Bush(kGreen).Scaled(0.55f).At(width / 2 - 0.5f, 0, 0.6f)};
}

/// `top` is the middle of the ledge's upper face.
void AddLedge(LevelManager& levels, Vector2 top, float width) {
    // The collider hangs half its thickness below the object and spans 0 to -0.45, so the object's
    // position is the surface the ball lands on.
    Object& ledge = Model({}, "Ledge", LedgeTrim(width), {top, 0});
    ledge.Add<BoxCollider2D>(Vector2(width, kLedgeThickness), Vector2(0, -kLedgeThickness / 2)).Material.Friction =
        1.5f;
    Object& turf = Model(ledge, "Turf", RoundedBox({width, 0.3f, 1.7f}, 0.14f, kWhite), kDown * 0.15f);
    levels.Grounds.push_back(turf.Find<MeshRenderer>());
}

/// The ledges zigzag upward and get narrower from level to level.
void AddLedges(LevelManager& levels) {
    Generator layout = LevelGenerator();
    const float width = 3 - 0.15f * static_cast<float>(Difficulty(8));
    AddLedge(levels, {-2.6f, 0}, 3.2f);
    for (int i = 1; i <= kStarsPerLevel; ++i) {
        // Odd steps go right, even ones left. Step 1 lies at x 2.3 to 2.9 and y 2.7, with its star
        // at y 3.55.
        const Vector2 top{(i % 2 == 0 ? -1.f : 1.f) * layout.Float(2.3f, 2.9f), kLedgeRise * static_cast<float>(i)};
        AddLedge(levels, top, width);
        AddStar({top.x, top.y + 0.85f, 0}).Add<CircleCollider2D>(0.65f).SetTrigger();
    }
}

/// The walls give back all of the ball's speed, as the preview expects.
void AddWalls() {
    for (const float side : {-1.f, 1.f}) {
        Object& wall = Model({}, "Wall", Shared(Tower), {side * kWallX, kSeaLevel, 0}).SetLayer(WallLayer());
        // The rules pick the smaller friction and the larger bounce, so the ball's own material
        // does not weaken the walls' 0 and 1. At 400 tall, the collider goes on far above the 20
        // drawn blocks.
        wall.Add<BoxCollider2D>(Vector2(1, 400)).Material = {
            .Friction = 0, .Bounce = 1, .FrictionRule = Combine::Smaller, .BounceRule = Combine::Larger};
    }
}

void AddBall() {
    // One radius above the first ledge, whose face is at y 0, so the ball starts out touching it.
    Object& ball = NewObject("Ball").SetPosition({-2.6f, kBallRadius, 0});
    ball.Add<Body2D>().FrozenRotation = true;
    ball.Add<CircleCollider2D>(kBallRadius);

    ball.Add<KeepInSight>();
    auto& player = ball.Add<SlingshotPlayer2D>();
    player.JumpForce = player.MaxJumpForce = {450, 750};
    DressBall(player, kBallRadius);
    AddSplash(player, kSeaLevel);

    auto& climb = ball.Add<Climb>();
    climb.WaterLevel = kSeaLevel;
    climb.Released.Add(player, [] { PlaySound(Sound::Jump); });
}

void AddPreview() {
    auto& preview = NewObject("Preview").Add<TrajectorySimulation2D>();
    preview.segmentCount = 80;
    preview.segmentScale = 0.12f;
    preview.TrajectoryRaycast = WallLayer();
    preview.sightLine = preview.Owner().Add<LineRenderer>();
    preview.sightLine->StartWidth = 0.2f;
    preview.sightLine->EndWidth = 0.05f;
}

void AddSurroundings() {
    AddSea(kSeaLevel);
    AddIslet({0.2f, kSeaLevel, 48}, 1.3f);
    for (int i = 0; i < 4; ++i) {
        const Vector3 foot{-27 + 18 * static_cast<float>(i), kSeaLevel, 75 + 14 * Scatter(i, 1)};
        Backdrop({}, "Mountain", Shared(Mountain, 14, 9 + 7 * Scatter(i, 2), kLilac, kSnow, i), foot);
    }
    Clouds({}, {0, 15, 0}, 80);
}

}

void BuildLedgeScene() {
    // The 2D world has a gravity of its own, so both are set to the same 18.
    Physics::SetGravity(kDown * kGravity);
    Physics2D::SetGravity({0, -kGravity});
    Stage(Mood::Day, {0, 12, -29}, {0, 7.9f, 0}, 38);
    const Frame frame = AddFrame("SLING\nHOP", kLedgeHowToPlay);
    frame.Surface.Add<ControlZone2D>().MaxPixelAmplitude = {260, 360};
    AddStarFeedback(frame.Gameplay);
    AddLedges(frame.Levels);
    AddWalls();
    AddBall();
    AddPreview();
    AddSurroundings();
}

}
