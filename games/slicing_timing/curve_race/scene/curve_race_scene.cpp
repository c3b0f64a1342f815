/*
 * Builds the marble race in code: levels, marbles, screens, camera and effects. A level starts
 * from a plan of points and trap distances; its middle curve is measured first, and the bed,
 * rails, lanes, finish and traps are then placed by a distance along it and an offset to the side.
 * The race object is made first because the player, the rivals, the camera and the show are handed
 * a reference to it, and the player and rivals are also entered in it. The ball radius and half
 * width are shared by models, colliders and curves, so a change to either shifts all of these.
 */
#include "games/slicing_timing/curve_race/scene/curve_race_scene.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "framework/camera/camera_feedback.h"
#include "framework/curves/repeaters.h"
#include "framework/ui/keep_in_sight.h"
#include "games/slicing_timing/curve_race/race.h"
#include "games/slicing_timing/curve_race/scene/race_show.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/links.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr float kBallRadius = 0.32f;
// Offset of a lane from the middle: the player's is at +0.85, the rivals' at -0.85. A marble then
// reaches 0.85 + 0.32 = 1.17 to the side, short of the rail at 1.6.
constexpr float kLane = 0.85f;
constexpr float kHalfWidth = 1.6f;
/// Where the guide along the player's lane is cut into pieces, one for each paint mark.
constexpr float kGuideStep = 0.26f;
// The longest slice of bed or rail. Slice counts are rounded up, so the real slices are this long
// or a little shorter.
constexpr float kTrackStep = 0.5f;
constexpr Color kPlayerColor = kBlue;

// The traps' colliders are put on this layer and the rivals are given it as their obstacle layer,
// so both have to take it from here to match.
Layer ObstacleLayer() {
    return Layer::Named("RaceObstacle");
}

enum class Trap { Swing, Shuttle, Turnstile };

// One trap of a level. A shuttle's Pace is not read, so its plans hold 0.
struct TrapPlan {
    Trap Kind;
    /// Along the middle of the track.
    float At;
    /// Seconds of a swing, or degrees a second of a turnstile.
    float Pace;
};

// What differs between levels. The points lie at height 0, and a trap's distance has to fall
// within the length of the curve, since its place is looked up by it.
struct LevelPlan {
    std::vector<Vector3> Middle;
    std::vector<TrapPlan> Traps;
};

const std::vector<LevelPlan>& Plans() {
    // Built on the first call and kept, so the returned reference stays good after the call.
    static const std::vector<LevelPlan> plans{
        {{{0, 0, 0}, {0, 0, 8}, {3, 0, 16}, {-1, 0, 25}, {0, 0, 33}, {0, 0, 40}},
         {{Trap::Swing, 14, 1.4f}, {Trap::Swing, 27, 1.2f}}},
        {{{0, 0, 0}, {-2, 0, 8}, {2, 0, 16}, {3, 0, 24}, {-2, 0, 33}, {0, 0, 42}},
         {{Trap::Shuttle, 12, 0}, {Trap::Turnstile, 22, 90}, {Trap::Swing, 32, 1.3f}}},
        {{{0, 0, 0}, {2, 0, 7}, {-3, 0, 15}, {-1, 0, 23}, {3, 0, 31}, {0, 0, 38}, {0, 0, 44}},
         {{Trap::Turnstile, 10, 100}, {Trap::Swing, 19, 1.2f}, {Trap::Shuttle, 28, 0}, {Trap::Turnstile, 36, 120}}},
        {{{0, 0, 0}, {-3, 0, 9}, {1, 0, 17}, {3, 0, 26}, {-1, 0, 34}, {-2, 0, 42}, {0, 0, 48}},
         {{Trap::Swing, 10, 1.3f},
          {Trap::Shuttle, 18, 0},
          {Trap::Turnstile, 26, 110},
          {Trap::Swing, 34, 1.1f},
          {Trap::Shuttle, 41, 0}}},
    };
    return plans;
}

/// The place and the sideways direction at a distance along the middle of the track.
struct Across {
    Vector3 Point;
    // Unit length, to the right of travel: on a stretch running along +z it is +x. Positive sides
    // therefore lie right and negative ones left.
    Vector3 Right;
    /// Along the track.
    Quaternion Turn;
};

Across AcrossAt(const SplineMeasure& middle, float distance) {
    // The cross product with up needs a tangent that is not vertical, which the flat plans give.
    const Vector3 tangent = middle.TangentAt(distance);
    return {middle.PositionAt(distance), Unit(Cross(kUp, tangent)), Facing(tangent)};
}

// The track.

Shape TrackShape(const SplineMeasure& middle) {
    Shape track;
    // Rounding up and then sharing the length evenly makes the last slice end exactly at the
    // finish. A length of 40.2 gives 80.4, so 81 slices of about 0.496.
    const int steps = CeilToInt(middle.Length() / kTrackStep);
    for (int i = 0; i < steps; ++i) {
        const float from = middle.Length() * static_cast<float>(i) / static_cast<float>(steps);
        const float to = middle.Length() * static_cast<float>(i + 1) / static_cast<float>(steps);
        const Across a = AcrossAt(middle, from), b = AcrossAt(middle, to);
        const Color paint = i % 2 == 0 ? kCream : kSnow;
        // A corner of the cross-section: `side` is signed from the middle, `height` is measured
        // from the bed's surface.
        const auto edge = [](const Across& at, float side, float height) {
            return at.Point + at.Right * side + kUp * height;
        };
        // The corners run clockwise as seen from above, and the side faces below keep the same
        // turn as seen from outside.
        track.AddFace(
            {edge(a, -kHalfWidth, 0), edge(b, -kHalfWidth, 0), edge(b, kHalfWidth, 0), edge(a, kHalfWidth, 0)}, paint);
        // The lane marks between the two lanes.
        if (i % 2 == 0) {
            // Raised by 0.01 so the mark does not lie in the same plane as the bed. Drawing it on
            // even slices alone leaves the gaps between dashes.
            track.AddFace(
                {edge(a, -0.05f, 0.01f), edge(b, -0.05f, 0.01f), edge(b, 0.05f, 0.01f), edge(a, 0.05f, 0.01f)}, kLilac);
        }
        // The sides of the bed, down to the ground.
        track.AddFace(
            {edge(a, kHalfWidth, 0), edge(b, kHalfWidth, 0), edge(b, kHalfWidth, -0.4f), edge(a, kHalfWidth, -0.4f)},
            kPurple);
        // This side starts from the far end, unlike the right one; with the same order as there,
        // the face would point inwards.
        track.AddFace({edge(b, -kHalfWidth, 0), edge(a, -kHalfWidth, 0), edge(a, -kHalfWidth, -0.4f),
                       edge(b, -kHalfWidth, -0.4f)},
                      kPurple);
    }
    return track;
}

// `side` is the signed offset from the middle, and its sign also picks the colour.
Shape RailShape(const SplineMeasure& middle, float side) {
    std::vector<Vector3> path;
    const int steps = CeilToInt(middle.Length() / kTrackStep);
    for (int i = 0; i <= steps; ++i) {
        const Across at = AcrossAt(middle, middle.Length() * static_cast<float>(i) / static_cast<float>(steps));
        path.push_back(at.Point + at.Right * side + kUp * 0.28f);
    }
    Shape rail = Tube(path, 0.09f, side > 0 ? kPink : kSky, 6);
    // A post at every fourth point, about two units apart. It is lowered by half its height of
    // 0.28, so it stands on the bed and ends at the rail's centre.
    for (int i = 0; i <= steps; i += 4) rail.Add(Cylinder(0.05f, 0.28f, kWhite, 6).At(path[i] - kUp * 0.14f));
    return rail;
}

/// A lane, as a curve beside the middle one at the height of a ball's centre.
Spline& AddLane(Object& level, const SplineMeasure& middle, std::string name, float side) {
    std::vector<Vector3> points;
    const int steps = CeilToInt(middle.Length());
    for (int i = 0; i <= steps; ++i) {
        const Across at = AcrossAt(middle, middle.Length() * static_cast<float>(i) / static_cast<float>(steps));
        // Raised by the radius, so a marble centred on the curve just touches the bed.
        points.push_back(at.Point + at.Right * side + kUp * kBallRadius);
    }
    Object& lane = level.AddChild(std::move(name));
    Spline& spline = lane.Add<Spline>();
    // The points go in before the measure is added, here as for the other curves, so the measure
    // meets a finished curve.
    spline.SetSmoothPoints(points);
    lane.Add<SplineMeasure>();
    return spline;
}

/// Dashes along the player's lane, which its marble takes up as it paints the lane.
void AddGuide(Object& level, Spline& lane) {
    Object& dash = NewTemplate("GuideDash");
    // The lane runs at the height of a ball's centre, so the dash is lowered again: it is centred
    // 0.03 above the bed and fills 0.02 to 0.04, clear of the paint marks at 0.015.
    Unlit(dash, "Dash", Shared(Box, Vector3(0.14f, 0.02f, 0.12f), kPlayerColor.Lighter(0.45f)),
          {0, -kBallRadius + 0.03f, 0});
    auto& guide = level.Add<GameObjectRepeaterCurve>();
    guide.CurveToFollow = lane;
    guide.Target = dash;
    guide.CloneParent = level.AddChild("Guide");
    guide.DistanceBetweenClones = kGuideStep;
    guide.lookAtCurve = true;
    // Comes after the curve, the target, the parent and the spacing are set, since the clones are
    // made from them.
    guide.CloneTarget();
    guide.listObj.clear();
}

// The finish.

Shape Chequer(float width) {
    return Box({width, 0.02f, 0.6f}, kWhite).PaintedBy([](Vector3 at) {
        // Cells of 0.3. At x 0.35 and z -0.1 the floors are 1 and -1, their sum is 0 and the cell
        // is dark. A negative odd sum leaves -1, which is not 0, so it is still white.
        return (FloorToInt(at.x / 0.3f) + FloorToInt(at.z / 0.3f)) % 2 == 0 ? kInk : kWhite;
    });
}

Shape ArchShape() {
    Shape arch;
    for (const float side : {-1.f, 1.f}) {
        // Centred 0.2 outside the bed, so with its radius of 0.16 the post stays off the racing
        // surface.
        arch.Add(Cylinder(0.16f, 2.8f, kRed, 10).At(side * (kHalfWidth + 0.2f), 1.4f, 0));
        arch.Add(Sphere(0.24f, kGold, 10).At(side * (kHalfWidth + 0.2f), 2.85f, 0));
    }
    arch.Add(RoundedBox({2 * kHalfWidth + 0.9f, 0.6f, 0.18f}, 0.08f, kWhite)
                 .PaintedBy([](Vector3 at) { return FloorToInt(at.x / 0.3f + 100) % 2 == 0 ? kInk : kWhite; })
                 .At(0, 2.5f, 0));
    return arch;
}

void AddFinish(Object& level, const SplineMeasure& middle) {
    const Across end = AcrossAt(middle, middle.Length());
    // Turned along the end of the curve, so in the parts below x runs across the track and z along
    // it.
    Object& finish = level.AddChild("Finish").SetPosition(end.Point).SetRotation(end.Turn);
    Model(finish, "Arch", Shared(ArchShape));
    Unlit(finish, "Line", Shared(Chequer, 2 * kHalfWidth), {0, 0.02f, 0});
    for (const float side : {-1.f, 1.f}) {
        Model(finish, "Flag", Shared(GolfFlag, 1.3f, side > 0 ? kGold : kRed), {side * (kHalfWidth + 0.2f), 2.95f, 0});
    }
    const Across start = AcrossAt(middle, 0);
    Object& line = level.AddChild("Start").SetPosition(start.Point).SetRotation(start.Turn);
    Unlit(line, "Line", Shared(Box, Vector3(2 * kHalfWidth, 0.02f, 0.16f), kWhite), {0, 0.02f, -0.5f});
}

// The traps.

Shape SpikedBallShape() {
    // The paired white dots are at negative z, the side that faces the oncoming marbles once the
    // trap is placed.
    return {Sphere(0.38f, kRed, 12), Cone(0.1f, 0.3f, kSilver, 6).At(0, 0.34f, 0),
            Cone(0.1f, 0.3f, kSilver, 6).Turned(90, 0, 0).At(0, 0, 0.34f).Around(5),
            Sphere(0.1f, kWhite, 6).At(0.14f, 0.16f, -0.33f).Paired()};
}

Shape GantryShape() {
    Shape gantry;
    for (const float side : {-1.f, 1.f}) {
        gantry.Add(Box({0.2f, 1.6f, 0.2f}, kSlate).At(side * (kHalfWidth + 0.25f), 0.8f, 0));
        gantry.Add(Box({0.5f, 0.1f, 0.5f}, kInk).At(side * (kHalfWidth + 0.25f), 0.05f, 0));
    }
    gantry.Add(Box({2 * kHalfWidth + 0.7f, 0.16f, 0.16f}, kSlate).At(0, 1.6f, 0));
    // Adding x and y slants the stripes. At x 0.3 and y 0.8 the sum is 0.6 + 1.6 + 100 = 102.2,
    // which floors to 102, even, so gold.
    return gantry.PaintedBy([](Vector3 at) { return FloorToInt(at.x * 2 + at.y * 2 + 100) % 2 == 0 ? kGold : kInk; });
}

// Makes a part that is moved by setting its place, not by forces or gravity. The layer is set on
// this object alone, not on its children.
Body& Moving(Object& part) {
    auto& body = part.Add<Body>();
    body.SetKinematic(true);
    body.UseGravity = false;
    part.SetLayer(ObstacleLayer());
    return body;
}

Object& AddSwing(Object& level, float seconds) {
    Object& root = level.AddChild("SwingTrap");
    root.Add<ObstacleBase>();
    Model(root, "Gantry", Shared(GantryShape));
    auto& swing = root.Add<Obstacle_Nurla>();
    swing.timerScale = seconds;
    swing.type = Ease::InOutSine;
    Spline& path = root.Add<Spline>();
    // The path runs at the height of the gantry's beam, from -1.3 to 1.3 across the track.
    path.AddPoint({-kHalfWidth + 0.3f, 1.6f, 0}).AddPoint({0, 1.6f, 0}).AddPoint({kHalfWidth - 0.3f, 1.6f, 0});
    root.Add<SplineMeasure>();
    auto& line = root.Add<LineRenderer>();
    line.SetWidth(0.06f);
    line.Colors = Gradient(kRed);
    swing.line = line;

    Object& ball = root.AddChild("SpikedBall").SetLocalPosition({kHalfWidth - 0.35f, kBallRadius + 0.1f, 0});
    Model(ball, "Model", Shared(SpikedBallShape));
    // With the ball's centre at 0.42, the chain spans 0.57 to 1.77, so its top end passes into the
    // beam at 1.6.
    Unlit(ball, "Chain", Shared(Cylinder, 0.03f, 1.2f, kSilver, 4), {0, 0.75f, 0});
    // A little larger than the ball's 0.38 but short of the spikes, whose upper tip reaches 0.34 +
    // 0.15 = 0.49.
    ball.Add<SphereCollider>(0.42f);
    Moving(ball);
    swing.model3D = ball;
    swing.explosionEffect = Explosion(root.AddChild("Burst").SetLocalPosition({0, 0.6f, 0}));
    return root;
}

Shape CrusherShape() {
    Shape crusher = RoundedBox({0.8f, 0.7f, 0.8f}, 0.12f, kRed).PaintedBy([](Vector3 at) {
        return FloorToInt((at.x + at.y) * 3 + 100) % 2 == 0 ? kRed : kCream;
    });
    for (const float side : {-1.f, 1.f}) {
        crusher.Add(Cone(0.12f, 0.3f, kSilver, 6).Turned(0, 0, -90 * side).At(side * 0.5f, 0, 0).Row(2, {0, 0, 0.4f}));
    }
    crusher.Add(Box({0.16f, 0.06f, 0.02f}, kInk).At(0.15f, 0.15f, -0.41f).Paired());
    return crusher;
}

Object& AddShuttle(Object& level) {
    Object& root = level.AddChild("ShuttleTrap");
    root.Add<ObstacleBase>();
    auto& shuttle = root.Add<Ennemy_Nurla>();
    // The ends are 1.1 from the middle. With half the collider's width, 0.45, the block reaches
    // 1.55 and stays within the bed's 1.6.
    shuttle.startPos = root.AddChild("From").SetLocalPosition({-kHalfWidth + 0.5f, 0.36f, 0});
    shuttle.endPos = root.AddChild("To").SetLocalPosition({kHalfWidth - 0.5f, 0.36f, 0});
    Object& block = root.AddChild("Crusher");
    Model(block, "Model", Shared(CrusherShape));
    block.Add<BoxCollider>(Vector3(0.9f, 0.7f, 0.8f));
    Moving(block);
    shuttle.enemyObj = block;
    for (const float side : {-1.f, 1.f}) {
        Model(root, "Bumper", Shared(Cylinder, 0.22f, 0.5f, kGold, 10), {side * (kHalfWidth + 0.1f), 0.25f, 0});
    }
    return root;
}

/// The boom of a turnstile reaches from beside the track over both lanes to the far rail.
constexpr float kBoom = 2 * kHalfWidth + 0.7f;
// Low enough to meet a marble: the boom's collider spans 0.38 to 0.62, and a marble's trigger
// reaches from about 0.03 to 0.61.
constexpr float kBoomHeight = 0.5f;

Shape TurnstileShape() {
    Shape boom = RoundedBox({kBoom - 0.3f, 0.22f, 0.22f}, 0.08f, kRed).PaintedBy([](Vector3 at) {
        return FloorToInt(at.x * 2.5f + 100) % 2 == 0 ? kRed : kWhite;
    });
    // The post is at the origin, so turning the root sweeps the boom around it. With kBoom at 3.9,
    // the 3.6 long bar runs from 0.3, the post's surface, to 3.9.
    return {boom.At(kBoom / 2 + 0.15f, kBoomHeight, 0), Cylinder(0.3f, 0.8f, kSlate, 12).At(0, 0.4f, 0),
            Sphere(0.26f, kGold, 10).At(0, 0.85f, 0), Cylinder(0.45f, 0.12f, kInk, 12).At(0, 0.06f, 0),
            Sphere(0.16f, kGold, 8).At(kBoom, kBoomHeight, 0)};
}

Object& AddTurnstile(Object& level, float degreesPerSecond) {
    Object& root = level.AddChild("TurnstileTrap");
    root.Add<Tourniquet>()._rotationSpeed = degreesPerSecond;
    Model(root, "Model", Shared(TurnstileShape));
    root.AddChild("Boom")
        .SetLocalPosition({kBoom / 2 + 0.2f, kBoomHeight, 0})
        .Add<BoxCollider>(Vector3(kBoom - 0.2f, 0.24f, 0.24f));
    // The body is on the root that turns, while the collider is on the child "Boom". This call
    // sets the root's layer only, so the next one is needed to reach the collider.
    Moving(root);
    root.SetLayerWithChildren(ObstacleLayer());
    return root;
}

void AddTraps(Object& level, const SplineMeasure& middle, const LevelPlan& plan) {
    // Flipped before use, so the first turnstile of a level stands on the left. Swings and
    // shuttles do not flip it: two turnstiles with a swing between them still take opposite sides.
    float side = 1;
    for (const TrapPlan& trap : plan.Traps) {
        const Across at = AcrossAt(middle, trap.At);
        if (trap.Kind == Trap::Turnstile) {
            // It stands beside the track, on alternate sides, its boom first pointing back along the way.
            side = -side;
            // The extra 0.45 equals the radius of the post's foot, so the foot ends at the bed's
            // edge. The boom reaches 3.9 - 2.05 = 1.85 past the middle, over the far rail.
            AddTurnstile(level, trap.Pace)
                .SetPosition(at.Point + at.Right * side * (kHalfWidth + 0.45f))
                .SetRotation(at.Turn * AroundAxis(kUp, side > 0 ? 90 : -90));
            continue;
        }
        Object& root = trap.Kind == Trap::Swing ? AddSwing(level, trap.Pace) : AddShuttle(level);
        // The trap is built around its own origin, x across and z along the track, and then placed
        // as a whole.
        root.SetPosition(at.Point).SetRotation(at.Turn);
    }
}

// The levels.

Level& AddLevel(int index, const LevelPlan& plan) {
    // Makes one level from its plan; `index` counts from 0, so index 0 is named "Level1".
    Object& root = NewObject("Level" + std::to_string(index + 1));
    auto& level = root.Add<Level>();
    Object& middleObject = root.AddChild("Middle");
    middleObject.Add<Spline>().SetSmoothPoints(plan.Middle);
    const SplineMeasure& middle = middleObject.Add<SplineMeasure>();

    Backdrop(root, "Track", ToMesh(TrackShape(middle)));
    for (const float side : {-1.f, 1.f}) Model(root, "Rail", ToMesh(RailShape(middle, side * kHalfWidth)));
    Spline& player = AddLane(root, middle, "PlayerLane", kLane);
    level._playerCurveObject = player.Owner();
    level._redCurve = AddLane(root, middle, "OpponentLane", -kLane);
    // Both fields name the same curve, so there is one rivals' lane, not one for each colour.
    level._blueCurve = level._redCurve;
    level._allCurves = {player, level._redCurve};
    AddGuide(root, player);
    AddFinish(root, middle);
    AddTraps(root, middle, plan);
    // Switched off once built, so the levels, which share the same stretch of ground, do not show
    // together.
    root.SetActive(false);
    return level;
}

void AddLevels() {
    auto& levels = NewObject("Levels").Add<LevelManager_Nurla>();
    // The list keeps the order of the plans, so reordering the plans reorders the levels.
    for (int i = 0; i < Count(Plans()); ++i) levels.listLevel.emplace_back(AddLevel(i, Plans()[i]));
}

// The marbles.

Shape MarbleShape(Color color) {
    return Sphere(kBallRadius, kWhite, 14).PaintedBy([color](Vector3 at) {
        // A tilted white band through the centre, which makes the rolling visible on a ball of one
        // colour. At x 0.2 and y -0.08 the sum is 0, so the point is white.
        return std::abs(at.y + at.x * 0.4f) < 0.08f ? kWhite : color;
    });
}

// Dresses a ball that already has its script, for the player and the rivals alike. `name` replaces
// the one the object was made with.
Object& AddMarble(std::string name, Color color, PlayerScript_Nurla& ball) {
    Object& object = ball.Owner();
    Object& model = Model(object, "Marble", Shared(MarbleShape, color));
    // The roll is put on the model, not on the ball's object, so the object's own facing and its
    // flame do not spin. The radius has to match the sphere, or the marble would seem to slip.
    model.Add<RollingLook>().Radius = kBallRadius;
    ball.model3D = model;
    ball.mode3D = true;
    // A trigger reports contact without pushing, so the marbles keep to their curves. It is a
    // tenth smaller than the model, so a graze does not count.
    object.Add<SphereCollider>(kBallRadius * 0.9f).SetTrigger();
    auto& body = object.Add<Body>();
    body.SetKinematic(true);
    body.UseGravity = false;
    object.SetLayer(Layer::Named("Marble"));
    object.SetName(std::move(name));
    return object;
}

Object& AddPlayer(GameManager_Nurla& race) {
    auto& ball = NewObject("Player").Add<PlayerScript_Nurla>();
    ball.Owner().Add<KeepInSight>();
    AddMarble("Player", kPlayerColor, ball);
    Object& flame = ball.Owner().AddChild("Flame").SetLocalPosition({0, 0, -0.2f}).SetLocalScale(0.55f);
    ParticleSystem& fire = Fire(flame);
    // No flames are given off until the rate is raised.
    fire.Rate = 0;
    ball.fire = fire;
    Object& paint = NewTemplate("PaintMark");
    // Lowered from the ball's centre to 0.015 above the bed, over the lane marks at 0.01 and under
    // the guide's dashes.
    Unlit(paint, "Splat", Shared(Disc, 0.2f, kPlayerColor.Lighter(0.15f), 10), {0, -kBallRadius + 0.015f, 0});
    ball.cendreObj = paint;
    ball.exploseEnd = Spawnable(StarBurst(NewTemplate("FinishBurst"), kGold)).Owner();
    race._playerBall = ball.Owner();
    return ball.Owner();
}

void AddOpponents(GameManager_Nurla& race) {
    struct Rival {
        BallColors Kind;
        Color Paint;
        float Speed;
    };
    const Rival rivals[] = {
        {BallColors::Red, kRed, 0.125f}, {BallColors::Yellow, kYellow, 0.11f}, {BallColors::Purple, kPurple, 0.115f}};
    for (const Rival& rival : rivals) {
        auto& ball = NewObject("Rival").Add<OpponentBall>();
        AddMarble("Rival", rival.Paint, ball);
        ball._ballColor = rival.Kind;
        ball.ballSpeed = rival.Speed;
        ball.rayDist = 2.2f;
        ball.obstacleLayer = ObstacleLayer();
        // RaceShow copies this list once, on its first frame with a race, so the rivals have to be
        // entered while the scene is built.
        race._opponentsBalls.emplace_back(ball);
    }
}

// The screens.

void AddScreens(UIController& ui, Controller_Nurla& control) {
    auto& title = Panel<PanelMenu_Nurla>(ui, UIPanelName::TITLE_SCREEN);
    const TitleParts parts = TitleScreen(title, "MARBLE\nRACE", kCurveRaceHowToPlay);
    // The button stands in for a touch on the surface: the press starts the race, and the release
    // right after it keeps the ball from rolling on with no finger down.
    parts.Play.OnClick(control, [&control] {
        control.OnPress({});
        control.OnRelease({});
    });

    auto& gameplay = Panel<PanelGamePlay_Nurla>(ui, UIPanelName::GAMEPLAY);
    const LevelBarParts bar = LevelBar(gameplay, AtTop(150), kPlayerColor);
    // The bar is set to full length first; progress is then shown by how much of the fill image is
    // drawn from the left.
    bar.Bar.SetValue(1);
    Image& fill = bar.Bar.Fill->Owner().Get<Image>();
    fill.Fill = FillMode::FromLeft;
    gameplay.fieldImage = fill;
    gameplay.currentLevel = bar.From;
    gameplay.nextLevel = bar.To;
    // Takes the first child beside the label as the badge's image, so it depends on the order in
    // which LevelBar adds its parts.
    gameplay.ImageNextLevel = bar.To.Owner().Parent()->Children().front()->Get<Image>();
    gameplay.colorToSet = kGold;
    Hint(gameplay, "Hold to roll!");

    auto& over = Panel<PanelGameOver_Nurla>(ui, UIPanelName::GAME_OVER);
    const ResultParts lost = GameOverScreen(over, "OUT OF THE RACE");
    // Makes the panel itself a place to press, beside its button; both lead to TryRetry. The
    // success panel is set up the same way.
    over.Owner().Add<TouchArea>();
    lost.Detail.Text = "Mind the traps, and be first!";
    lost.Proceed.OnClick(over, [&over] { over.TryRetry(); });

    auto& success = Panel<PanelSuccess_Nurla>(ui, UIPanelName::LEVEL_SUCCESS);
    const ResultParts won = SuccessScreen(success, "FIRST PLACE!");
    success.Owner().Add<TouchArea>();
    won.Detail.Text = "You beat every marble!";
    won.Proceed.OnClick(success, [&success] { success.TryRetry(); });
}

Camera& AddCamera(GameManager_Nurla& race) {
    Camera& camera = Stage(Mood::Candy, {0, 7, -7}, {0, 0, 3}, 55);
    // Fog and far plane end at the same distance, so things are fully fogged where the camera
    // stops drawing.
    Environment::Current().FogEnd = camera.FarPlane = 110;
    auto& chase = camera.Owner().Add<ChaseCamera>();
    chase.Race = race;
    camera.Owner().Add<CameraFeedback>().HardAmplitude = {0.15f, 0.1f, 0};
    return camera;
}

}

void BuildCurveRaceScene() {
    auto& race = NewObject("RaceManager").Add<GameManager_Nurla>();
    race.progression = 0.2f;
    race.timeStart = 0.3f;
    race.timeEnd = 0.3f;

    UIController& ui = Interface();
    ui.Owner().Add<HUDManager_Nurla>();
    auto& control = TouchSurface(ui).Add<Controller_Nurla>();
    AddScreens(ui, control);

    AddSounds(Music::Playful);
    AddCamera(race);
    // The ground lies 0.02 under the bed, whose sides go down to -0.4, so no gap shows between
    // them. At z 22 it is centred near the middle of tracks that end at z 40 to 48.
    Landscape({}, Land::Sweets, 30, {0, -0.02f, 22});
    AddLevels();
    AddPlayer(race);
    AddOpponents(race);
    auto& show = NewObject("Show").Add<RaceShow>();
    show.Race = race;
    show.KnockOut = Spawnable(Explosion(NewTemplate("KnockOut").SetLocalScale(0.5f))).Owner();
}

}
