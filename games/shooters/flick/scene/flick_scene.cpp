/*
 * Builds the kicking scene: a ball on a tee, a goal with a trigger in its mouth, a bouncy pitch
 * and wall, and the interface. The components are wired by hand, so the order in BuildFlickScene
 * matters: the HUD manager exists before the interface copies it, and the ball gets its control
 * once the interface has created it. From then on the components of flick_kick.h run the game.
 */
#include "games/shooters/flick/scene/flick_scene.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/graphic.h"
#include "framework/debug/debug_tools.h"
#include "games/shooters/flick/flick_kick.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::flick {
namespace {

using namespace kit;

// The wall at z 15 and the trees at z 19 are placed from this, so they move along with the goal.
constexpr float kGoalZ = 10;
constexpr float kGoalWidth = 5;
constexpr float kGoalHeight = 2.6f;
constexpr float kBallRadius = 0.35f;
/// Heavy enough that a full kick flies a few metres high rather than dozens.
constexpr float kBallMass = 3;

/// Hides the how-to line at the first kick.
class HowToLine final : public Component {
public:
    Ref<ControlManager_Cobel> Control;

private:
    void OnFrame() override {
        // canShoot starts false and is set by the ball's OnFirstFrame, which must come before this
        // check or the line vanishes at once. Nothing here switches the line on again, so it stays
        // hidden when a restart reopens canShoot.
        if (!Control->canShoot) Owner().SetActive(false);
    }
};

ManageShooter_Cobel& AddBall(GameManager_Cobel& game) {
    // The centre at 0.55 leaves 0.2 under the ball, so while it waits it does not touch the pitch
    // and use up a bounce. The tag is what the pitch, the wall and the goal check for.
    Object& ball = NewObject("Ball").SetTag("Ball").SetPosition({0, kBallRadius + 0.2f, 0});
    auto& body = ball.Add<Body>();
    body.Mass = kBallMass;
    ball.Add<SphereCollider>(kBallRadius).Material = {.Friction = 0.4f, .Bounce = 0.5f};
    // Scaled to the collider's diameter of 0.7.
    Model(ball, "Model", Shared(BeachBall)).SetLocalScale(kBallRadius * 2);
    Model({}, "Tee", Shared(Puck, 0.3f, 0.2f, 0.05f, kOrange, 16), {0, 0.1f, 0});
    auto& kicker = ball.Add<ManageShooter_Cobel>();
    kicker.game = game;
    game.ballTrans = ball;
    return kicker;
}

void AddGoal(GameManager_Cobel& game) {
    Object& goal = NewObject("Goal").SetPosition({0, 0, kGoalZ});
    const Shape post = Cylinder(0.1f, kGoalHeight, kWhite, 10).At(0, kGoalHeight / 2, 0);
    Model(goal, "Frame",
          Shape{post.At(kGoalWidth / 2, 0, 0).Paired(),
                Cylinder(0.1f, kGoalWidth, kWhite, 10).Turned(0, 0, 90).At(0, kGoalHeight, 0),
                Box({kGoalWidth, kGoalHeight, 0.04f}, kWhite.WithAlpha(0.35f)).At(0, kGoalHeight / 2, 1.2f)});
    // The trigger is 1 deep and centred 0.6 behind the posts, so it spans 0.1 to 1.1 there and a
    // ball in front of the goal line does not score early.
    Object& mouth = goal.AddChild("Mouth").SetLocalPosition({0, kGoalHeight / 2, 0.6f});
    mouth.Add<BoxCollider>(Vector3(kGoalWidth - 0.2f, kGoalHeight - 0.1f, 1)).SetTrigger();
    auto& target = mouth.Add<BehaviourTarget_Cobel>();
    target.game = game;
    target.effectGoal = Confetti(goal.AddChild("Confetti").SetLocalPosition({0, kGoalHeight, 0}));
}

/// The pitch and a wall behind the goal, both bouncy, so that a missed kick comes back after three bounces.
void AddPitch() {
    // The Larger rule asks for the higher bounce of the two surfaces, here 0.85 against the ball's
    // 0.5.
    constexpr Surface kBouncy{.Friction = 0.3f, .Bounce = 0.85f, .BounceRule = Combine::Larger};
    Object& ground = NewObject("Pitch").SetPosition({0, -0.5f, 6});
    ground.Add<BoxCollider>(Vector3(60, 1, 60)).Material = kBouncy;
    ground.Add<OutOfBounds_Cobel>();
    Backdrop(ground, "Grass", Shared(Sheet, 60, 60, kGrass), {0, 0.5f, 0});
    for (int stripe = 0; stripe < 8; ++stripe) {
        // Lies 0.02 above the grass, so the two sheets do not flicker through each other.
        Backdrop(ground, "Stripe", Shared(Sheet, 60, 2.5f, kGreen), {0, 0.52f, -10 + stripe * 5.f});
    }
    Object& wall = NewObject("Wall").SetPosition({0, 3, kGoalZ + 5});
    wall.Add<BoxCollider>(Vector3(30, 6, 0.5f)).Material = kBouncy;
    // A hit on the wall counts towards the same bounce limit as one on the pitch.
    wall.Add<OutOfBounds_Cobel>();
    Model(wall, "Boards", Shared(RoundedBox, Vector3(30, 6, 0.5f), 0.15f, kSky.Lighter(0.2f)));
    for (int i = -3; i <= 3; ++i) Model({}, "Tree", Shared(RoundTree, kGreen, i & 1), {i * 5.f, 0, kGoalZ + 9});
}

void BuildInterface(GameManager_Cobel& game, ControlManager_Cobel*& control) {
    UIController& ui = Interface();
    // Handed back to the caller, since the ball needs it for its manager and exists before this
    // control does.
    control = &TouchSurface(ui).Add<ControlManager_Cobel>();
    control->HUDm = game.HUDm;
    Object& group = Group(SafeArea(ui), "GamePlay");
    group.Add<CanvasGroup>();
    auto& gameplay = group.Add<HUDGamePlay_Cobel>();
    gameplay.type = UI_Types::GamePlay;
    gameplay.Registry = game.HUDm;
    gameplay.scoreText = Text(group, "0", AtTop(130), 120, kYellow);
    Image& plate = Plate(group, AtBottom(200), {440, 120});
    Resize(Text(plate, "POWER", AtLeft(40), 44), {220, 80});
    gameplay.powerText = Resize(Text(plate, "0", AtRight(80), 60, kOrange), {130, 80});
    Object& howTo = Group(group, "HowTo");
    Logo(howTo, "FLICK\nKICK", AtTop(440));
    Hint(howTo, kFlickHowToPlay, AtTop(780));
    howTo.Add<HowToLine>().Control = *control;
    SettingsMenu(group);
}

}

void BuildFlickScene() {
    AddSounds(Music::Playful);
    auto& hud = NewObject("HUD").Add<HUDManager_Cobel>();
    auto& game = NewObject("GameManager").Add<GameManager_Cobel>();
    game.HUDm = hud;
    Camera& camera = Stage(Mood::Day, {0, 3.2f, -6.5f}, {0, 1.4f, 6}, 55);
    // The fog ends at the far plane, so distant things fade out before they are cut off.
    Environment::Current().FogEnd = camera.FarPlane = 90;
    AddPitch();
    AddGoal(game);
    ManageShooter_Cobel& ball = AddBall(game);
    ControlManager_Cobel* control = nullptr;
    BuildInterface(game, control);
    // Must be set before the first frame, when the ball opens canShoot and registers itself
    // through this reference.
    ball.manager = *control;
    AddDeveloperOverlay();
}

}
