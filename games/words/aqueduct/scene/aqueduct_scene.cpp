#include "games/words/aqueduct/scene/aqueduct_scene.h"

#include <fmt/format.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/debug/debug_tools.h"
#include "framework/input/after_play.h"
#include "framework/input/scene_clicks.h"
#include "framework/ui/ui_controller.h"
#include "games/words/aqueduct/aqueduct.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"
#include "services/setup.h"

namespace recess::words {
namespace {

using namespace kit;

constexpr float kGrid = 4;
constexpr float kChannel = 15.1f;
constexpr float kOpeningRadius = 0.7f;
constexpr Color kStone = Color::Hex(0xE8D8BE);

enum class Shape { Straight, Bent };

/// A grid step in the direction of a world angle.
glm::ivec2 Step(int angle) {
    switch (Mod360(angle + 360)) {
        case 0: return {0, 1};
        case 90: return {1, 0};
        case 180: return {0, -1};
        default: return {-1, 0};
    }
}

kit::Shape ChannelShape(Shape shape) {
    const Color wall = kStone.Darker(0.08f);
    // The floor lies deep enough below the water that the band of the river, which turns to face the eye and
    // widens at corners, never dips into it.
    const float floor = kChannel - 0.9f;
    const float wallHeight = 1.3f;
    const float wallMiddle = floor + wallHeight / 2;
    kit::Shape channel{RoundedBox({3.2f, 0.5f, 3.2f}, 0.12f, kStone).At(0, floor - 0.25f, 0)};
    if (shape == Shape::Straight) {
        channel.Add(RoundedBox({0.4f, wallHeight, 3.2f}, 0.12f, wall).At(1.4f, wallMiddle, 0).Paired());
    } else {
        channel.Add(RoundedBox({0.4f, wallHeight, 3.2f}, 0.12f, wall).At(-1.4f, wallMiddle, 0));
        channel.Add(RoundedBox({3.2f, wallHeight, 0.4f}, 0.12f, wall).At(0, wallMiddle, -1.4f));
        channel.Add(RoundedBox({0.5f, wallHeight, 0.5f}, 0.12f, wall).At(1.35f, wallMiddle, 1.35f));
    }
    channel.Add(Cylinder(0.85f, floor - 0.5f, kStone.Darker(0.15f), 10).At(0, (floor - 0.5f) / 2, 0));
    channel.Add(Puck(1.3f, 0.5f, 0.1f, kStone.Darker(0.05f), 12).At(0, floor - 0.65f, 0));
    return channel;
}

/// A piece with its openings on the sides `io`, at a grid cell of its level.
AqueductPart& AddPart(Object& parent, std::vector<int> io, glm::ivec2 cell, bool clickable) {
    Object& root = parent.AddChild(fmt::format("Part {} {}", cell.x, cell.y));
    root.SetLocalPosition({cell.x * kGrid, 0, cell.y * kGrid});
    auto& part = root.Add<AqueductPart>();
    const Shape shape = Mod360(io[1] - io[0] + 360) == 180 ? Shape::Straight : Shape::Bent;
    Model(root, "Channel", Shared(ChannelShape, shape));
    root.Add<Body>().SetKinematic(true);
    if (clickable) root.Add<BoxCollider>(Vector3(3.4f, kChannel, 3.4f), kUp * (kChannel / 2));
    part.io = io;
    for (const int side : io) {
        Object& opening = root.AddChild("Opening");
        opening.SetLocalPosition(AqueductManager::GetOffsetForOrientation(side) + kUp * kChannel);
        opening.SetTag("Block");
        opening.Add<SphereCollider>(kOpeningRadius).SetTrigger();
        part.ioPhysics.emplace_back(opening.Add<AqueductIO>());
    }
    return part;
}

/// A level from its path on the grid: the directions in which the water leaves each piece after the start.
AqueductLevel& AddLevel(Object& parent, std::string name, const std::vector<int>& exits) {
    Object& root = parent.AddChild(std::move(name));
    auto& level = root.Add<AqueductLevel>();
    AqueductPart& start = AddPart(root, {0, 180}, {0, 0}, false);
    level.PartsInLevel.emplace_back(start);
    level.StartPart = start;
    glm::ivec2 cell{0, 0};
    int flow = 180;
    for (const int exit : exits) {
        cell += Step(flow);
        const int entry = Mod360(flow + 180);
        const bool straight = Mod360(exit - entry + 360) == 180;
        // The shape in its own frame: a straight piece along z, a bent one open to +z and +x.
        AqueductPart& part = AddPart(root, straight ? std::vector{0, 180} : std::vector{0, 90}, cell, true);
        part.SetOrientation(90 * Random().Int(0, 4));
        level.PartsInLevel.emplace_back(part);
        flow = exit;
    }
    level.EndPart = level.PartsInLevel.back();
    return level;
}

/// A meadow with a pond, ringed by trees, bushes and rocks around the place where the levels stand.
void AddValley() {
    Object& valley = NewObject("Valley");
    Model(valley, "Meadow", Shared(GroundDisc, 90.f, kGrass, kGrass.Darker(0.2f)));
    Model(valley, "Pond", Shared(Disc, 14.f, kWater, 24), {6, 0.05f, -30});
    const Vector3 middle{2, 0, -8};
    // Clear of the pond, which lies toward the camera.
    const float fromAngle = -140, toAngle = 130;
    Model(valley, "Trees",
          Strew({RoundTree(kGreen, 1), PineTree(kTeal), RoundTree(kLime, 2), PineTree(kGreen.Darker(0.1f))},
                {.Count = 16,
                 .InnerRadius = 19,
                 .OuterRadius = 26,
                 .FromAngle = fromAngle,
                 .ToAngle = toAngle,
                 .Scale = 3,
                 .Seed = 3}),
          middle);
    Model(valley, "Bushes",
          Strew({Bush(kGreen), Rock(kSilver, 1), Flower(kPink), Bush(kLime), Flower(kYellow), Rock(kSilver, 2)},
                {.Count = 24,
                 .InnerRadius = 13,
                 .OuterRadius = 18,
                 .FromAngle = fromAngle + 15,
                 .ToAngle = toAngle - 20,
                 .Scale = 2,
                 .Seed = 5}),
          middle);
}

/// Tells how far the water runs: through each piece after the start that touches the one before it and opens
/// toward it, up to the first that does not. The river's line goes on through a touching piece turned across the
/// flow, but no water gets into it.
class WaterGauge final : public Component {
public:
    Ref<Label> Text;

private:
    void OnFrame() override {
        const AqueductManager& manager = *AqueductManager::Instance;
        Text->Text = fmt::format("WATER {} / {}", WateredPieces(manager), Count(manager.PartsInLevel) - 1);
    }

    static int WateredPieces(const AqueductManager& manager) {
        const auto& parts = manager.PartsInLevel;
        // The start piece sends the river toward -z, as its line takes it.
        int flow = 180, watered = 0;
        for (std::size_t k = 1; k < parts.size(); ++k) {
            const AqueductPart& piece = *parts[k];
            if (!piece.HasTwoSides() || !piece.IsConnected(*parts[k - 1]) || piece.InputOrientation(flow) == -1) break;
            flow = piece.OutputOrientation(flow);
            ++watered;
        }
        return watered;
    }
};

void AddInterface(Object& game, RayCastClicker& clicker) {
    UIController& ui = Interface();
    TitleParts title = TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "AQUEDUCT", kAqueductHowToPlay);
    title.Play.OnClick(game, [trip = Ref<Object>(game)] {
        trip->SetActive(true);
        UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    });
    PollAfter(title.Play, clicker);
    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    Image& plate = Plate(gameplay, AtTop(130), {560, 130});
    gameplay.Owner().Add<WaterGauge>().Text = Text(plate, "", {}, 70, kSky.Lighter(0.5f));
    Hint(gameplay, "A  adds a piece     V  moves on     SPACE  turns it", AtBottom(110));
}

}

void BuildAqueduct() {
    AddServices();
    kit::AddSounds(kit::Music::Calm);
    Stage(Mood::Day, {0, 40, -30}, {0, 0, 0});
    AddValley();

    // The camera rides on a holder that the level puts on its pieces.
    Object& holder = NewObject("CameraHolder");
    Camera::Main()->Owner().SetParent(holder).SetLocalPosition({2, 46, -28}).LookAt({2, kChannel - 8, -7});

    Object& game = NewObject("Game");
    game.SetActive(false);
    auto& clicker = game.Add<RayCastClicker>();
    clicker.CastTriggers = Triggers::Ignore;
    auto& manager = game.Add<AqueductManager>();
    manager.CameraHolder = holder;
    auto& river = game.AddChild("River").Add<LineRenderer>();
    river.Colors = Gradient(kWater.Lighter(0.2f));
    river.SetWidth(1.3f);
    manager.River = river;
    manager.HandmadeLevels = {
        AddLevel(game, "Level Bend", {180, 90, 90, 180, 180}),
        AddLevel(game, "Level Zigzag", {180, 270, 180, 90, 180, 180}),
        AddLevel(game, "Level Hook", {90, 90, 180, 180, 270}),
    };
    Object& spare = game.AddChild("Spare");
    manager.AvailableParts = {AddPart(spare, {0, 180}, {0, 0}, true), AddPart(spare, {0, 90}, {0, 0}, true)};
    spare.SetActive(false);

    AddInterface(game, clicker);
    AddDeveloperOverlay();
}

}
