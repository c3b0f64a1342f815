/*
 * Builds the idle lanes scene: car templates, four lanes side by side, scenery, and the title and
 * gameplay panels. Each lane gets its spawn point at one end of the road, a cash-in trigger in the
 * middle and a tagged end trigger. Once the scene runs, an unlocked lane copies cars from
 * Imrek_CarManager, the cars drive through the triggers, and CashInTally sums what the lanes have
 * counted. The templates for cars and cash text have to exist before whatever copies them.
 */
#include "games/driving/idle_lanes/scene/idle_lanes_scene.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/text/text_3d.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_controller.h"
#include "games/driving/idle_lanes/road_lane.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"
#include "kit/models/traffic.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::driving {
namespace {

using namespace kit;

constexpr int kLanes = 4;
constexpr float kLaneWidth = 5;
constexpr float kRoadStart = -40;
constexpr float kCashInZ = 0;
constexpr float kRoadEnd = 45;
// The extra 10 lets the asphalt run 5 past each end: 95 long and centred on z 2.5, it covers -45
// to 50.
constexpr float kRoadLength = kRoadEnd - kRoadStart + 10;

/// Counts the cash-ins of every lane.
class CashInTally final : public Component {
public:
    std::vector<Ref<Imrek_RoadLane>> Lanes;
    Ref<Label> Reading;

private:
    // Adds up from zero each frame, so the lanes keep the only counts and the label cannot drift
    // away from them.
    void OnFrame() override {
        int total = 0;
        for (const auto& lane : Lanes) total += lane->CashIns();
        Reading->Text = std::to_string(total) + " cars";
    }
};

Shape LaneSign(int number) {
    return Shape{Cylinder(0.12f, 3, kSlate, 6).At(0, 1.5f, 0),
                 RoundedBox({1.6f, 1.2f, 0.15f}, 0.1f, Bright(number)).At(0, 3.3f, 0)};
}

Shape Barrier() {
    return Shape{Box({kLaneWidth - 0.6f, 0.3f, 0.2f}, kRed).At(0, 1, 0),
                 Box({0.3f, 1.2f, 0.3f}, kWhite).At(kLaneWidth / 2 - 0.5f, 0.6f, 0).Paired()};
}

void AddCars(Imrek_CarManager& manager) {
    for (const Color paint : {kRed, kBlue, kGreen, kYellow, kPurple}) {
        Object& car = NewTemplate("IdleCar");
        Model(car, "Model", Shared(Car, paint));
        // Imrek_Car::OnFrame moves the car itself, so the body is kinematic and collisions do not
        // push it off its line.
        car.Add<Body>().SetKinematic(true);
        car.Add<BoxCollider>(Vector3(1.9f, 1.4f, 4.2f), Vector3(0, 0.7f, 0));
        // NewRandomCarInstance picks from this list without checking for an empty one, so at least
        // one template must be in it before a lane spawns.
        manager.AvailableCars.emplace_back(car.Add<Imrek_Car>());
    }
}

Imrek_RoadLane& AddLane(int index, Text3D& cashText) {
    // Centres the lanes on x 0: index 0 lands at (0 - 1.5) * 5 = -7.5 and index 3 at 7.5. Dividing
    // by 2.f keeps the half that whole-number division would drop.
    const float x = (static_cast<float>(index) - (kLanes - 1) / 2.f) * kLaneWidth;
    Object& object = NewObject("Lane" + std::to_string(index + 1)).SetPosition({x, 0, 0});
    auto& lane = object.Add<Imrek_RoadLane>();
    lane.UnlockedByDefault = index == 0;
    lane.SpawnPosition = object.AddChild("Spawn").SetLocalPosition({0, 0, kRoadStart});
    // Has to be a descendant of the lane, because a car finds the lane to credit by searching the
    // parents of the trigger it enters.
    Object& cash = object.AddChild("CashIn").SetLocalPosition({0, 1, kCashInZ});
    // At 4 wide in a 5-wide lane, the trigger stays clear of cars in the neighbouring lanes.
    cash.Add<BoxCollider>(Vector3(kLaneWidth - 1, 2, 1)).SetTrigger();
    Object& end =
        object.AddChild("End").SetTag(std::string(Imrek_RoadLane::kEndTag)).SetLocalPosition({0, 1, kRoadEnd});
    end.Add<BoxCollider>(Vector3(kLaneWidth - 1, 2, 1)).SetTrigger();
    lane.CashInParticles = Sparkle(object.AddChild("Sparkle").SetLocalPosition({0, 1.5f, kCashInZ}), kGold);
    auto& text = Copy(cashText, object.Position() + Vector3(0, 4, kCashInZ), cashText.Owner().Rotation());
    // Serves this lane as a template: CashIn copies it where it stands and switches on the copy
    // alone.
    text.Owner().SetActive(false);
    lane.CashInTextFeedback = text;

    Backdrop(object, "Asphalt", Shared(Sheet, kLaneWidth, kRoadLength, kSlate),
             {0, 0.02f, (kRoadStart + kRoadEnd) / 2});
    Unlit(object, "Line", Shared(LaneLine, kRoadLength), {kLaneWidth / 2, 0.01f, (kRoadStart + kRoadEnd) / 2});
    Model(object, "Sign", Shared(LaneSign, index), {-kLaneWidth / 2 + 0.4f, 0, kRoadStart - 2});
    // The sign's face lies at 0.075 before its centre and the digits at 0.1, so they stand just
    // clear of it on the camera's side.
    object.AddChild("Number")
        .SetLocalPosition({-kLaneWidth / 2 + 0.4f, 3.3f, kRoadStart - 2.1f})
        .Add<Text3D>(std::to_string(index + 1), 1, kWhite);
    // Barrier and padlock share one parent because LockedGO holds a single object.
    Object& locked = object.AddChild("Locked");
    Model(locked, "Barrier", Shared(Barrier), {0, 0, kRoadStart + 4});
    Unlit(locked, "Padlock", Shared(Sphere, 0.6f, kGold, 10), {0, 2.2f, kRoadStart + 4});
    lane.LockedGO = locked;
    Object& unlocked = object.AddChild("Unlocked");
    Model(unlocked, "Gate", Shared(Cone, 0.4f, 1.f, kOrange, 8), {kLaneWidth / 2 - 0.5f, 0, kRoadStart + 4});
    lane.UnlockedGO = unlocked;
    return lane;
}

void AddScenery() {
    Backdrop({}, "Grass", Shared(Sheet, 400.f, 400.f, kGrass), {0, -0.02f, 0});
    Object& scenery = NewObject("Scenery");
    for (int i = 0; i < 10; ++i) {
        // Trees stand 9 apart on alternating sides, at least 3 beyond the lanes if Scatter is not
        // negative: tree 3 is at z -13 on the left.
        const float z = kRoadStart + 9 * static_cast<float>(i);
        const float side = i % 2 == 0 ? 1.f : -1.f;
        Model(scenery, "Tree", Shared(RoundTree, kGreen, i % 3),
              {side * (kLanes * kLaneWidth / 2 + 3 + 2 * Scatter(i)), 0, z});
    }
    Model(scenery, "Shop", Shared(House, kCream, kRed), {-kLanes * kLaneWidth / 2 - 8, 0, kCashInZ});
}

}

void BuildIdleLanesScene() {
    AddSounds(Music::Calm);
    Stage(Mood::Day, {0, 46, -78}, {0, 0, 2}, 50);
    // The spawn end is about 60 from the camera and stays clear, the far end about 131 and partly
    // hazed. The grass ends beyond 200, so its edge is lost in the fog.
    Environment::Current().FogStart = 80;
    Environment::Current().FogEnd = 200;
    auto& manager = NewObject("CarManager").Add<Imrek_CarManager>();
    AddCars(manager);
    auto& cashText = NewTemplate("CashText").Add<Text3D>("$1", 1.6f, kYellow);
    // Set before AddLane copies the text, so that the lanes' copies take both settings along.
    cashText.FacesCamera = cashText.AlwaysOnTop = true;
    auto& tally = NewObject("Tally").Add<CashInTally>();
    for (int i = 0; i < kLanes; ++i) tally.Lanes.emplace_back(AddLane(i, cashText));
    AddScenery();

    UIController& ui = Interface();
    // Play swaps the panel and does nothing else. Lanes start on their own in OnFirstFrame,
    // without waiting for this click.
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "IDLE\nLANES", kIdleLanesHowToPlay).Play.OnClick(ui, [] {
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    });
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    // Must be set before the tally's first frame, which writes to the label without checking it.
    tally.Reading = Text(Plate(gameplay, AtTop(110), {360, 110}), "0 cars", {}, 64);
}

}
