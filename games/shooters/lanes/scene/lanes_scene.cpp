/*
 * Builds the field, the shooter, the managers and the screen texts, and joins them by reference.
 * Towers and balls are made here as templates; the level manager and the game manager copy them
 * during play. The end line and the HUD hold references to the managers, so the managers are added
 * before either. A small HUD component watches the game's firing flag to count volleys and to drop
 * the title at the first one.
 */
#include "games/shooters/lanes/scene/lanes_scene.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "framework/debug/debug_tools.h"
#include "games/shooters/lanes/tower_lanes.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::lanes {
namespace {

using namespace kit;

constexpr Vector2 kSpacing{2.2f, 2.6f};
// Lies between the shooter at -13.5 and the first rows of towers, so a ball crosses it once on the
// way out and once on the way back.
constexpr float kEndLineZ = -11;
constexpr float kShooterZ = -13.5f;
// The side walls stand at 6.3 and are 0.6 thick, so before the lean their inner faces lie at 6.
constexpr float kHalfWidth = 6;
constexpr float kFarZ = 4;
// Balls start at the shooter's position and their height is frozen, so this is also the height of
// the plane they fly in.
constexpr float kBallHeight = 0.5f;
constexpr float kSideLean = 3;
/// Nothing is lost in a bounce and nothing slows a ball.
constexpr Surface kElastic{.Friction = 0, .Bounce = 1, .FrictionRule = Combine::Smaller, .BounceRule = Combine::Larger};

Layer BallLayer() {
    return Layer::Named("Ball");
}

/// Counts the towers that stand and the volleys fired.
class TowerCount final : public Component {
public:
    Ref<Label> Text;
    Ref<Label> Volleys;
    Ref<Object> Title;
    Ref<GameManager_Wendo> Game;

private:
    void OnFrame() override {
        Text->Text = "TOWERS " + std::to_string(Count(FindAllInScene<BehaviourTower_Wendo>()));
        // Only the change from idle to firing counts, so a volley that lasts several frames adds
        // one.
        if (Game->shoot && !m_WasShooting) {
            Title->SetActive(false);
            ++m_Volleys;
        }
        // Stored after the test, or the change would go unseen.
        m_WasShooting = Game->shoot;
        Volleys->Text = "VOLLEY " + std::to_string(m_Volleys);
    }

    bool m_WasShooting = false;
    int m_Volleys = 0;
};

// Tag and collider sit on the same object because the end line checks the tag of the collider's
// own object, not that of the tower above it.
Object& AddBlock(std::string name, float height, Color color) {
    // What reaches the end line clears the field.
    Object& block = NewTemplate(std::move(name)).SetTag("Tower");
    block.Add<BoxCollider>(Vector3(1.4f, height, 1.4f));
    block.Add<BehaviourBlockTower_Wendo>();
    Model(block, "Model", Shared(RoundedBox, Vector3(1.4f, height, 1.4f), 0.12f, color));
    return block;
}

Object& AddTowerTemplate() {
    Object& tower = NewTemplate("Tower").SetTag("Tower");
    // Kinematic, so that tweens move the tower and a ball's hit does not push it.
    tower.Add<Body>().SetKinematic(true).UseGravity = false;
    auto& behaviour = tower.Add<BehaviourTower_Wendo>();
    behaviour.blockNo1 = AddBlock("BlockA", 0.8f, kCoral);
    behaviour.blockNo2 = AddBlock("BlockB", 0.6f, kGold);
    behaviour.nbEtage = {2, 4};
    return tower;
}

void AddField() {
    Object& field = NewObject("Field");
    // The floor runs 4 units past the shooter: 4 + 13.5 + 4 = 21.5 long, centred on z -6.75, from
    // -17.5 to 4.
    Backdrop(field, "Floor", Shared(Sheet, 2 * kHalfWidth, kFarZ - kShooterZ + 4, kMint),
             {0, 0, (kFarZ + kShooterZ - 4) / 2});
    // The lines lie half a spacing to the right of the tower columns, at x -3.3, -1.1, 1.1, 3.3
    // and 5.5.
    for (int lane = -2; lane <= 2; ++lane) {
        Backdrop(field, "Lane", Shared(Sheet, 0.08f, kFarZ - kEndLineZ, kWhite.WithAlpha(0.6f)),
                 {lane * kSpacing.x + kSpacing.x / 2, 0.01f, (kFarZ + kEndLineZ) / 2});
    }
    const auto wall = [&](Vector3 at, Vector3 size, float yaw = 0) {
        Object& object = field.AddChild("Wall").SetPosition(at).SetLocalEuler({0, yaw, 0});
        object.Add<BoxCollider>(size).Material = kElastic;
        Model(object, "Model", Shared(RoundedBox, size, 0.15f, kSky.Lighter(0.2f)));
    };
    // 4 + 13.5 + 6 = 23.5. Centred on z -7.75, the side walls reach from the far wall's face at 4
    // to the back wall's face at -19.5.
    const float length = kFarZ - kShooterZ + 6;
    // The side walls lean in a little toward the shooter, so that no ball bounces from side to side for ever.
    wall({-kHalfWidth - 0.3f, 0.5f, (kFarZ + kShooterZ - 6) / 2}, {0.6f, 1, length}, -kSideLean);
    wall({kHalfWidth + 0.3f, 0.5f, (kFarZ + kShooterZ - 6) / 2}, {0.6f, 1, length}, kSideLean);
    wall({0, 0.5f, kFarZ + 0.3f}, {2 * kHalfWidth + 1.2f, 1, 0.6f});
    // Behind the shooter, so that no ball is ever lost.
    wall({0, 0.5f, kShooterZ - 6.3f}, {2 * kHalfWidth + 1.2f, 1, 0.6f});
}

void AddEndLine(LevelManager_Wendo& levels) {
    Object& line = NewObject("EndLine").SetTag("EndLine").SetLayer(Layer::Named("EndLine"));
    line.SetPosition({0, 0.5f, kEndLineZ});
    // As a trigger it reports balls and blocks without stopping them.
    line.Add<BoxCollider>(Vector3(2 * kHalfWidth, 3, 0.3f)).SetTrigger();
    line.Add<BehaviourEndLine_Wendo>().lvlManager = levels;
    // 0.5 - 0.48 puts the paint at 0.02, just above the floor at 0 and the lane lines at 0.01.
    Backdrop(line, "Paint", Shared(Sheet, 2 * kHalfWidth, 0.3f, kRed), {0, -0.48f, 0});
}

Object& AddBallTemplate() {
    Object& ball = NewTemplate("Ball").SetLayer(BallLayer());
    auto& body = ball.Add<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    // Sinking towers would push it out of the field's plane.
    body.FrozenPosition = {.Y = true};
    ball.Add<SphereCollider>(0.3f).Material = kElastic;
    ball.Add<BehaviourBall_Wendo>();
    Model(ball, "Model", Shared(Sphere, 0.3f, kYellow, 12));
    return ball;
}

}

void BuildLanesScene() {
    AddSounds(Music::Playful);
    Camera& camera = Stage(Mood::Sunset, {0, 14, -22}, {0, 0, -4}, 55);
    // Fog is complete where the camera stops drawing, which hides the cut.
    Environment::Current().FogEnd = camera.FarPlane = 90;
    AddField();

    Object& managers = NewObject("Managers");
    auto& levels = managers.Add<LevelManager_Wendo>();
    levels.towerTemplate = AddTowerTemplate();
    levels.spaceBetweenTower = kSpacing;
    AddEndLine(levels);
    auto& game = managers.Add<GameManager_Wendo>();
    Object& shooter = NewObject("Shooter").SetPosition({0, kBallHeight, kShooterZ});
    Model(shooter, "Model",
          Shape{Puck(0.7f, 0.5f, 0.1f, kInk, 16), Cylinder(0.2f, 1.2f, kSilver, 10).Turned(90, 0, 0).At(0, 0, 0.6f)});
    game.Shooter = shooter;
    game.templateBall = AddBallTemplate();
    // The ball resets its own speed at each physics step, so this impulse serves mainly to give
    // the direction.
    game.puissanceShoot = 1.8f;
    auto& line = shooter.AddChild("Aim").Add<LineRenderer>();
    line.SetWidth(0.12f);
    line.Colors = {kWhite, kWhite.WithAlpha(0.2f)};
    game.visualisationLine = line;
    levels.shooter = shooter;

    UIController& ui = Interface();
    auto& zone = TouchSurface(ui).Add<ControllerManager_Wendo>();
    // Nothing else would let the first volley be aimed.
    zone.canShootAndAim = true;
    Object& hud = Group(SafeArea(ui), "Hud");
    auto& count = hud.Add<TowerCount>();
    count.Game = game;
    count.Text = Text(hud, "", AtTop(130), 64);
    count.Volleys = Text(hud, "", AtTop(220), 46, kYellow);
    count.Title = Group(hud, "Title");
    Logo(*count.Title, "TOWER\nLANES", AtTop(480));
    Hint(*count.Title, kLanesHowToPlay, AtBottom(92));
    AddDeveloperOverlay();
}

}
