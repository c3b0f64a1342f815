/*
 * Builds the shooting range, the launcher, the moving targets and the screens, and hands each part
 * the managers it needs. The launcher is the link between play and interface: it gets its press
 * state from the touch surface, and the screens read its stock. Once the stock is empty and the
 * last ball is gone, the result appears, and its button reloads the whole scene. The launcher must
 * have its HUD and game references before the interface is built, because the interface copies
 * them from it.
 */
#include "games/shooters/stream/scene/stream_scene.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/debug/debug_tools.h"
#include "games/shooters/stream/ball_stream.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::stream {
namespace {

using namespace kit;

// The aim point, the wall and the rear bounds are placed from this too, so they move along with
// the targets.
constexpr float kTargetsZ = 7;

/// Hides the how-to line at the first touch, and shows the score with a way to play again once the last ball is
/// spent.
class StreamScreens final : public Component {
public:
    Ref<ManageShoot_Dremo> Launcher;
    Ref<GameManager_Dremo> Game;
    Ref<Object> HowTo;
    Ref<Object> Result;
    Ref<Label> FinalScore;

    void Replay() { ReloadScene(); }

private:
    void OnFrame() override {
        if (Launcher->Control->fingerDown) HowTo->SetActive(false);
        // Waiting for the last ball to disappear lets its hit still count in the final score. The
        // first test makes the result and its sound come once. The stock reads 0 until the
        // launcher's first frame fills it, so that has to come before this test. The ball template
        // carries the same tag, so the search must pass it over.
        if (Result->IsActiveSelf() || Launcher->currentCountBall > 0 || !FindAllByTag("Ball").empty()) return;
        FinalScore->Text = std::to_string(Game->score);
        Result->SetActive(true);
        PlaySound(Sound::Win);
    }
};

Object& AddBallTemplate() {
    Object& ball = NewTemplate("Ball").SetTag("Ball");
    auto& body = ball.Add<Body>();
    body.Mass = 1;
    ball.Add<SphereCollider>(0.3f);
    auto& behaviour = ball.Add<BehaviourBall_Dremo>();
    behaviour.mesh = Model(ball, "Model", Shared(Sphere, 0.3f, kYellow, 12));
    // A child of the ball, so it would vanish with it; that is why a hit ball stays until the
    // burst has ended.
    behaviour.exploseBall = Sparks(ball.AddChild("Burst"), kYellow);
    return ball;
}

void AddTarget(GameManager_Dremo& game, Vector3 at, BehaviourTarget_Dremo::typeMovement type, Color color) {
    Object& object = NewObject("Target").SetPosition(at);
    // Kinematic, because the target's own code moves it and a hit must not.
    object.Add<Body>().SetKinematic(true).UseGravity = false;
    // As wide and high as the largest disc, whose radius is 0.7.
    object.Add<BoxCollider>(Vector3(1.4f, 1.4f, 0.4f));
    auto& target = object.Add<BehaviourTarget_Dremo>();
    target.type = type;
    target.GM = game;
    // The smaller discs are thicker, 0.34 and 0.38 against 0.3, so each stands 0.02 out of the one
    // around it on both sides and stays visible.
    Model(object, "Model",
          Shape{Puck(0.7f, 0.3f, 0.08f, kWhite).Turned(90, 0, 0), Puck(0.48f, 0.34f, 0.06f, color).Turned(90, 0, 0),
                Puck(0.24f, 0.38f, 0.05f, kWhite).Turned(90, 0, 0)});
}

void AddObstacle(Vector3 at, float speed) {
    Object& object = NewObject("Obstacle").SetPosition(at);
    object.Add<Body>().SetKinematic(true).UseGravity = false;
    object.Add<BoxCollider>(Vector3(2.6f, 0.3f, 0.3f));
    // Turns the bar about its forward axis, like a propeller seen from the launcher.
    object.Add<BehaviourObstacle_Dremo>().speedRot = speed;
    Model(object, "Model", Shape{RoundedBox({2.6f, 0.3f, 0.3f}, 0.12f, kPurple), Sphere(0.25f, kLilac)});
}

void AddArena() {
    Backdrop({}, "Floor", Shared(Sheet, 60, 60, kMint), {0, -0.5f, 4});
    Object& bounds = NewObject("Bounds");
    // The lower bound's top is at -0.6 + 0.1 = -0.5, level with the drawn floor. The rear bound
    // stands 1 unit behind the wall.
    for (const auto& [at, size] : {std::pair{Vector3(0, -0.6f, 4), Vector3(40, 0.2f, 40)},
                                   std::pair{Vector3(0, 4, kTargetsZ + 6), Vector3(40, 20, 0.2f)}}) {
        Object& surface = bounds.AddChild("OutOfBounds").SetPosition(at);
        surface.Add<BoxCollider>(size).SetTrigger();
        surface.Add<OutOfBounds_Dremo>();
    }
    // No collider is added here, so a missed ball goes on to the rear bound and is removed there,
    // behind the wall.
    Model({}, "Wall", Shared(RoundedBox, Vector3(14, 8, 0.4f), 0.2f, kSky.Lighter(0.3f)), {0, 3, kTargetsZ + 5});
}

ManageShoot_Dremo& AddLauncher() {
    Object& launcher = NewObject("Launcher").SetPosition({0, 0.6f, -5});
    auto& shoot = launcher.Add<ManageShoot_Dremo>();
    shoot.Ball = AddBallTemplate();
    shoot.directionShoot = NewObject("Aim").SetPosition({0, 4.2f, kTargetsZ});
    shoot.timeBetweenShoot = 0.35f;
    // From (0, 0.6, -5) to the aim at (0, 4.2, 7) the direction is about (0, 0.29, 0.96). An
    // impulse of 21 on a mass of 1 starts the ball at about 6 up and 20 forward.
    shoot.puissanceShoot = 21;
    Model(launcher, "Model",
          Shape{Cylinder(0.35f, 1.2f, kCoral).Turned(90, 0, 0), Puck(0.55f, 0.3f, 0.1f, kInk).Turned(90, 0, 0)});
    return shoot;
}

// Reads HUDm and GM from the launcher, so both must be set before the call, and gives it Control
// in return.
void BuildInterface(ManageShoot_Dremo& launcher) {
    UIController& ui = Interface();
    launcher.Control = TouchSurface(ui).Add<ControlManager_Dremo>();
    Object& group = Group(SafeArea(ui), "GamePlay");
    group.Add<CanvasGroup>();
    auto& gameplay = group.Add<HUDGamePlay_Dremo>();
    gameplay.type = UI_Types::GamePlay;
    gameplay.Registry = launcher.HUDm;
    gameplay.scoreText = Text(group, "0", AtTop(130), 110, kYellow);
    gameplay.countBall = Counter(group, Icon::Target, "5", AtTopRight(170, 130), 200);

    // Sits on the group and not on the result, so it keeps running while the result is hidden.
    auto& screens = group.Add<StreamScreens>();
    screens.Launcher = launcher;
    screens.Game = launcher.GM;
    screens.HowTo = Group(group, "HowTo");
    Logo(*screens.HowTo, "BALL\nSTREAM", AtTop(440));
    Hint(*screens.HowTo, kStreamHowToPlay, AtBottom(620));
    Object& result = Group(group, "Result");
    Object& card = Popup(result, "OUT OF BALLS", {820, 700}, kPurple);
    InkText(card, "SCORE", AtCenter(120), 60, kSlate);
    screens.FinalScore = InkText(card, "0", AtCenter(10), 140);
    PrimaryButton(card, "retry", "RETRY", AtBottom(130)).OnClick(screens, &StreamScreens::Replay);
    // Hidden until StreamScreens shows it, which also takes an active result as already shown.
    result.SetActive(false);
    screens.Result = result;
}

}

void BuildStreamScene() {
    AddSounds(Music::Playful);
    auto& hud = NewObject("HUD").Add<HUDManager_Dremo>();
    auto& game = NewObject("GameManager").Add<GameManager_Dremo>();
    game.HUDm = hud;
    Camera& camera = Stage(Mood::Candy, {0, 3.8f, -11.5f}, {0, 2.2f, 4}, 55);
    // Fog is complete where the camera stops drawing, which hides the cut.
    Environment::Current().FogEnd = camera.FarPlane = 80;
    AddArena();
    ManageShoot_Dremo& launcher = AddLauncher();
    // Both references are needed by BuildInterface below and by the launcher's first frame.
    launcher.HUDm = hud;
    launcher.GM = game;
    // Sweepers do not start at an end of their sweep, where they would stand still.
    AddTarget(game, {-1, 2.6f, kTargetsZ}, BehaviourTarget_Dremo::typeMovement::Both, kRed);
    AddTarget(game, {1.5f, 4.2f, kTargetsZ}, BehaviourTarget_Dremo::typeMovement::RightLeft, kBlue);
    AddTarget(game, {0, 1.1f, kTargetsZ + 1}, BehaviourTarget_Dremo::typeMovement::Rotation, kGold);
    // When level, the bars reach 1.3 from their centres at -1.8 and 1.8, which leaves a gap from x
    // -0.5 to 0.5. The opposite signs turn them in opposite directions.
    AddObstacle({-1.8f, 2.4f, 2.5f}, 40);
    AddObstacle({1.8f, 2.4f, 2.5f}, -30);
    BuildInterface(launcher);
    AddDeveloperOverlay();
}

}
