/*
 * Builds the island slingshot scene: a lawn ringed by springy rails, a zigzag of stars and
 * bumpers, the ball with its aiming arrow, and the sea around it. Drags on the touch surface reach
 * the ball through the ControlZone, while Aim shows the arrow and ends the aiming on release. The
 * stored level decides how many side rails remain and seeds the course, so a level keeps its
 * layout between tries.
 */
#include "games/prototypes/slingshot/scene/island_scene.h"

#include "engine/text/text_3d.h"
#include "framework/input/control_zone.h"
#include "framework/launch/slingshot_player.h"
#include "framework/motion/color_tint_fade.h"
#include "framework/motion/motion_scripts.h"
#include "framework/motion/tween_components.h"
#include "framework/ui/displayers.h"
#include "framework/ui/keep_in_sight.h"
#include "games/prototypes/common/scene/frame.h"
#include "games/prototypes/common/scene/star_props.h"
#include "games/prototypes/common/star_token.h"
#include "games/prototypes/slingshot/aim.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::prototypes {
namespace {

using namespace kit;

constexpr float kSeaLevel = -1.8f;
constexpr float kBallRadius = 0.45f;
// Three rails of this length fill one side of the island.
constexpr float kRailLength = kIslandSize.y / 3;
constexpr Vector2 kHalf{kIslandSize.x / 2, kIslandSize.y / 2};
// Taking the smaller friction and the larger bounce makes these values win over the other surface:
// friction is 0 and bounce at least 0.8, whatever the ball is made of.
constexpr Surface kSpringy{
    .Friction = 0, .Bounce = 0.8f, .FrictionRule = Combine::Smaller, .BounceRule = Combine::Larger};

/// Swells and boings when the ball strikes it.
class Bumper : public Component {
public:
    Ref<motion::TweenScale> Swell;

private:
    void OnContactEnter(const Contact&) override {
        // Stopping first lets a second hit during a swell start it afresh.
        Swell->Stop();
        Swell->Play();
        // The swell is ended after two durations, 0.2 seconds for the bumpers here, enough for one
        // way out and one back.
        CallAfter("Settle", 2 * Swell->AnimationDuration, [swell = Swell] { swell->Stop(); });
        PlaySound(Sound::Bounce);
    }
};

/// Chequered in white and pale grey, for the theme to tint.
Shape Lawn() {
    constexpr float kTile = 1.5f;
    // The slab is 0.5 thick and sunk by half of that, so its top lies at height 0.
    Shape lawn = RoundedBox({kIslandSize.x + 0.3f, 0.5f, kIslandSize.y + 0.3f}, 0.2f, kWhite).At(0, -0.25f, 0);
    for (int row = 0; row * kTile < kIslandSize.y; ++row) {
        // Odd rows start one column later and each step skips a tile, which gives the chequered
        // pattern.
        for (int column = row % 2; column * kTile < kIslandSize.x; column += 2) {
            // Adding 0.5 finds the middle of a tile: column 0 lies 0.75 in from the island's edge.
            const Vector2 centre = (Vector2(column, row) + 0.5f) * kTile - kHalf;
            lawn.Add(Sheet(kTile, kTile, kWhite.Darker(0.07f)).At(centre.x, 0.01f, centre.y));
        }
    }
    return lawn;
}

Shape Cliff() {
    // The rock spans heights -0.2 to -2.2, so its foot is below the sea at -1.8. The pale rim
    // around it shows just above the water as foam.
    return {RoundedBox({kIslandSize.x, 2, kIslandSize.y}, 0.4f, kWood).At(0, -1.2f, 0),
            RoundedBox({kIslandSize.x + 0.9f, 0.2f, kIslandSize.y + 0.9f}, 0.1f, kWater.Lighter(0.6f))
                .At(0, kSeaLevel - 0.04f, 0)};
}

Shape Rail(float length) {
    const Shape post{Cylinder(0.2f, 0.8f, kCream, 8).At(0, 0.4f, 0), Sphere(0.26f, kCoral, 8).At(0, 0.85f, 0)};
    // The posts stand at both ends and in the middle of the rail.
    return {RoundedBox({length, 0.42f, 0.26f}, 0.1f, kCream).At(0, 0.36f, 0), post.Row(3, kRight * (length / 2))};
}

Shape Arrowhead() {
    return Extrude({{0, 0.7f}, {0.5f, -0.3f}, {0, -0.05f}, {-0.5f, -0.3f}}, 0.1f, kWhite).Turned(90, 0, 0);
}

Shape WindmillTower() {
    return {Hill(2.4f, 0.8f, kSand), Lathe({{0.9f, 0}, {0.6f, 3.2f}, {0, 3.2f}}, kCream),
            Cone(0.85f, 1, kRed).At(0, 3.2f, 0)};
}

Shape WindmillSails() {
    // The four blades are set around the upright axis, then the whole is tipped to face along z,
    // the axis they later spin about.
    return Shape{RoundedBox({0.55f, 0.08f, 1.6f}, 0.03f, kWhite).At(0.15f, 0, 1).Around(4), Sphere(0.22f, kRed, 8)}
        .Turned(90, 0, 0);
}

void AddRail(Vector3 position, float yaw, float length) {
    Object& rail = Model({}, "Rail", Shared(Rail, length), position).SetLocalEuler({0, yaw, 0});
    // The collider is 3 high, far above the visible rail, so a bouncing ball can't hop over it.
    rail.Add<BoxCollider>(Vector3(length, 3, 0.3f)).Material = kSpringy;
}

/// The near end is always open, and each level takes one more side rail away.
void AddIsland(LevelManager& levels) {
    Object& lawn = Backdrop({}, "Lawn", Shared(Lawn));
    // The box is 2 high and lowered by 1, which puts its top level with the lawn's.
    lawn.Add<BoxCollider>(Vector3(kIslandSize.x, 2, kIslandSize.y), kDown);
    levels.Grounds.push_back(lawn.Find<MeshRenderer>());
    Backdrop({}, "Cliff", Shared(Cliff));
    // The zone's floor is at -1.2, 0.6 above the sea. A falling ball of radius 0.45 is wholly out
    // of it with its centre at -1.65, just before that reaches the water.
    NewObject("PlayZone")
        .SetTag("PlayZone")
        .Add<BoxCollider>(Vector3(40, 20, 40), kUp * (10 + kSeaLevel + 0.6f))
        .SetTrigger();

    AddRail(kForward * kHalf.y, 0, kIslandSize.x);
    // The first number picks the side and the second the place along it. The order is also the
    // order of removal, so the middle right rail goes first.
    constexpr std::array<Vector2, 6> kSideRails{{{1, 0}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 0}}};
    // Level 1 drops none of the six, level 2 one, and from level 7 on no side rail is left.
    for (const Vector2& rail : kSideRails | std::views::drop(Difficulty(Count(kSideRails)))) {
        AddRail({rail.x * kHalf.x, 0, rail.y * kRailLength}, 90, kRailLength);
    }
}

void AddBumper(Vector3 position) {
    Object& bumper = NewObject("Bumper").SetPosition(position);
    bumper.Add<CapsuleCollider>(0.55f, 4).Material = kSpringy;
    auto& swell = Model(bumper, "Look", Shared(Mushroom, kRed)).SetLocalScale(2.3f).Add<motion::TweenScale>();
    // The swell plays only when Bumper asks for it, so AutoPlay is off below.
    swell.MaxAmplitude = Vector3(0.6f);
    swell.AnimationDuration = 0.1f;
    swell.AutoPlay = false;
    bumper.Add<Bumper>().Swell = swell;
}

/// Stars zigzag up the lawn, with a bumper across from every other one.
void AddCourse() {
    // The course draws its numbers in a fixed order, so adding or moving a draw changes the layout
    // of every level.
    Generator layout = LevelGenerator();
    float side = layout.Chance(0.5f) ? 1 : -1;
    for (int i = 0; i < kStarsPerLevel; ++i, side = -side) {
        // The five stars stand at z -2.6, -0.5, 1.6, 3.7 and 5.8.
        const float z = -2.6f + 2.1f * static_cast<float>(i);
        // The star leans back to show its face to the high camera.
        Object& star = AddStar({side * layout.Float(1.2f, 2.9f), 0.8f, z}).SetLocalEuler({35, 0, 0});
        // AddStar leaves the collider to the scene. As a trigger it lets the ball pass through
        // while still collecting.
        star.Add<SphereCollider>(0.65f).SetTrigger();
        // Stars 0, 2 and 4 get a bumper, on the opposite side and slightly nearer to the player.
        if (i % 2 == 0) AddBumper({-side * layout.Float(1.4f, 2.6f), 0, z - 0.3f});
    }
}

ScalableTrajectory& AddArrow(Object& ball) {
    constexpr int kDots = 5;
    auto& arrow = ball.AddChild("Arrow").Add<ScalableTrajectory>();
    arrow.MaxAmplitude = kShotLength;
    arrow.ScaleAmplitude = {0.9f, 1};
    // All parts share this one unlit material, so the shimmer below tints the whole arrow at once.
    const MaterialPtr glow = MakeMaterial({.Lit = false});
    // The loop runs once past the dots: parts 0 to 4 are dots and part 5 is the head.
    for (int i = 0; i <= kDots; ++i) {
        const Shape shape = i < kDots ? Sphere(0.15f, kWhite, 8) : Arrowhead();
        Object& part = Model(arrow.Owner(), "Part", shape);
        part.Get<MeshRenderer>().SetMaterial(glow);
        arrow.ArrowParts.emplace_back(part);
    }
    auto& shimmer = arrow.Owner().AddChild("Shimmer").Add<ColorTintFade>();
    shimmer.MaterialColor = glow;
    shimmer.FadeColors = {kWhite, kYellow};
    return arrow;
}

void AddBall() {
    // At a height of one radius the ball starts resting on the lawn.
    Object& ball = NewObject("Ball").SetPosition({0, kBallRadius, -5.2f});
    auto& body = ball.Add<Body>();
    // The drag brings a shot to rest on the flat lawn, which has nothing else to stop it when no
    // rail is near.
    body.Drag = body.AngularDrag = 2.2f;
    body.MaxAngularSpeed = 40;
    ball.Add<SphereCollider>(kBallRadius);

    ball.Add<KeepInSight>();
    auto& player = ball.Add<SlingshotPlayer>();
    // There is no upward force, so shots stay along the ground.
    player.JumpForce = {620, 0, 620};
    player.Trajectory = AddArrow(ball);
    DressBall(player, kBallRadius);
    AddSplash(player, kSeaLevel);
    ball.Add<Aim>().Released.Add(player, [] { PlaySound(Sound::Whoosh); });
}

void AddSurroundings() {
    AddSea(kSeaLevel);
    AddIslet({5.2f, kSeaLevel, 13}, 1.3f);
    AddIslet({-3.6f, kSeaLevel, -9.9f}, 0.55f);

    Object& mill = Model({}, "Windmill", Shared(WindmillTower), {-4.6f, kSeaLevel, 12.5f});
    // The sails are a child of the tower, set in front of it so that they turn clear of its wall.
    Model(mill, "Sails", Shared(WindmillSails), {0, 2.9f, -1}).Add<RotationScript>().rotationSpeed = {0, 0, 50};

    // The sign is turned to lie flat, just above the lawn, and can be read from the camera
    // overhead.
    Object& sign = NewObject("LevelSign").SetPosition({0, 0.03f, -6.6f}).SetLocalEuler({90, 0, 0});
    sign.Add<Text3D>("", 0.9f, kWhite.WithAlpha(0.75f)).Effects = {};
    sign.Add<CurrentLevelDisplayer3D>().Prefix = "LEVEL ";
}

}

void BuildIslandScene() {
    AddShake(Stage(Mood::Day, {0, 20.5f, -13.5f}, {0, 0, 0}));
    // The frame is made first because the steps below need its surface, gameplay panel and level
    // manager.
    const Frame frame = AddFrame("SLING\nSHOT", kIslandHowToPlay);
    frame.Surface.Add<ControlZone>().MaxPixelAmplitude = {200, 200};
    AddStarFeedback(frame.Gameplay);
    AddIsland(frame.Levels);
    AddCourse();
    AddBall();
    AddSurroundings();
}

}
