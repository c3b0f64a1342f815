#include "games/shooters/fire/scene/fire_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"
#include "framework/debug/debug_tools.h"
#include "games/shooters/fire/fire_game.h"
#include "kit/effects/effects.h"
#include "kit/models/firehouse.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/models/town.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::fire {
namespace {

using namespace kit;

constexpr Vector3 kBuildingSize{3.8f, 8, 3};
/// The rows of windows, from above the street door to below the roof.
constexpr float kLowestRow = -1.45f;
constexpr float kRowStep = 1.5f;
constexpr int kFloors = 4;
constexpr int kColumns = 3;
constexpr float kCannonScale = 0.7f;
/// As wide as the flames and their smoke, so that a spray on the flames counts.
constexpr float kFireReach = 0.85f;
/// A drop leaves at 28 units a second and reaches the building in half a second.
constexpr float kWaterPush = 1400;
constexpr int kFirstFires = 2;
constexpr int kMostFires = 3;

Layer WaterLayer() {
    return Layer::Named("Water");
}

/// The place of a building down the street, counted from 1 at the first.
int BuildingNumber(const Object& building) {
    const auto& gm = *GameManager_Sarvu::Instance();
    return 1 + static_cast<int>(std::lround((building.Position().x - gm.posFirstBuilding->Position().x) /
                                            gm.distanceBetweenImmeuble));
}

/// Two fires on each of the first two buildings while the player learns to aim, and three from the third: three
/// fires of 25 drops take half of a level's 5 s of steady aim, and a fourth would leave no time to move between them.
int FiresOn(int building) {
    return std::min(kMostFires, kFirstFires + (building - 1) / 2);
}

/// Sets how many fires a building lights, before it lights them.
class FiresByBuilding final : public Component {
    void OnCreated() override { GameManager_Sarvu::Instance()->maxFire = FiresOn(BuildingNumber(Owner())); }
};

/// Counts the buildings of the game, for the HUD.
class BuildingCounter final : public Component {
public:
    Ref<Label> Text;

private:
    void OnFrame() override {
        const auto& building = GameManager_Sarvu::Instance()->currentImmeuble;
        if (!building || building == m_Last) return;
        m_Last = building;
        Text->Text = "BUILDING " + std::to_string(BuildingNumber(*building));
    }

    Ref<Object> m_Last;
};

Object& AddWindow(std::string name, typeWindows type, Shape (*look)()) {
    Object& window = NewTemplate(std::move(name));
    window.Add<BehaviourWindows_Sarvu>().type = type;
    window.Add<BoxCollider>(Vector3(1, 1.2f, 0.3f)).SetTrigger();
    Model(window, "Model", Shared(look));
    return window;
}

Object& AddBuildingTemplate() {
    Object& building = NewTemplate("Building");
    building.Add<MeshRenderer>(Shared(Tenement, kBuildingSize, kCoral.Lighter(0.2f)), kWhite);
    building.Add<BoxCollider>(kBuildingSize);
    building.Add<FiresByBuilding>();
    auto& manager = building.Add<BuildingManager_Sarvu>();
    manager.nbStairs = kFloors;
    manager.listPossibleWindows = {{typeWindows::open, AddWindow("OpenWindow", typeWindows::open, OpenWindow)},
                                   {typeWindows::close, AddWindow("ClosedWindow", typeWindows::close, ClosedWindow)},
                                   {typeWindows::balconny, AddWindow("Balcony", typeWindows::balconny, BalconyWindow)}};
    for (int floor = 0; floor < kFloors; ++floor) {
        for (int column = 0; column < kColumns; ++column) {
            const Vector3 at{(column - 1) * 1.2f, kLowestRow + kRowStep * floor, -kBuildingSize.z / 2 - 0.02f};
            manager.windowsPos.emplace_back(building.AddChild("Slot").SetLocalPosition(at));
        }
    }
    return building;
}

/// Lets the flames die down as the water tells, so that a player sees the spray working.
class DyingFlames final : public Component {
public:
    Ref<Object> Flames;

private:
    static constexpr float kFullSize = 0.9f;
    static constexpr float kLastSize = 0.3f;

    void OnFrame() override {
        const auto& fire = Owner().Get<FireBehaviour_Sarvu>();
        const float doused = Clamp(fire.currentCounterWater / fire.waterNeeded, 0.f, 1.f);
        Flames->SetLocalScale(kFullSize + (kLastSize - kFullSize) * doused);
    }
};

Object& AddFireTemplate() {
    Object& fire = NewTemplate("Fire");
    fire.Add<SphereCollider>(kFireReach).SetTrigger();
    fire.Add<FireBehaviour_Sarvu>().waterNeeded = 25;
    Object& flames = fire.AddChild("Flames").SetLocalScale(0.9f);
    Fire(flames).PlayWhenEnabled = true;
    fire.Add<DyingFlames>().Flames = flames;
    Smoke(fire.AddChild("Smoke").SetLocalPosition({0, 0.8f, 0})).PlayWhenEnabled = true;
    return fire;
}

Object& AddWaterTemplate() {
    Object& drop = NewTemplate("Water").SetTag("Water").SetLayer(WaterLayer());
    drop.Add<Body>().Mass = 1;
    drop.Add<SphereCollider>(0.14f);
    Model(drop, "Model", Shared(WaterDrop));
    Physics::SetLayersCollide(WaterLayer(), WaterLayer(), false);
    return drop;
}

Object& AddCannon(Camera& camera, GameManager_Sarvu& manager) {
    // Low in the picture, below the foot of the building, so that no fire burns behind it.
    Object& cannon = camera.Owner().AddChild("Cannon").SetLocalPosition({0, -1.0f, 2.45f}).SetLocalScale(kCannonScale);
    cannon.Add<SphereCollider>(0.7f).SetTrigger();
    auto& aim = cannon.Add<BehaviourCanon_Sarvu>();
    aim.targetAim = NewObject("Aim");
    Model(cannon, "Model", Shared(WaterCannon));
    manager.canon = cannon;
    return cannon;
}

void AddStreet() {
    Backdrop({}, "Street", Shared(Sheet, 400, 60, kSlate.Lighter(0.2f)), {0, 0.01f, -6});
    Backdrop({}, "Pavement", Shared(Sheet, 400, 8, kSilver), {0, 0.03f, 0});
    Object& skyline = NewObject("Skyline");
    for (int i = -6; i <= 6; ++i) {
        Model(skyline, "Block", Shared(CityBlock, 5, 5, 4 + (i * 7 + 20) % 5, i % 2 == 0 ? kLilac : kSky),
              {i * 6.f, 0, 16 + (i % 3) * 3.f});
    }
}

template <class T>
T& AddElement(UIController& ui, std::string name, UI_Types type) {
    Object& group = Group(SafeArea(ui), std::move(name));
    group.Add<CanvasGroup>();
    auto& element = group.Add<T>();
    element.type = type;
    return element;
}

void AddMenu(UIController& ui) {
    auto& menu = AddElement<HUD_Menu_Sarvu>(ui, "Menu", UI_Types::Menu);
    // Above the roof and below the building, so that the fires of the first building are in sight, with the
    // settings beside the building.
    Logo(menu.Owner(), "FIRE\nFIGHTER", AtTop(290), kYellow);
    Hint(menu.Owner(), kFireHowToPlay, AtBottom(555));
    SettingsMenu(menu.Owner(), AtTopLeft(110, 640));
}

void AddGameplay(UIController& ui) {
    auto& gameplay = AddElement<HUD_GamePlay_Sarvu>(ui, "GamePlay", UI_Types::GamePlay);
    Image& ring = ProgressRing(gameplay.Owner(), AtTop(150), 150, kOrange);
    ring.TakesTouches = false;
    gameplay.fillImage = ring;
    Picture(gameplay.Owner(), Icon::Stopwatch, AtTop(150), 80).TakesTouches = false;
    auto& counter = gameplay.Owner().Add<BuildingCounter>();
    counter.Text = Text(gameplay.Owner(), "", AtTop(290), 60);
}

void AddRetry(UIController& ui) {
    auto& retry = AddElement<HUD_Retry_Sarvu>(ui, "Retry", UI_Types::Retry);
    Object& card = Popup(retry.Owner(), "TIME'S UP!", {820, 760}, kOrange);
    Image& ring = ProgressRing(card, AtCenter(60), 260, kOrange);
    ring.TakesTouches = false;
    retry.imageFill = ring;
    Picture(card, Icon::Flame, AtCenter(60), 140).TakesTouches = false;
    PrimaryButton(card, "retry", "RETRY", AtBottom(140)).OnClick(retry, &HUD_Retry_Sarvu::Retry);
}

void AddGameOver(UIController& ui) {
    auto& over = AddElement<HUD_GameOver_Sarvu>(ui, "GameOver", UI_Types::GameOver);
    Dim(over.Owner());
    Heading(over.Owner(), "GAME OVER", AtCenter(200), kRed);
    Picture(over.Owner(), Icon::Skull, AtCenter(-60), 240).TakesTouches = false;
    Hint(over.Owner(), "Tap to play again", AtBottom(420));
}

}

void BuildFireScene() {
    AddSounds(Music::Playful);
    NewObject("HUD").Add<HUDManager_Sarvu>();
    Camera& camera = Stage(Mood::Sunset, {0, 2.6f, -17}, {0, 3.5f, 0}, 58);
    Environment::Current().FogStart = 25;
    Environment::Current().FogEnd = camera.FarPlane = 90;
    AddStreet();

    auto& manager = NewObject("GameManager").Add<GameManager_Sarvu>();
    manager.immeubleObj = AddBuildingTemplate();
    manager.fireObj = AddFireTemplate();
    manager.water = AddWaterTemplate();
    manager.puissanceShoot = kWaterPush;
    manager.posFirstBuilding = NewObject("FirstBuilding").SetPosition({0, kBuildingSize.y / 2, 0});
    AddCannon(camera, manager);

    UIController& ui = Interface();
    // High enough to reach the roof from the street.
    TouchSurface(ui).Add<ControlManager_Sarvu>().LimitYHigh = 220;
    AddMenu(ui);
    AddGameplay(ui);
    AddRetry(ui);
    AddGameOver(ui);
    AddDeveloperOverlay();
}

}
