#include "games/shooters/fire/scene/fire_scene.h"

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

constexpr Vector3 kBuildingSize{3.8f, 7, 3};
constexpr int kFloors = 4;
constexpr int kColumns = 3;
constexpr int kFiresPerBuilding = 3;

Layer WaterLayer() {
    return Layer::Named("Water");
}

/// Counts the buildings of the game, for the HUD.
class BuildingCounter final : public Component {
public:
    Ref<Label> Text;

private:
    void OnFrame() override {
        const auto gm = GameManager_Sarvu::Instance();
        if (gm->currentImmeuble != m_Last) {
            m_Last = gm->currentImmeuble;
            m_Number = gm->immeubleToDelete ? m_Number + 1 : 1;
            Text->Text = "BUILDING " + std::to_string(m_Number);
        }
    }

    Ref<Object> m_Last;
    int m_Number = 0;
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
    auto& manager = building.Add<BuildingManager_Sarvu>();
    manager.nbStairs = kFloors;
    manager.listPossibleWindows = {{typeWindows::open, AddWindow("OpenWindow", typeWindows::open, OpenWindow)},
                                   {typeWindows::close, AddWindow("ClosedWindow", typeWindows::close, ClosedWindow)},
                                   {typeWindows::balconny, AddWindow("Balcony", typeWindows::balconny, BalconyWindow)}};
    for (int floor = 0; floor < kFloors; ++floor) {
        for (int column = 0; column < kColumns; ++column) {
            const Vector3 at{(column - 1) * 1.2f, -1.5f + 1.55f * floor + 0.6f, -kBuildingSize.z / 2 - 0.02f};
            manager.windowsPos.emplace_back(building.AddChild("Slot").SetLocalPosition(at));
        }
    }
    return building;
}

Object& AddFireTemplate() {
    Object& fire = NewTemplate("Fire");
    fire.Add<SphereCollider>(0.6f).SetTrigger();
    fire.Add<FireBehaviour_Sarvu>().waterNeeded = 25;
    Fire(fire.AddChild("Flames").SetLocalScale(0.9f)).PlayWhenEnabled = true;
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
    Object& cannon = camera.Owner().AddChild("Cannon").SetLocalPosition({0, -0.95f, 2.6f});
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
    Logo(menu.Owner(), "FIRE\nFIGHTER", AtTop(380), kYellow);
    Hint(menu.Owner(), kFireHowToPlay, AtTop(700));
    SettingsMenu(menu.Owner());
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
    Camera& camera = Stage(Mood::Sunset, {0, 1.4f, -13}, {0, 3.6f, 0}, 58);
    Environment::Current().FogStart = 25;
    Environment::Current().FogEnd = camera.FarPlane = 90;
    AddStreet();

    auto& manager = NewObject("GameManager").Add<GameManager_Sarvu>();
    manager.immeubleObj = AddBuildingTemplate();
    manager.fireObj = AddFireTemplate();
    manager.water = AddWaterTemplate();
    manager.posFirstBuilding = NewObject("FirstBuilding").SetPosition({0, kBuildingSize.y / 2, 0});
    // Ten fires of 25 drops, at 30 drops a second, take longer than a level lasts.
    manager.maxFire = kFiresPerBuilding;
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
