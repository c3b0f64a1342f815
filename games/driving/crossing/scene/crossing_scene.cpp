#include "games/driving/crossing/scene/crossing_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/crossing/crossing.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"
#include "kit/models/traffic.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::crossing {
namespace {

constexpr float kModuleLength = 16;
constexpr int kModules = 3;
constexpr float kRoadFrom = 4, kRoadTo = 12;
/// Cars come in and leave out of sight, past the top and the bottom of the picture.
constexpr float kTrafficReach = 60;
constexpr int kColumns = 3, kRows = 4;
/// Seconds between two cars of a lane, module by module. Both lanes of a module let their cars go together, so
/// the cars pass the crowd side by side and leave it one clear spell per period: about four seconds on the first
/// module, three on the second and two on the last, against the second and a half that the whole crowd needs.
constexpr std::array<float, kModules> kCarPeriods{5.5f, 4.5f, 3.6f};

/// How many walkers the crowd still has, above the road.
class CrowdCount final : public Component {
public:
    Ref<Label> Reading;

private:
    void OnFrame() override {
        const Ref<GamePlayManager> manager = GamePlayManager::Instance;
        if (!Reading || !manager) return;
        const int left = Count(manager->_players);
        Reading->Text = std::to_string(left) + (left == 1 ? " walker" : " walkers");
    }
};

/// Tells on the win how much of the crowd made it: every star for everyone, two for two thirds, one for fewer.
class CrowdAcross final : public Component {
public:
    std::vector<Ref<Image>> Stars;
    Ref<Label> Heading;
    int Crowd = kColumns * kRows;

private:
    void OnEnabled() override {
        const Ref<GamePlayManager> manager = GamePlayManager::Instance;
        if (!manager) return;
        const int across = Count(manager->_players);
        kit::EarnStars(Stars, across >= Crowd ? 3 : 3 * across >= 2 * Crowd ? 2 : 1);
        if (Heading) Heading->Text = across >= Crowd ? "ALL ACROSS" : "MADE IT ACROSS";
    }
};

Layer WalkerLayer() {
    return Layer::Named("Walker");
}

/// Sidewalks, a road of two lanes with a crossing painted on it, and a lamp at each side.
kit::Shape ModuleGround(int seed) {
    using namespace kit;
    const float length = 2 * kTrafficReach + 40;
    Shape ground{Sheet(kRoadFrom, length, kSilver).At(kRoadFrom / 2, 0.02f, 0),
                 Sheet(kRoadTo - kRoadFrom, length, kSlate).At((kRoadFrom + kRoadTo) / 2, 0.02f, 0),
                 Sheet(kModuleLength - kRoadTo, length, kSilver).At((kRoadTo + kModuleLength) / 2, 0.02f, 0),
                 LaneLine(length).At((kRoadFrom + kRoadTo) / 2, 0.01f, 0)};
    for (int i = 0; i < 6; ++i) {
        ground.Add(Sheet(kRoadTo - kRoadFrom - 1, 0.6f, kWhite).At((kRoadFrom + kRoadTo) / 2, 0.04f, -3.6f + 1.4f * i));
    }
    ground.Add(StreetLamp().At(kRoadFrom - 0.5f, 0, 8 + 4 * Scatter(seed)));
    ground.Add(StreetLamp().At(kRoadTo + 0.5f, 0, -8 - 4 * Scatter(seed, 1)));
    ground.Add(RoundTree(kGreen, seed).Scaled(1.3f).At(kRoadTo + 2.5f, 0, 12));
    ground.Add(Bush(kLime).At(1.5f, 0, -11));
    return ground;
}

Car& CarTemplate(Color paint) {
    Object& object = NewTemplate("Car");
    kit::Model(object, "Model", kit::Shared(kit::Car, paint));
    auto& body = object.Add<Body>();
    body.UseGravity = false;
    body.Mass = 30;
    body.FrozenRotation = kAllAxes;
    object.Add<BoxCollider>(Vector3(1.9f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
    auto& car = object.Add<Car>();
    car._minCarSpeed = 6;
    car._maxCarSpeed = 10;
    return car;
}

void AddTraffic(Object& module, int index) {
    const std::array<Color, 3> paints{kit::kRed, kit::kBlue, kit::kPurple};
    for (const float direction : {1.f, -1.f}) {
        const float x = direction > 0 ? kRoadFrom + 2 : kRoadTo - 2;
        Object& spawn = module.AddChild("CarSpawnPoint").SetLocalPosition({x, 0, -direction * kTrafficReach});
        spawn.SetLocalEuler({0, direction > 0 ? 0.f : 180.f, 0});
        auto& point = spawn.Add<CarSpawnPoint>();
        point._carModel = CarTemplate(paints[(index + (direction > 0 ? 0 : 1)) % paints.size()]);
        point._delayBetweenCars = kCarPeriods[static_cast<std::size_t>(index)];
        Object& border = module.AddChild("LevelBorder").SetLocalPosition({x, 1, direction * (kTrafficReach + 2)});
        border.Add<BoxCollider>(Vector3(4, 3, 1)).SetTrigger();
        border.Add<LevelBorder>();
    }
}

Module& AddModule(int index) {
    Object& object = NewObject("Module " + std::to_string(index));
    object.SetPosition({kModuleLength * static_cast<float>(index), 0, 0});
    auto& module = object.Add<Module>();
    module._moduleLength = kModuleLength;
    module._initialPos = object.AddChild("Start").SetLocalEuler({0, 90, 0});
    module._endPos = object.AddChild("End").SetLocalPosition({kModuleLength, 0, 0});
    kit::Backdrop(object, "Ground", kit::Shared(ModuleGround, index));
    AddTraffic(object, index);
    return module;
}

MovingEntity& AddWalker(int index) {
    const int column = index % kColumns, row = index / kColumns;
    Object& walker = NewObject("Walker").SetLayer(WalkerLayer());
    walker.SetPosition({-0.6f - 1.1f * static_cast<float>(column), 0, -2.4f + 1.6f * static_cast<float>(row)});
    walker.SetEuler({0, 90, 0});
    auto& body = walker.Add<Body>();
    body.UseGravity = false;
    body.FrozenRotation = kAllAxes;
    walker.Add<CapsuleCollider>(0.45f, 1.6f, Vector3(0, 0.85f, 0));
    kit::Model(walker, "Look", kit::Shared(kit::Spectator, index + 3)).SetLocalScale(1.4f).SetLocalEuler({0, 180, 0});
    auto& entity = walker.Add<MovingEntity>();
    entity._rb = body;
    entity._knockBackAmount = 6;
    return entity;
}

void AddScreens(GamePlayManager& manager) {
    using namespace kit;
    UIController& ui = Interface();
    manager.WaitsForStart = true;
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "ROAD\nCROSSING", kCrossingHowToPlay).Play.OnClick(manager, [] {
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
        GamePlayManager::Instance->Begin();
    });
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    gameplay.Owner().Add<CrowdCount>().Reading = Text(Plate(gameplay, AtTop(110), {400, 110}), "", {}, 64);
    // The last walkers cross under a held thumb, right where the button comes up.
    const ResultParts success = SuccessScreen(Panel(ui, UIPanelName::LEVEL_SUCCESS), "ALL ACROSS").ProceedAfter();
    success.Proceed.Owner().SetName("retry");
    CaptionOf(success.Proceed).Text = "AGAIN";
    success.Proceed.OnClick(manager, &GamePlayManager::Retry);
    manager.SurvivorsText = success.Detail;
    auto& across = success.Panel.Owner().Add<CrowdAcross>();
    across.Stars = success.Stars;
    across.Heading = success.Heading;
    const ResultParts over = GameOverScreen(Panel(ui, UIPanelName::GAME_OVER), "NOBODY MADE IT").ProceedAfter();
    over.Detail.Text = "Wait for a gap in the traffic.";
    over.Proceed.OnClick(manager, &GamePlayManager::Retry);
}

}

void BuildCrossingScene() {
    kit::AddSounds(kit::Music::Playful);
    Physics::SetLayersCollide(WalkerLayer(), WalkerLayer(), false);
    // High and far enough to see the whole crowd waiting on the near side and the far side it walks to.
    kit::Stage(kit::Mood::Day, {8, 35, -28}, {8, 0, 2}, 55);
    Environment::Current().FogStart = 90;
    Environment::Current().FogEnd = 200;
    kit::Backdrop({}, "Grass", kit::Shared(kit::Sheet, 400.f, 400.f, kit::kGrass), {40, -0.02f, 0});
    NewObject("Floor").Add<BoxCollider>(Vector3(400, 1, 400), Vector3(40, -0.5f, 0));
    NewObject("CarManager").Add<CarManager>();
    auto& manager = NewObject("GamePlayManager").Add<GamePlayManager>();
    for (int i = 0; i < kModules; ++i) {
        Module& module = AddModule(i);
        manager._modules.emplace_back(module.Owner());
        if (i == 0) manager._currentModule = module;
    }
    for (int i = 0; i < kColumns * kRows; ++i) manager._players.emplace_back(AddWalker(i));
    AddScreens(manager);
}

}
