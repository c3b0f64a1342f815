/*
 * Turns short calls such as a ball at one point and a rope from another into complete game objects
 * with model, collider, body and rules. The helpers at the top make the shapes and the hoop's
 * shared structure, and the LevelSketch methods assemble them under one root in the level's own
 * coordinates. A ball has to be drawn before its ropes, because a rope needs the body it holds.
 * Pieces that only move by script get kinematic bodies, while balls and bumpers are left to the
 * physics.
 */
#include "games/basketball/cut_and_dunk/scene/level_parts.h"

#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "framework/ui/keep_in_sight.h"
#include "games/basketball/cut_and_dunk/screens.h"
#include "games/basketball/scene/hoop_model.h"
#include "games/shared/cables/basket_ball_passive.h"
#include "games/shared/cables/cable_rig.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"

namespace recess::basketball {
namespace {

using namespace kit;

constexpr Surface kLeather{.Friction = 0.5f, .Bounce = 0.55f};
constexpr Surface kBoard{.Friction = 0.4f, .Bounce = 0.45f};
constexpr Surface kSpring{.Friction = 0, .Bounce = 1, .FrictionRule = Combine::Smaller, .BounceRule = Combine::Larger};

/// The rim leans back this far, so that the camera, which looks straight at the level, sees into it.
constexpr float kRimLean = -28;
constexpr float kRopeWidth = 0.13f;
constexpr float kChainWidth = 0.2f;
// Depth of pads and walls, from z -0.6 to 0.6. The ball, of radius 0.5 and held at z 0, always
// meets them within that depth.
constexpr float kDepth = 1.2f;

// Made when the first hoop is built and then shared by all hoops.
const HoopMaterials& SharedHoopMaterials() {
    static const HoopMaterials materials;
    return materials;
}

// The cap sits at the origin, where the rope starts. The shaft's middle is at half its length, so
// it runs back from z 0 to 1.3 and ends just before the wall at 1.5.
Shape Peg(Color cap) {
    return {Cylinder(0.09f, 1.3f, kSilver, 8).Turned(90, 0, 0).At(0, 0, 0.65f),
            Puck(0.24f, 0.16f, 0.05f, cap, 14).Turned(90, 0, 0)};
}

// The ring's middle is at y 0.2 and the body's top at 0.17, so the lower half of the ring sinks
// into the body. The keyhole lies on the front face, at z -0.08.
Shape Padlock() {
    return {RoundedBox({0.42f, 0.34f, 0.16f}, 0.06f, kGold),
            Torus(0.13f, 0.04f, kSilver, 12, 4).Turned(90, 0, 0).At(0, 0.2f, 0),
            Cylinder(0.04f, 0.02f, kInk, 8).Turned(90, 0, 0).At(0, -0.02f, -0.09f)};
}

// The yellow strip rises to y 0.22, a little above the collider's top at 0.16; it is only for
// show.
Shape PadBody(float width) {
    return {RoundedBox({width, 0.32f, kDepth}, 0.14f, kWhite),
            RoundedBox({width - 0.3f, 0.1f, kDepth - 0.2f}, 0.04f, kYellow).At(0, 0.17f, 0),
            Cylinder(0.07f, 0.3f, kSilver, 6).At(width / 2 - 0.35f, -0.26f, 0).Paired()};
}

// The radius of 0.6 has to match the sphere collider given in LevelSketch::Bumper.
Shape BumperModel() {
    return {Sphere(0.6f, kPurple, 16), Torus(0.6f, 0.05f, kWhite, 20, 4).Turned(90, 0, 0),
            Sphere(0.14f, kWhite, 8).At(0, 0, -0.55f)};
}

// Inside LevelSketch the name Star means the member function, so the model needs a name of its own
// there.
Shape StarModel() {
    return Star(0.55f, 0.3f, kYellow);
}

/// A catch-all for things that a level lets fall or fly away: a trigger box tagged "GameOver".
void LosingZone(Object& level, Vector2 centre, Vector2 size) {
    Object& zone = level.AddChild("GameOver").SetTag("GameOver").SetLocalPosition({centre, 0});
    zone.Add<BoxCollider>(Vector3(size, 4)).SetTrigger();
}

// Goal looks up "Board", "Model", "Colliders" and "NetHolder" by name, so a child renamed here
// must be renamed there too. Only the model leans; the colliders stay upright, and play is the
// same as if the rim were level.
Object& HoopStructure(Object& root, Vector2 at) {
    root.SetLocalPosition({at, 0});
    root.Add<Body>().SetKinematic(true);

    const HoopMaterials& materials = SharedHoopMaterials();
    Object& board = root.AddChild("Board");
    AddBackboard(board, materials, 0);

    Object& model = root.AddChild("Model").SetLocalEuler({kRimLean, 0, 0});
    AddRim(model, materials);
    AddNet(model.AddChild("NetHolder"));

    // The net is solid at its sides, so that a ball gets into the hoop only through the rim.
    Object& colliders = root.AddChild("Colliders");
    AddRimColliders(colliders);
    for (const float side : {-1.f, 1.f}) {
        // The sides close in towards the bottom: a tilt of 12 degrees moves each end by about
        // 0.11, from x 0.89 at the top to 0.67 below. That leaves about 1.2 clear for a ball 1
        // wide.
        Object& strand =
            colliders.AddChild("NetSide").SetLocalPosition({side * 0.78f, -0.55f, 0}).SetLocalEuler({0, 0, side * -12});
        strand.Add<CapsuleCollider>(0.06f, 1.1f);
    }
    return root;
}

// Spans y -0.625 to -0.275, below the rim and between the net's sides.
Object& DunkTrigger(Object& hoop) {
    Object& trigger = hoop.AddChild("Trigger");
    trigger.SetLocalPosition({0, -0.45f, 0}).Add<BoxCollider>(Vector3(1.2f, 0.35f, 1.2f)).SetTrigger();
    return trigger;
}

}

// The mirror is a scale on the root, set before any piece is added, so designs are drawn with the
// same numbers: x 3 simply lands at -3. Rope converts its anchor through the root and depends on
// that scale being there already.
LevelSketch::LevelSketch(std::string name, bool mirrored) {
    Object& root = NewTemplate(std::move(name));
    if (mirrored) root.SetLocalScale({-1, 1, 1});
    m_Root = root;
    m_Level = root.Add<LemraLevel>();
    AddLosingEdges();
}

// Adds neither a LemraLevel nor losing edges, so Level() must not be called on such a sketch.
LevelSketch::LevelSketch(Object& root) : m_Root(root) {}

// The pit's top is at y -10.5 and the sides begin at x 6.5 either way, so a ball is out of view
// before it touches them. The top has no zone: a ball thrown up there may fall back into play.
void LevelSketch::AddLosingEdges() {
    constexpr float kBeyond = 2.5f;
    LosingZone(*m_Root, {0, -kLevelHalfHeight - kBeyond}, {4 * kLevelHalfWidth + 10, 2});
    for (const float side : {-1.f, 1.f}) {
        LosingZone(*m_Root, {side * (kLevelHalfWidth + kBeyond), 0}, {2, 4 * kLevelHalfHeight});
    }
}

Body& LevelSketch::Ball(Vector2 at) {
    Object& ball = m_Root->AddChild("Ball").SetTag("BasketBall").SetLocalPosition({at, 0});
    Body& body = ball.Add<Body>();
    // Keeps play flat: the ball can't leave z 0 and turns only about z.
    body.FrozenPosition.Z = true;
    body.FrozenRotation = {.X = true, .Y = true};
    body.MaxAngularSpeed = 20;
    ball.Add<SphereCollider>(kBallRadius).Material = kLeather;
    Model(ball, "Model", Shared(Basketball, kOrange, kInk));

    ball.Add<KeepInSight>();
    auto& rules = ball.Add<PhysicsBasketBall>();
    rules.impactParticles = Puff(ball.AddChild("Impact"));
    rules.DunkParticles = StarBurst(ball.AddChild("Dunk"));
    ball.Add<BasketBallPassive>();
    return body;
}

CableJoint& LevelSketch::Rope(Vector2 anchor, Body& held, RopeStyle style, Object* parent) {
    Object& peg = (parent ? *parent : *m_Root).AddChild(style.Cuttable ? "Rope" : "Chain");
    // The anchor is given in the level's coordinates even when the peg hangs from another piece,
    // so it is placed in world space through the root. The peg then follows its parent.
    peg.SetPosition(m_Root->PointToWorld({anchor, 0}));
    Model(peg, "Peg", Shared(Peg, style.Cuttable ? kRed : kSlate));
    CableJoint& cable =
        AddCable(peg, held, style.Cuttable ? kCream : kSlate, style.Cuttable ? kRopeWidth : kChainWidth);
    cable.Cuttable = style.Cuttable;
    // Zero keeps the automatic length. A longer one gives slack: 6.5 for a ball 3.9 away leaves
    // 2.6 to fall before the rope pulls.
    if (style.Length > 0) {
        cable.AutoCableLength = false;
        cable.CableLengthOverride = style.Length;
    }
    if (!style.Cuttable) Model(peg, "Padlock", Shared(Padlock), {0, -0.45f, -0.1f});
    return cable;
}

// Unlike StartHoop, this adds a Hoop, with the parts that it moves and animates. With no travel
// given, the offset is zero and the hoop stays put.
Hoop& LevelSketch::Goal(Vector2 at, Vector2 travel, float seconds, float pause) {
    Object& root = HoopStructure(m_Root->AddChild("Hoop"), at);
    Hoop& hoop = root.Add<Hoop>();
    hoop.BackPlate = root.FindChild("Board");
    hoop.HoopModel = root.FindChild("Model");
    hoop.Colliders = root.FindChild("Colliders");
    hoop.NetModelGO = hoop.HoopModel->FindChild("NetHolder");
    hoop.DunkParticles = Confetti(root.AddChild("Confetti"));
    hoop.MovementOffset = travel;
    hoop.MovementDuration = seconds;
    hoop.PauseBetweenLoops = pause;
    hoop.MovementEase = Ease::InOutSine;
    DunkTrigger(root);
    return hoop;
}

Object& LevelSketch::StartHoop(Vector2 at) {
    Object& root = HoopStructure(m_Root->AddChild("Hoop"), at);
    DunkTrigger(root).Add<HoopStartTrigger>();
    return root;
}

Object& LevelSketch::Pad(Vector2 at, float degrees, float width) {
    Object& pad = m_Root->AddChild("Pad").SetTag("Bounce").SetLocalPosition({at, 0}).SetLocalEuler({0, 0, degrees});
    // Collider and model must share the same width, or the ball would bounce off thin air or sink
    // into the edge.
    pad.Add<BoxCollider>(Vector3(width, 0.32f, kDepth)).Material = kSpring;
    pad.Add<BouncePlatform>();
    pad.Add<MeshRenderer>(Shared(PadBody, width), MakeMaterial(kPink));
    return pad;
}

// The box is laid along x, then turned about its middle. The added thickness carries it half a
// thickness past each point: from (-3, -17) to (3, -17) it is 6.5 long. Two equal points give a
// square block, unturned.
Object& LevelSketch::Wall(Vector2 from, Vector2 to, float thickness) {
    const Vector2 along = to - from;
    const float degrees = glm::degrees(std::atan2(along.y, along.x));
    Object& wall =
        SolidBox(*m_Root, "Wall", {Length(along) + thickness, thickness, kDepth}, kit::kWood, {(from + to) / 2.f, 0});
    wall.SetLocalEuler({0, 0, degrees});
    wall.Get<BoxCollider>().Material = kBoard;
    return wall;
}

BonusStar& LevelSketch::Star(Vector2 at, Vector2 travel, float seconds) {
    Object& root = m_Root->AddChild("Star").SetTag("Star").SetLocalPosition({at, 0});
    root.Add<Body>().SetKinematic(true);
    // A trigger, so the ball flies on unchanged. It touches the star when their middles are within
    // 0.5 + 0.55 = 1.05.
    root.Add<SphereCollider>(0.55f).SetTrigger();
    BonusStar& star = root.Add<BonusStar>();
    star.ModelGO = Model(root, "Model", Shared(StarModel));
    star.CollectParticles = Sparkle(root.AddChild("Sparkle"));
    star.MovementOffset = travel;
    star.MovementDuration = seconds;
    star.MovementEase = Ease::InOutSine;
    return star;
}

// The chain is as long as the distance between the two points. With both at the same height the
// bumper starts with its chain level and swings down through a half circle.
Body& LevelSketch::Bumper(Vector2 anchor, Vector2 from) {
    constexpr float kBumperMass = 4;
    Object& bumper = m_Root->AddChild("Bumper").SetLocalPosition({from, 0});
    Body& body = bumper.Add<Body>();
    body.Mass = kBumperMass;
    body.FrozenPosition.Z = true;
    body.FrozenRotation = {.X = true, .Y = true};
    bumper.Add<SphereCollider>(0.6f).Material = kBoard;
    Model(bumper, "Model", Shared(BumperModel));
    Rope(anchor, body, {.Cuttable = false});
    return body;
}

MovingObject& LevelSketch::Mover(Object& piece, Vector2 travel, float seconds, float pause) {
    // A piece that already has a body keeps it as it is; a bare one, such as a wall, gets a
    // kinematic body.
    if (!piece.Find<Body>()) piece.Add<Body>().SetKinematic(true);
    MovingObject& mover = piece.Add<MovingObject>();
    mover.MovementOffset = travel;
    mover.MovementDuration = seconds;
    mover.PauseBetweenLoops = pause;
    mover.MovementEase = Ease::InOutSine;
    mover.moveOnStart = true;
    return mover;
}

}
