/*
 * Puts together two trial scenes in which a ball runs along world z without end. The ball is built
 * first, because the ground, the course, the camera and the distance display all hold it as their
 * target or runner. Ground and camera follow it, while the court is a fixed set of pieces that are
 * moved ahead once they fall behind. The first press of the space bar does two things: it moves
 * the ball and hides the title.
 */
#include "games/basketball/prototypes/scene/trial_scenes.h"

#include "engine/input/input.h"
#include "engine/math/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/basketball/prototypes/ball_trials.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::basketball {
namespace {

using namespace kit;

constexpr float kTile = 4;
constexpr int kTiles = 16;
constexpr float kBehind = 10;
constexpr float kCourtWidth = 5;
// The ball and the ground both carry this, and a contact takes the larger bounce, so 0.82 also
// holds against a duller surface.
constexpr Surface kBouncy{.Friction = 0.4f, .Bounce = 0.82f, .BounceRule = Combine::Larger};

/// Moves whatever falls behind the ball to the far end of the row, so that the way never ends.
class Treadmill final : public Component {
public:
    Ref<Object> Runner;
    std::vector<Ref<Object>> Pieces;
    float Length = kTile * kTiles;

private:
    void OnLateFrame() override {
        if (!Runner) return;
        const float behind = Runner->Position().z - kBehind;
        for (const auto& piece : Pieces) {
            // Moving by the whole row keeps the pieces even: with 16 tiles of 4, a tile left at
            // -10 goes to 54, just past the one at 50.
            if (piece && piece->Position().z < behind) piece->Move(kForward * Length);
        }
    }
};

/// Hides the title at the first press of the space bar, which is also the first move.
class TitleUntilSpace final : public Component {
    void OnFrame() override {
        if (!Input::KeyPressed(Key::Space)) return;
        UIController::Instance->HidePanel(UIPanelName::TITLE_SCREEN);
        SetEnabled(false);
    }
};

/// Writes how far the ball has come, in metres.
class DistanceDisplayer final : public Component {
public:
    Ref<Object> Runner;

private:
    void OnFirstFrame() override { m_Start = Runner->Position().z; }
    void OnFrame() override {
        Owner().Get<Label>().Text = Format(std::max(0.f, Runner->Position().z - m_Start), "0") + " m";
    }

    float m_Start = 0;
};

Shape CourtTile(Color ground, bool lined) {
    // The slab's top lies at y 0 and it reaches from z 0 to kTile, so tiles set kTile apart join
    // without a gap.
    Shape tile{Box({kCourtWidth, 0.2f, kTile}, ground).At(0, -0.1f, kTile / 2),
               Box({0.12f, 0.02f, kTile}, kWhite).At(kCourtWidth / 2 - 0.2f, 0.01f, kTile / 2).Paired()};
    if (lined) tile.Add(Box({kCourtWidth - 0.4f, 0.02f, 0.12f}, kWhite).At(0, 0.01f, 0.1f));
    return tile;
}

Shape Verge(int index) {
    // Two sides and three kinds repeat together after six indices, which is the range AddCourse
    // draws from with `i % 6`.
    const float side = index % 2 == 0 ? -1.f : 1.f;
    const Shape prop = index % 3 == 0 ? RoundTree(kGreen, index) : index % 3 == 1 ? Bush(kLime) : Flower(kPink);
    return prop.At(side * (kCourtWidth / 2 + 1.5f + 2 * Scatter(index)), 0, kTile * Scatter(index, 3));
}

Object& AddBall(Vector3 at) {
    Object& ball = NewObject("Ball").SetPosition(at);
    Body& body = ball.Add<Body>();
    // The dribble's bounces double the spin, and this is its ceiling: 10 grows to 20 and 40, then
    // stops at 60.
    body.MaxAngularSpeed = 60;
    body.FrozenPosition.X = true;
    ball.Add<SphereCollider>(0.5f).Material = kBouncy;
    Model(ball, "Model", Shared(Basketball, kOrange, kInk));
    return ball;
}

/// A floor under the ball that goes where it goes.
void AddGround(Object& ball) {
    // TapBasketball looks for this tag when the ball lands. The box is 1 high and centred at -0.5,
    // so its top is at 0.
    Object& ground = NewObject("Ground").SetTag("Ground").SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(Vector3(40, 1, 80)).Material = kBouncy;
    auto& follow = ground.Add<OneWayFollow>();
    follow.Target = ball;
    follow.Z = true;
    // This puts the grass at -0.01, just under the court's top.
    Backdrop(ground, "Grass", Shared(Sheet, 400, 400, kGrass), {0, 0.49f, 0});
}

void AddCourse(Object& ball, Color ground) {
    auto& treadmill = NewObject("Course").Add<Treadmill>();
    treadmill.Runner = ball;
    for (int i = 0; i < kTiles; ++i) {
        const Vector3 at = kForward * (kTile * i - kBehind);
        treadmill.Pieces.emplace_back(Backdrop(treadmill.Owner(), "Court", Shared(CourtTile, ground, i % 4 == 0), at));
        treadmill.Pieces.emplace_back(Model(treadmill.Owner(), "Verge", Shared(Verge, i % 6), at));
    }
}

Camera& AddChaseCamera(Object& ball, Vector3 offset, bool followHeight) {
    Camera& camera = Stage(Mood::Day, ball.Position() + offset, ball.Position() + kForward * 6.f, 55);
    // A piece comes back about 54 ahead of the ball, 61 or 62 from the camera, so it appears near
    // the end of the fog.
    Environment::Current().FogEnd = 70;
    auto& follow = camera.Owner().Add<OneWayFollow>();
    follow.Target = ball;
    follow.Z = true;
    follow.Y = followHeight;
    follow.SmoothMove = followHeight;
    follow.SmoothFollowMaxSpeed = 14;
    Clouds(camera.Owner(), camera.Owner().Position() + kForward * 40.f, 60);
    return camera;
}

void AddScreens(Object& ball, std::string name, std::string howToPlay) {
    UIController& ui = Interface();
    auto& title = Panel(ui, UIPanelName::TITLE_SCREEN);
    Logo(title, std::move(name));
    Hint(title, std::move(howToPlay), AtBottom(260));
    NewObject("Title").Add<TitleUntilSpace>();

    Object& hud = SafeArea(ui);
    Text(hud, "0 m", AtTop(120), 84).Owner().Add<DistanceDisplayer>().Runner = ball;
}

}

void BuildDribbleScene() {
    Object& ball = AddBall({0, 2, 0});
    ball.Add<TapBasketball>();
    AddGround(ball);
    AddCourse(ball, kOrange);
    // The camera keeps its height here, or it would go up and down with each bounce.
    AddChaseCamera(ball, {0, 3.5f, -7}, false);
    AddSounds(Music::Playful);
    AddScreens(ball, "TAP\nDRIBBLE", kDribbleHowToPlay);
}

void BuildHopScene() {
    Object& ball = AddBall({0, 1, 0});
    ball.Add<HopControl>();
    AddGround(ball);
    AddCourse(ball, kSand);
    AddChaseCamera(ball, {0, 3, -8}, true);
    AddSounds(Music::Playful);
    AddScreens(ball, "HOP\nBALL", kHopHowToPlay);
}

}
