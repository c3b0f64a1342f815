/*
 * Builds a small round planet with a hole, the ball that travels round it and a camera that turns
 * with the ball. Things on the ground are placed by their direction from the world's origin, so
 * the planet has to stay centred there. The ball knows the ground, the hole and the zone past it
 * by their tags. Planet, ball and camera are made in that order, as each needs the one before.
 */
#include "games/golf_slider/planet/scene/planet_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "framework/motion/follow_game_object.h"
#include "games/golf_slider/golf/scene/hole_frame.h"
#include "games/golf_slider/planet/planet_ball.h"
#include "games/shared/planet.h"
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

constexpr float kRadius = 25;
/// The hole and the zone past it, in degrees along the ball's first heading.
constexpr float kHoleAngle = 100;
constexpr float kPastHoleAngle = 122;

/// A point on the surface, that far round from the top toward +z.
Vector3 OnSurface(float degrees, float lift = 0) {
    // 100 degrees gives about (0, -4.3, 24.6), a little below the planet's equator.
    const float radians = degrees * kPi / 180;
    return Vector3(0, std::cos(radians), std::sin(radians)) * (kRadius + lift);
}

// Stands a child upright on the ground, its up axis pointing away from the centre; at a point from
// OnSurface its front looks toward larger angles. A point on the kRight axis would leave it no
// front, as the cross product is zero there.
Object& Stand(Object& parent, std::string name, Vector3 at) {
    Object& object = parent.AddChild(std::move(name)).SetPosition(at);
    object.Face(Cross(kRight, Unit(at)), Unit(at));
    return object;
}

PlanetScript& AddPlanet() {
    Object& planet = NewObject("Planet").SetTag("Ground").SetLayer(Layer::Named("Floor"));
    planet.Add<SphereCollider>(kRadius);
    // Only the look is uneven; the ball rolls on the smooth sphere of the collider.
    Model(planet, "Surface", Shape{Sphere(kRadius, kGrass, 28)}.Faceted().Roughened(0.25f, 3));
    for (int prop = 0; prop < 26; ++prop) {
        const Vector3 direction = FromEuler(37.f * static_cast<float>(prop), 71.f * static_cast<float>(prop), 0) * kUp;
        // Keeps the hole and the start clear: 0.35 between unit vectors is about 20 degrees, and a
        // y above 0.9 lies within 26 degrees of the top. Prop 0 points straight up and is skipped.
        if (Distance(direction, Unit(OnSurface(kHoleAngle))) < 0.35f || direction.y > 0.9f) continue;
        Object& spot = Stand(planet, "Prop", direction * (kRadius - 0.2f));
        Model(spot, "Tree", prop % 3 ? Shared(RoundTree, kGreen, prop) : Shared(Rock, kSilver, prop)).SetLocalScale(2);
    }
    Object& hole = Stand(planet, "Flag", OnSurface(kHoleAngle, 0.05f));
    Model(hole, "Stick", Shared(GolfFlag, 6.f, kRed));
    Object& finish = hole.AddChild("Finish").SetTag("Finish").SetLocalPosition({0, 0.2f, 0});
    finish.Add<SphereCollider>(2.5f).SetTrigger();
    Model(finish, "Cup", Shared(GolfCup, 1.2f), {0, -0.2f, 0});
    Object& past = Stand(planet, "PastTheFlag", OnSurface(kPastHoleAngle)).SetTag("EndLine");
    // Its centre lies about 9.6 from that of the finish trigger, and the radii add up to 9.5, so
    // the two zones just miss each other.
    past.Add<SphereCollider>(7).SetTrigger();
    auto& gravity = planet.Add<PlanetScript>();
    gravity.gravity = -14;
    return gravity;
}

PlayerGolfBall& AddBall(PlanetScript& planet) {
    // Lifted by its radius, so that it starts out touching the surface at the top.
    Object& owner = NewObject("Ball").SetPosition(OnSurface(0, 0.5f));
    owner.Add<SphereCollider>(0.5f);
    auto& body = owner.Add<Body>();
    body.SleepSpeed = 0;
    auto& ball = owner.Add<PlayerGolfBall>();
    ball.attractorPlanet = planet;
    ball.ballModel = Model(owner, "Model", Shared(GolfBall));
    auto& trail = owner.AddChild("Trail").Add<TrailRenderer>();
    trail.SetWidth(0.4f);
    trail.Duration = 0.7f;
    trail.Colors = {kWhite.WithAlpha(0.8f), kLilac.WithAlpha(0)};
    ball.speedParticles = Motes(owner.AddChild("Speed"), Vector3(0.6f), kWhite);
    ball.windParticles = Sparkle(owner.AddChild("Wind"), kSky);
    return ball;
}

/// Rides above and behind the ball, turning with it round the planet.
void AddCamera(PlayerGolfBall& ball) {
    Camera& camera = Stage(Mood::Sunset, {0, 40, -30}, {0, 20, 10}, 60);
    camera.FarPlane = 400;
    auto& rig = NewObject("CameraRig").SetPosition(ball.Owner().Position()).Add<FollowGameObject>();
    rig.Target = ball.Owner();
    rig.X = rig.Y = rig.Z = true;
    rig.FollowRotation = true;
    rig.SmoothMove = true;
    rig.SmoothFollowMaxSpeed = 40;
    camera.Owner().SetParent(rig.Owner());
    // These are local to the rig, hence set after SetParent. The line of sight passes 4 ahead of
    // the ball's centre: (0, 9, -14) + (0, -9, 18) = (0, 0, 4).
    camera.Owner().SetLocalPosition({0, 9, -14}).SetLocalRotation(kNoRotation).Face(Vector3(0, -9, 18));
    Clouds({}, {0, 0, 0}, 120);
}

}

void BuildPlanetGolfScene() {
    PlanetScript& planet = AddPlanet();
    PlayerGolfBall& ball = AddBall(planet);
    AddCamera(ball);
    // Instance is set in the ball's first frame, so the test has to allow for null before that.
    const HoleFrame frame = AddHoleFrame("PLANET\nGOLF", kPlanetGolfHowToPlay, Replay::SameCourse,
                                         [] { return PlayerGolfBall::Instance && PlayerGolfBall::Instance->isDead; });
    ball.distanceFinish = Text(frame.Gameplay, "0m", AtTop(100), 64, kYellow);
    // Beside the charge, clear of the ball and of the charge, whose font grows as it fills and which swells to
    // twice its size when let go.
    Text(frame.Gameplay, "POWER", AtBottom(480, -340), 44);
    ball.forceGauge = Text(frame.Gameplay, "0%", AtBottom(480), 72, kWhite);
    InputButton(frame.Gameplay, "Jump", Glyph::ArrowUp, AtBottom(260), kCoral, 230);
    InputButton(frame.Gameplay, "Fire1", Glyph::Retry, AtBottomRight(150, 260), kBlue, 170);
    AddBallFeedback(ball.Owner(), frame.Ui);
}

}
