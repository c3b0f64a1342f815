#include "games/rope/scene/arenas.h"

#include <array>
#include <span>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/rope/game_manager.h"
#include "games/rope/scene/characters.h"
#include "games/rope/scene/layout.h"
#include "games/rope/scene/rope_rig.h"
#include "games/rope/scene/rope_shadow.h"
#include "games/rope/tutorial.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/crowd.h"
#include "kit/models/model.h"
#include "kit/models/nature.h"
#include "kit/models/town.h"

namespace recess::rope {
namespace {

using namespace layout;

/// Sets the sky and light of its theme once the theme shows.
class ArenaMood : public Component {
public:
    kit::Mood Mood = kit::Mood::Day;

private:
    void OnFirstFrame() override {
        if (const Ref<Camera> camera = Camera::Main()) kit::SetMood(*camera, Mood);
    }
};

struct ArenaDesign {
    const char* Name;
    std::span<const char* const> Opponents;
    RopeLook Rope;
    Color Mat;
    /// What stands behind the row, each a little different.
    MeshPtr (*Prop)(int);
};

MeshPtr Benches(int) {
    return kit::Shared(kit::Bench, kit::kWood);
}
MeshPtr Orchard(int i) {
    return kit::Shared(kit::RoundTree, i % 2 ? kit::kGreen : kit::kLime, i);
}
MeshPtr Bushes(int i) {
    return kit::Shared(kit::Bush, i % 2 ? kit::kGreen : kit::kMint);
}
MeshPtr Palms(int) {
    return kit::Shared(kit::PalmTree);
}
MeshPtr Rocks(int i) {
    return kit::Shared(kit::Rock, kit::kCoral, i);
}
MeshPtr Cacti(int) {
    return kit::Shared(kit::Cactus);
}
MeshPtr Snowmen(int) {
    return kit::Shared(kit::Snowman);
}
MeshPtr Boulders(int i) {
    return kit::Shared(kit::Rock, kit::kSilver, i + 4);
}
MeshPtr IceRocks(int i) {
    return kit::Shared(kit::Rock, kit::kSky, i);
}
MeshPtr Mushrooms(int i) {
    return kit::Shared(kit::Mushroom, i % 2 ? kit::kPink : kit::kRed);
}
MeshPtr Parasols(int i) {
    return kit::Shared(kit::Parasol, i % 2 ? kit::kPink : kit::kMint);
}
MeshPtr Balloons(int i) {
    return kit::Shared(kit::Balloon, kit::Bright(i));
}

struct ThemeDesign {
    const char* Name;
    kit::Land Land;
    kit::Mood Mood;
    std::array<ArenaDesign, 3> Arenas;
};

constexpr std::array kParkNames{"Mia", "Leo", "Zoe"};
constexpr std::array kOrchardNames{"Ava", "Noah", "Lily", "Max", "Ruby"};
constexpr std::array kPondNames{"Ella", "Finn", "Ivy", "Owen", "Nina", "Theo", "Rosa"};
constexpr std::array kOasisNames{"Omar", "Sana", "Kai", "Lola"};
constexpr std::array kCanyonNames{"Jade", "Rex", "Luna", "Sam", "Tess", "Abe"};
constexpr std::array kDuneNames{"Amir", "Zara", "Eli", "Mae", "Dev", "Isla", "Jon", "Kim"};
constexpr std::array kIglooNames{"Olaf", "Elsa", "Nils"};
constexpr std::array kRinkNames{"Freya", "Bjorn", "Anya", "Sven", "Tilda"};
constexpr std::array kPeakNames{"Inga", "Lars", "Maja", "Erik", "Sigi", "Pip", "Uma", "Vik"};
constexpr std::array kFudgeNames{"Coco", "Taffy", "Gummy", "Pop"};
constexpr std::array kLollyNames{"Candy", "Sprinkle", "Mochi", "Kiki", "Bubbles", "Fizz"};
constexpr std::array kCastleNames{"Sugar", "Toffee", "Jelly", "Honey", "Minty", "Cherry", "Waffle", "Peach"};

const std::array<ThemeDesign, 4> kThemes{{
    {"Meadow",
     kit::Land::Meadow,
     kit::Mood::Day,
     {{{"Park", kParkNames, {kit::kRed, kit::kWood, kit::kYellow}, kit::kCream, Benches},
       {"Orchard", kOrchardNames, {kit::kBlue, kit::kWhite, kit::kCoral}, kit::kLime, Orchard},
       {"Pond", kPondNames, {kit::kPurple, kit::kWood, kit::kMint}, kit::kSky, Bushes}}}},
    {"Dunes",
     kit::Land::Desert,
     kit::Mood::Sunset,
     {{{"Oasis", kOasisNames, {kit::kTeal, kit::kCream, kit::kOrange}, kit::kMint, Palms},
       {"Canyon", kCanyonNames, {kit::kIndigo, kit::kCoral, kit::kGold}, kit::kCream, Rocks},
       {"Dune", kDuneNames, {kit::kRed, kit::kSand, kit::kTeal}, kit::kOrange, Cacti}}}},
    {"Snow",
     kit::Land::Snowfield,
     kit::Mood::Frost,
     {{{"Igloo", kIglooNames, {kit::kRed, kit::kSilver, kit::kSky}, kit::kSky, Snowmen},
       {"Rink", kRinkNames, {kit::kPink, kit::kSnow, kit::kIndigo}, kit::kLilac, IceRocks},
       {"Peak", kPeakNames, {kit::kOrange, kit::kSlate, kit::kYellow}, kit::kMint, Boulders}}}},
    {"Candy",
     kit::Land::Sweets,
     kit::Mood::Candy,
     {{{"Fudge", kFudgeNames, {kit::kMint, kit::kPink, kit::kYellow}, kit::kPink, Mushrooms},
       {"Lolly", kLollyNames, {kit::kPurple, kit::kWhite, kit::kLime}, kit::kYellow, Parasols},
       {"Castle", kCastleNames, {kit::kBlue, kit::kCoral, kit::kGold}, kit::kLilac, Balloons}}}},
}};

constexpr float kClearing = 8;
/// The middle of the longest row.
const Vector3 kSceneryCentre = kArenaCentre - RowDirection() * 3.5f;
constexpr float kMatRadius = 1.6f;
constexpr float kCrowdDistance = 7.5f, kCrowdOverhang = 3, kOnlookersPerUnit = 1.2f;
constexpr int kLeastOnlookers = 6;
constexpr float kBalloonReach = 3.2f;
constexpr float kPropDistance = 5, kPropOverhang = 1.5f, kPropScale = 0.7f;
/// The camera stands in front of the row, turned a little towards the player at its head, and far enough back that
/// the whole row fits across the portrait screen, with the rope's holders at its edges.
constexpr float kHalfWidthOfView = 0.3248f;  // tan(30 degrees) x 9 / 16
constexpr float kFrameMargin = 2.1f, kLeastCameraDistance = 8.5f;
constexpr float kCameraTurn = 10, kCameraPitch = 21;
/// The look point stands above the feet by this share of the distance, which puts the feet well below the middle of
/// the screen, and the names under the count in its middle.
constexpr float kLookRise = 0.25f;

constexpr int kTwoStepRow = 5;
constexpr float kFeedbackAhead = 0.6f, kScoreFeedbackDepth = 1.1f, kPerfectFeedbackDepth = 0.35f;

/// Along the row, from its middle: the player is first, the others follow.
float PlaceInRow(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kSpacing;
}

Vector3 InRow(Vector3 centre, int index, int count) {
    return centre - RowDirection() * PlaceInRow(index, count);
}

kit::Shape Mat(float length, Color colour) {
    return {kit::Puck(kMatRadius, 0.06f, 0.03f, colour.Darker(0.12f), 24).At(0, 0.01f, 0),
            kit::RoundedBox({2.4f, 0.05f, length + 2.6f}, 0.02f, colour).At(0, 0.02f, 0)};
}

/// The player's end of the row comes nearer as the camera turns to it, and the player's name is the widest: the look
/// leans that way.
constexpr float kLookTowardPlayer = 0.35f;

/// The camera looks at the middle of a row `span` long, with the player at its forward end.
Object& AddCamPlace(Object& core, Vector3 middle, float span) {
    const float distance = std::max(kLeastCameraDistance, (span / 2 + kFrameMargin) / kHalfWidthOfView);
    const float turn = Radians(kCameraTurn), pitch = Radians(kCameraPitch);
    const Vector3 towardCamera = -AwayFromCamera() * std::cos(turn) + RowDirection() * std::sin(turn);
    const Vector3 look = middle + RowDirection() * kLookTowardPlayer + kUp * (kLookRise * distance);
    const Vector3 place = look + towardCamera * (distance * std::cos(pitch)) + kUp * (distance * std::sin(pitch));
    return core.AddChild("CamPlace").SetPosition(place).SetRotation(Facing(look - place));
}

void AddFeedbackPlaces(Object& core, Vector3 player) {
    // In front of the player's feet, where the screen is clear of names and of the tutorial's captions. The captions
    // show through the ground and rise a little as they go.
    const Vector3 front = player - AwayFromCamera() * kFeedbackAhead;
    core.AddChild("ScoreFeedback").SetTag("ScoreFeedback").SetPosition(front + kDown * kScoreFeedbackDepth);
    core.AddChild("PerfectFeedback").SetTag("PerfectFeedback").SetPosition(front + kDown * kPerfectFeedbackDepth);
}

/// A crowd watching from behind the row, and balloons tied beyond its ends on every other place.
void AddOnlookers(Object& core, Vector3 middle, float span, int index) {
    const Vector3 behind = middle + AwayFromCamera() * kCrowdDistance;
    const Vector3 along = RowDirection() * (span / 2 + kCrowdOverhang);
    const int count = static_cast<int>(span * kOnlookersPerUnit) + kLeastOnlookers;
    core.AddChild("Onlookers").Add<kit::Crowd>().AddRow(behind - along, behind + along, count, middle);
    if (index % 2 == 1) return;
    for (int side : {-1, 1}) {
        const Vector3 post = middle + RowDirection() * (side * (span / 2 + kBalloonReach));
        for (int i = 0; i < 3; ++i) {
            const Vector3 spread = AwayFromCamera() * (0.35f * static_cast<float>(i - 1)) + kUp * (0.2f * i);
            kit::Model(core, "Balloon", kit::Shared(kit::Balloon, kit::Bright(index * 3 + i + side)), post + spread);
        }
    }
}

/// Four props behind the row, between it and the onlookers.
void AddProps(Object& core, Vector3 middle, float span, MeshPtr (*prop)(int)) {
    constexpr std::array kAlong{-0.7f, -0.25f, 0.25f, 0.7f};
    for (int i = 0; i < Count(kAlong); ++i) {
        const Vector3 place = middle + AwayFromCamera() * (kPropDistance + 0.6f * static_cast<float>(i % 2)) +
                              RowDirection() * (kAlong[i] * (span + 2 * kPropOverhang));
        kit::Model(core, "Prop", prop(i), place)
            .SetRotation(FacingCamera() * FromEuler({0, 25.f * i, 0}))
            .SetLocalScale(kPropScale);
    }
}

void TakeRope(Core& core, const RopeRig& rig) {
    core.PivotRotatorCore = rig.Rope;
    core.nativeScoreZone = rig.ForwardZone;
    core.invertScoreZone = rig.BackwardZone;
}

/// A place to play: a mat under the row, the rope, the player's spot and the opponents.
Core& AddCore(Object& background, const ArenaDesign& design, int index, const Ref<Object>& entrance) {
    Object& object = background.AddChild(design.Name);
    auto& core = object.Add<Core>();
    const int count = Count(design.Opponents) + 1;
    const float span = static_cast<float>(count - 1) * kSpacing;
    // The player always stands at the arena's centre, and the others line up beside.
    const Vector3 player = kArenaCentre;
    const Vector3 middle = kArenaCentre - RowDirection() * (span / 2);

    kit::Backdrop(object, "Mat", kit::Shared(Mat, span, design.Mat), middle).SetRotation(RopeRest());
    TakeRope(core, AddRope(object, middle, span, design.Rope));
    AddOnlookers(object, middle, span, index);
    AddProps(object, middle, span, design.Prop);
    core.PlayerPlaceCore = object.AddChild("PlayerPlace").SetPosition(player).SetRotation(FacingCamera());
    core.CamPlaceCore = AddCamPlace(object, middle, span);
    AddFeedbackPlaces(object, player);
    // Short names side by side fit in two steps; a long row needs three.
    const int steps = count > kTwoStepRow ? 3 : 2;
    for (int i = 1; i < count; ++i) {
        AddOpponent(object, design.Opponents[i - 1], InRow(middle, i, count), index * 3 + i, i % steps, entrance);
    }
    object.SetActive(false);
    return core;
}

ThemeIO AddTheme(const ThemeDesign& design, const Ref<Object>& entrance) {
    Object& background = NewObject(design.Name);
    kit::Landscape(background, design.Land, kClearing, kSceneryCentre);
    background.Add<ArenaMood>().Mood = design.Mood;
    ThemeIO theme{background, {}, {}};
    for (int i = 0; i < Count(design.Arenas); ++i) {
        theme.Cores.emplace_back(AddCore(background, design.Arenas[i], i, entrance));
    }
    AddRopeShadowCurve(background);
    background.SetActive(false);
    return theme;
}

ThemeIO AddTutorialTheme() {
    Object& background = NewObject("Schoolyard");
    kit::Landscape(background, kit::Land::Town, kClearing, kSceneryCentre);
    background.Add<ArenaMood>().Mood = kit::Mood::Day;
    Object& object = background.AddChild("Playground");
    auto& core = object.Add<Core>();
    constexpr float kSpan = 2 * kSpacing;
    kit::Backdrop(object, "Mat", kit::Shared(Mat, kSpan, kit::kYellow), kArenaCentre).SetRotation(RopeRest());
    const RopeRig rig = AddRope(object, kArenaCentre, kSpan, {kit::kRed, kit::kWhite, kit::kSky}, kGentleStart);
    rig.Rope._incrementalSpeed = false;
    TakeRope(core, rig);
    core.PlayerPlaceCore = object.AddChild("PlayerPlace").SetPosition(kArenaCentre).SetRotation(FacingCamera());
    core.CamPlaceCore = AddCamPlace(object, kArenaCentre, kSpan);
    AddFeedbackPlaces(object, kArenaCentre);
    // The pad that the player lands on tells the tutorial which move was made.
    Object& pad = object.AddChild("LandingPad").SetTag("Ground").SetLayer(Layer::Named("Ground"));
    pad.SetPosition(kArenaCentre + kDown * 0.03f);
    pad.Add<BoxCollider>(Vector3(1.2f, 0.1f, 1.2f));
    pad.Add<TutorialDetection>();
    AddRopeShadowCurve(background);
    background.SetActive(false);
    return {background, {core}, {}};
}

}

void AddArenaThemes(ThemeManager_Rinza& themes) {
    AddRopeShadow();
    const Ref<Object> entrance = kit::Spawnable(kit::Puff(NewTemplate("EntrancePuff"))).Owner();
    for (const ThemeDesign& design : kThemes) themes._themesIO.push_back(AddTheme(design, entrance));
    themes.TutorialTheme = AddTutorialTheme();
}

void AddPlainStage(ThemeManager_Rinza& themes, GameManager_Rinza& manager) {
    Object& stage = NewObject("Yard");
    kit::Landscape(stage, kit::Land::Meadow, kClearing);
    constexpr float kSpan = 2 * kSpacing;
    kit::Backdrop(stage, std::string(ThemeManager_Rinza::kGroundName), kit::Shared(Mat, kSpan, kit::kWhite),
                  kPlainCentre)
        .SetRotation(RopeRest())
        .Get<MeshRenderer>()
        .SetTint(kit::kCream);
    // Without an arena nothing swaps the score zones, so the forward one counts the passes both ways.
    // The first plain level and the endless mode start by themselves, as the tutorial does.
    auto& rope = AddRope(stage, kPlainCentre, kSpan, {kit::kRed, kit::kWood, kit::kYellow}, kGentleStart).Rope;
    manager._pivotRotator = rope;
    manager._killColliders = rope.Owner().FindAllInChildren<KillCollider>(Search::IncludeInactive);
    AddFeedbackPlaces(stage, kPlainCentre);

    constexpr std::array kGrounds{kit::kCream, kit::kMint, kit::kLilac, kit::kSand};
    constexpr std::array kSkies{kit::kSky, kit::kLilac, kit::kCoral, kit::kBlue};
    for (int i = 0; i < Count(kGrounds); ++i) themes._themes.push_back({kSkies[i], kGrounds[i], {}});
}

}
