#include "games/golf_slider/islands/scene/islands_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "games/golf_slider/golf/golf_course.h"
#include "games/golf_slider/golf/scene/hole_frame.h"
#include "games/golf_slider/islands/hop_ball.h"
#include "games/golf_slider/islands/island_ball.h"
#include "kit/effects/effects.h"
#include "kit/models/links.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::golf {
namespace {

using namespace kit;

/// An island's top stands this high above its origin, so that a ball rests 11 above it.
constexpr float kTop = 10.5f;
constexpr float kBallRadius = 0.5f;
/// The width of the island ball's perfect window.
constexpr float kPerfectWindow = 5;

struct IslandLook {
    float Radius;
    Color Grass;
    Color Rock;
};

/// A flat-topped island, solid and tagged on its root, its model the first child, a few trees round the rim.
Object& Island(const std::string& name, const IslandLook& look, int seed) {
    Object& island = NewTemplate(name);
    island.SetTag("Ground").SetLayer(Layer::Named("Floor"));
    island.Add<MeshCollider>(*ToMesh(Cylinder(look.Radius, 1, kWhite, 24).At(0, kTop - 0.5f, 0)));
    // The island ball sizes its gauge's perfect mark by the width of an island's first child: this one's is that
    // of the window it judges, so that the mark shows the window truly.
    island.AddChild("GaugeWindow").SetLocalScale({kPerfectWindow, 1, 1});
    Model(island, "Top", Shared(FloatingIsland, look.Radius, look.Grass, look.Rock), {0, kTop, 0});
    for (int tree = 0; tree < 4; ++tree) {
        const Vector3 at =
            FromEuler(0, 50.f + 90.f * static_cast<float>(tree), 0) * Vector3(0, kTop, look.Radius - 2.5f);
        Model(island, "Tree", tree % 2 ? Shared(PalmTree) : Shared(RoundTree, kGreen, seed + tree), at)
            .SetLocalScale(1.6f);
    }
    return island;
}

/// The flag on the final island, its stick first and the hole's trigger at its foot.
void AddFlag(Object& island, Vector3 at) {
    Object& flag = island.AddChild("Flag").SetLocalPosition(at + Vector3(0, kTop, 0));
    Model(flag, "Stick", Shared(GolfFlag, 7.f, kRed));
    Object& finish = flag.AddChild("Finish").SetTag("Finish").SetLocalPosition({0, 0.3f, 0});
    finish.Add<SphereCollider>(3.5f).SetTrigger();
    Model(finish, "Cup", Shared(GolfCup, 1.2f), {0, -0.25f, 0});
}

/// The ball's object, body and shape, waiting for its controller.
Object& BallObject() {
    Object& owner = NewObject("Ball").SetPosition({0, kTop + kBallRadius, 0}).SetTag("Player");
    owner.Add<SphereCollider>(kBallRadius);
    owner.Add<Body>().SleepSpeed = 0;
    return owner;
}

template <class Ball>
Ball& AddBall(Object& owner) {
    auto& ball = owner.Add<Ball>();
    ball.ballModel = Model(owner, "Model", Shared(GolfBall));
    auto& trail = owner.AddChild("Trail").Add<TrailRenderer>();
    trail.SetWidth(0.45f);
    trail.Duration = 0.8f;
    trail.Colors = {kWhite.WithAlpha(0.8f), kSky.WithAlpha(0)};
    ball.speedParticles = Motes(owner.AddChild("Speed"), Vector3(0.6f), kWhite);
    return ball;
}

/// A chase camera that eases after a pivot the ball carries, so that it turns with the ball.
CameraController& AddChaseCamera(Object& ball, Vector3 offset, float fieldOfView) {
    Camera& camera = Stage(Mood::Day, offset, {0, 0, 0}, fieldOfView);
    camera.FarPlane = 900;
    Environment::Current().FogEnd = 800;
    auto& follow = camera.Owner().Add<CameraController>();
    follow.target = ball;
    follow.offset = {0, 1, 10};
    follow.speedCam = 4;
    follow.pivotCam = NewObject("CameraPivot");
    follow.distantCam = ball.AddChild("DistantView");
    return follow;
}

constexpr Vector2 kGaugeSize{640, 60};

template <class Ball>
void AddGaugeHud(UIPanel& gameplay, Ball& ball) {
    ball.distanceFinish = Text(gameplay, "0m", AtTop(100), 64, kYellow);
    Text(gameplay, "HITS", AtTopRight(150, 80), 40);
    ball.hitValue = Text(gameplay, "0", AtTopRight(150, 140), 64);
    ball.powerGauge = ProgressBar(gameplay, AtBottom(480), kGaugeSize, kOrange);
    InputButton(gameplay, "Jump", Glyph::ArrowUp, AtBottom(260), kCoral, 230);
}

/// How long the frame of the gauge's marks is, end to end, in its own units: the ball sets a mark's length as a
/// share of it, and puts the middle mark at half of it.
constexpr float kMarkFrame = 600;

/// The island ball's two marks on its gauge, both at the middle, where the force of the next shot always lies: the
/// perfect window, as wide as the ball scales it, and a line through its middle, which on the last island widens to
/// the middle half of the gauge. They lie in a frame turned along the gauge from its left end.
void AddGaugeMarks(PlayerGolfBall_V3& ball) {
    // The fill runs inside the gauge's rim.
    const UIRect& groove = RectOf(*ball.powerGauge->Fill->Owner().Parent());
    const float rim = (kGaugeSize.x - groove.Size().x) / 2;
    Object& frame = Group(ball.powerGauge->Owner(), "Marks", AtLeft(rim), {kGaugeSize.y, kMarkFrame});
    frame.SetLocalEuler({0, 0, -90}).SetLocalScale(groove.Size().x / kMarkFrame);
    const auto mark = [&](const char* name, float across, Color tint) -> Object& {
        Object& owner = Picture(frame, Sprite{}, {}, {across, kMarkFrame}, tint).Owner().SetName(name);
        owner.SetLocalPosition({0, kMarkFrame / 2, 0}).SetLocalScale({1, 0, 1});
        return owner;
    };
    ball.middleRange = mark("Middle", kGaugeSize.y - 8, kWhite.WithAlpha(0.5f));
    ball.perfectRange = mark("Perfect", kGaugeSize.y + 12, kYellow.WithAlpha(0.75f));
}

const IslandLook kLooks[] = {{15, kGrass, kBrown}, {18, kLime, kSilver}, {16, kMint, kWood}};

}

void BuildIslandGolfScene() {
    Physics::SetGravity(kDown * 20.f);
    // In the order of their first frames: the camera settles behind the ball before the islands turn the ball
    // toward the next one, so that it turns with the ball and shows that island from the start; the ball starts
    // last, once the flag that it looks for stands on the final island.
    Object& owner = BallObject();
    CameraController& chase = AddChaseCamera(owner, {0, 9, -20}, 55);
    auto& islands = NewObject("Islands").Add<IslandController>();
    islands.groundLevel = NewObject("GroundLevel");
    islands.firstIsland = Island("FirstIsland", {16, kGrass, kBrown}, 1);
    int seed = 10;
    for (const IslandLook& look : kLooks) islands.islandTemplates.emplace_back(Island("Island", look, seed += 7));
    Object& final = Island("FinalIsland", {18, kLime, kBrown}, 40);
    AddFlag(final, {0, 0, 9});
    islands.finalIsland = final;
    auto& ball = AddBall<PlayerGolfBall_V3>(owner);
    ball.perfectCompensation = kPerfectWindow;
    ball.followingCamera = chase.Owner();
    Object& finish = ball.Owner().AddChild("FinishCamera").SetLocalPosition({0, 7, -12});
    finish.LookAt(finish.Position() + Vector3(0, -0.45f, 1));
    finish.Add<Camera>().FieldOfView = 50;
    finish.SetActive(false);
    ball.finishCamera = finish;
    AddKillZone(-40);

    const HoleFrame frame = AddHoleFrame("ISLAND\nGOLF", kIslandGolfHowToPlay, Replay::NewCourse, [] {
        return PlayerGolfBall_V3::Instance && PlayerGolfBall_V3::Instance->isDead;
    });
    AddGaugeHud(frame.Gameplay, ball);
    AddGaugeMarks(ball);
    InputButton(frame.Gameplay, "Fire1", Glyph::Star, AtBottomRight(150, 260), kGold, 170);
    AddBallFeedback(ball.Owner(), frame.Ui);
}

void BuildIslandHopScene() {
    // The table of forces carries a ball over its gap under about this gravity.
    Physics::SetGravity(kDown * 40.f);
    Object& row = NewObject("Islands");
    std::vector<Ref<Object>> islands;
    float z = 0;
    int index = 0;
    for (const HopForce& hop : kHopForces) {
        const IslandLook look{22, kLooks[index % 3].Grass, kLooks[index % 3].Rock};
        Object& island = Copy(Island("Island", look, index * 5), {0, 0, z}, kNoRotation, row);
        island.SetActive(true);
        islands.emplace_back(island);
        z += hop.Gap;
        ++index;
    }
    Object& final = Copy(Island("FinalIsland", {22, kLime, kBrown}, 40), {0, 0, z}, kNoRotation, row);
    AddFlag(final, {0, 0, 13});
    final.SetActive(true);
    islands.emplace_back(final);

    auto& ball = AddBall<PlayerGolfBall_V2>(BallObject());
    ball.allIsland = islands;
    AddChaseCamera(ball.Owner(), {0, 14, -30}, 55);
    AddKillZone(-40);

    const HoleFrame frame = AddHoleFrame("ISLAND\nHOP", kIslandHopHowToPlay, Replay::SameCourse, [] {
        return PlayerGolfBall_V2::Instance && PlayerGolfBall_V2::Instance->isDead;
    });
    AddGaugeHud(frame.Gameplay, ball);
    AddBallFeedback(ball.Owner(), frame.Ui);
}

}
