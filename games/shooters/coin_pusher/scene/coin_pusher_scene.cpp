/*
 * Builds the whole coin pusher scene in code: physics settings, templates, two complete machines,
 * the level themes and the interface. BuildCoinPusherScene reads the stored level first, since
 * that decides whether the level is won with diamonds and what the starting prizes are worth.
 * Templates come next because the machines lay copies of them on their trays, and the machines
 * come before the interface, which adds a touch zone to each machine's record. The player and the
 * producer are then pointed at the first machine, while the second is fully built but hidden.
 * Several parts are found again by child name, so the names "Tray" and "Model" must match between
 * the builders and the final wiring.
 */
#include "games/shooters/coin_pusher/scene/coin_pusher_scene.h"

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "engine/ui/graphic.h"
#include "framework/debug/debug_tools.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/motion/color_tint_fade.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/ui_controller.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/coin_pusher/coin_hud.h"
#include "games/shooters/coin_pusher/coin_machine.h"
#include "games/shooters/coin_pusher/coin_player.h"
#include "games/shooters/coin_pusher/machine_upgrades.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"
#include "kit/models/primitives.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::coin_pusher {
namespace {

using namespace kit;

constexpr float kGravity = 25;
/// The tray's top lies at y 0, from its front edge at z 16 back to z 50, 22 wide.
constexpr float kTrayHalfWidth = 11;
// The camera stands at z -8 and looks towards z 28, so the front is the low end of z and coins
// travel towards smaller values.
constexpr float kTrayFront = 16;
constexpr float kTrayBack = 50;
constexpr float kDropHeight = 9;
// Shared by the drop zone, the coin container and the tap plane, so a tap on the plane lands at
// the depth where coins fall. It is 3.5 in front of the hood, which leaves the falling coins clear
// of it.
constexpr float kDropZ = 26;
constexpr float kPusherRootZ = 37;
/// The hood over the pusher's back scrapes off whatever rides on top of it.
constexpr float kHoodFront = 29.5f;
// Sets both the count the player must reach and the number of icons in the goal row, so the two
// agree.
constexpr int kDiamondGoal = 3;
/// Every third level is won by pushing diamonds off the tray.
constexpr int kDiamondLevelEvery = 3;

// A missing key gives level 1, and the clamp turns a stored zero or negative into 1 as well.
// Without it a stored 0 would count as a diamond level, because 0 % 3 is 0.
int StoredLevel() {
    return std::max(1, Prefs::GetInt(LevelManager::Key_CurrentLevel, 1));
}

// True on 3, 6, 9 and so on. Levels 1 and 2 are ordinary ones.
bool IsDiamondLevel(int level) {
    return level % kDiamondLevelEvery == 0;
}

// The plane's layer and the collision rule in AddTapPlane both go through this one name, so they
// cannot drift apart.
Layer TapLayer() {
    return Layer::Named("TapPlane");
}

struct MachineLook {
    Color Body;
    Color Trim;
    Color Lamp;
};
// Indexed directly by machine id with no range check, so the machine loop in BuildCoinPusherScene
// may not run past the number of entries here.
const MachineLook kLooks[] = {{kPurple, kPink, kYellow}, {kTeal, kMint, kGold}};

/// The shared parts of both machines' looks, which the themes colour.
struct Paints {
    // AddLevels receives the first machine's renderers only. The second machine follows the theme
    // just as far as the tint is written into these shared materials.
    MaterialPtr Pusher = MakeMaterial(Material{.Tint = kGold, .Gloss = 0.6f});
    MaterialPtr Conveyor = MakeMaterial(Material{.Tint = kSky, .Gloss = 0.3f});
};

// The order counts: the coin template wears the first entry, and the same list goes to both the
// player and the producer, so they colour coins from identical tiers.
std::vector<MaterialPtr> TierMaterials() {
    std::vector<MaterialPtr> materials;
    for (const Color tint : {kGold, kOrange, kSilver, kLime, kSky, kPink})
        materials.push_back(MakeMaterial(Material{.Tint = tint, .Gloss = 0.8f}));
    return materials;
}

Object& PayOutSparkle() {
    Object& sparkle = NewTemplate("PayOut");
    Spawnable(Sparkle(sparkle, kYellow));
    sparkle.SetLocalScale(3);
    return sparkle;
}

// Needs a list with at least one material. The box is as wide and as thick as the outer disc, 1 by
// 0.2, so the coin rests on the tray where it is drawn.
Object& CoinTemplate(const std::vector<MaterialPtr>& materials, const Ref<Object>& sparkle) {
    Object& coin = NewTemplate("Coin").SetTag("Gold");
    coin.Add<Body>().Mass = 1;
    // Slippery enough that a heap slumps forward instead of growing.
    coin.Add<BoxCollider>(Vector3(1, 0.2f, 1)).Material.Friction = 0.3f;
    coin.Add<CoinBehavior>().dieParticles = sparkle;
    // Both discs are white or a darker white, which leaves the hue to the tier material. The inner
    // one is 0.23 thick against 0.2, so it shows at the surface instead of being buried in the
    // outer disc.
    const Shape look{Puck(0.5f, 0.2f, 0.06f, kWhite, 14), Puck(0.34f, 0.23f, 0.03f, kWhite.Darker(0.18f), 12)};
    Model(coin, "Model", ToMesh(look)).Get<MeshRenderer>().SetMaterial(materials[0]);
    return coin;
}

// Carries the same "Gold" tag and behaviour as coins and prizes, so the tag alone cannot tell the
// three apart.
Object& DiamondTemplate(const Ref<Object>& sparkle) {
    Object& diamond = NewTemplate("Diamond").SetTag("Gold");
    diamond.Add<Body>().Mass = 1;
    diamond.Add<BoxCollider>(Vector3(2.6f, 2, 2.6f), Vector3(0, 0.15f, 0));
    diamond.Add<CoinBehavior>().dieParticles = sparkle;
    Model(diamond, "Model", Shared(Gem, 1.4f, kDiamond, 8));
    Glitter(diamond.AddChild("Glint"), kSnow).Play();
    return diamond;
}

// `size` scales the mesh only, while `box` is already in final units, so change the two together
// or the prize will collide where it is not drawn. `look` is a plain function pointer, which
// accepts lambdas only if they capture nothing.
Object& PrizeTemplate(std::string name, Shape (*look)(), float size, Vector3 box, const Ref<Object>& sparkle) {
    Object& prize = NewTemplate(std::move(name)).SetTag("Gold");
    prize.Add<Body>().Mass = 2;
    prize.Add<BoxCollider>(box);
    prize.Add<CoinBehavior>().dieParticles = sparkle;
    Model(prize, "Model", ToMesh(look().Scaled(size)));
    Glitter(prize.AddChild("Glint").SetLocalScale(1.5f), kYellow).Play();
    return prize;
}

std::vector<Ref<Object>> PrizeTemplates(const Ref<Object>& sparkle) {
    return {PrizeTemplate(
                "Star", [] { return StarPickup().Turned(90, 0, 0); }, 2.6f, {2.6f, 0.8f, 2.6f}, sparkle),
            PrizeTemplate(
                "Key", [] { return KeyPickup().Turned(90, 0, 0); }, 3.f, {1.4f, 0.6f, 3.f}, sparkle),
            PrizeTemplate("Trophy", Trophy, 2.6f, {1.8f, 2.6f, 1.8f}, sparkle)};
}

// A trigger reports what enters it without blocking it. The tag is what marks the zone as a gutter
// or as the winning side.
Object& Trigger(Object& parent, std::string name, std::string tag, Vector3 centre, Vector3 size) {
    Object& zone = parent.AddChild(std::move(name)).SetPosition(centre).SetTag(std::move(tag));
    zone.Add<BoxCollider>(size).SetTrigger();
    return zone;
}

// Draws a rounded box and gives it a collider of the same size. Pieces made with Model alone are
// decoration and get no collider here.
Object& Wall(Object& parent, std::string name, Vector3 centre, Vector3 size, Color color) {
    Object& wall = Model(parent, std::move(name), Shared(RoundedBox, size, 0.3f, color), centre);
    wall.Add<BoxCollider>(size);
    return wall;
}

// One material serves all 29 bulbs: nine on each side, from z 18 to z 54, and eleven across the
// hood, from x -10 to 10.
void AddLamps(Object& body, const MachineLook& look) {
    const auto lamp = MakeMaterial(Material{.Tint = look.Lamp, .Emission = look.Lamp.Darker(0.3f), .Gloss = 0.9f});
    const auto bulb = [&](Vector3 at) {
        Model(body, "Lamp", Shared(Sphere, 0.45f, kWhite, 8), at).Get<MeshRenderer>().SetMaterial(lamp);
    };
    for (int i = 0; i < 9; ++i) {
        const float z = kTrayFront + 2 + 4.5f * static_cast<float>(i);
        for (const float side : {-1.f, 1.f}) bulb({side * 13.f, 3.4f, z});
    }
    for (int i = 0; i < 11; ++i) bulb({-10 + 2.f * static_cast<float>(i), 11.1f, kHoodFront + 0.4f});
}

/// The cabinet: the tray on its stand, the side rails, the back with its shelf of prizes, and the pusher.
Object& AddCabinet(Object& machine, const MachineLook& look, const Paints& paints) {
    // The cabinet and its pusher hang under this object, which becomes the record's
    // levelContainer. The coins sit beside it, not inside, so showing or hiding a machine means
    // switching both.
    Object& body = machine.AddChild("Body");
    const float trayDepth = kTrayBack - kTrayFront;
    // Centred at y -1 and 2 thick, so its top is exactly y 0. In depth it is centred at 33 and 34
    // long, which gives 16 to 50.
    Object& tray =
        Wall(body, "Tray", {0, -1, (kTrayFront + kTrayBack) / 2}, {2 * kTrayHalfWidth, 2, trayDepth}, kWhite);
    tray.Get<MeshRenderer>().SetMaterial(paints.Conveyor);
    // The rule asks for the lower of the two frictions in contact: 0.25 here against a coin's 0.3
    // gives 0.25, so the tray decides how easily coins slide.
    tray.Get<BoxCollider>().Material = {.Friction = 0.25f, .FrictionRule = Combine::Smaller};
    // The lip rises to y 0.1, slightly above the tray, but has no collider, so it does not hold
    // coins back at the edge.
    Model(body, "Lip", Shared(RoundedBox, Vector3(2 * kTrayHalfWidth + 1, 0.6f, 1), 0.25f, kGold),
          {0, -0.2f, kTrayFront - 0.3f});
    Model(body, "Stand", Shared(RoundedBox, Vector3(30, 24, 46), 1.2f, look.Body), {0, -15, 30});
    Model(body, "Chute", Shared(RoundedBox, Vector3(24, 1, 9), 0.4f, look.Trim), {0, -8.5f, 7});
    // The rails are centred at 11.6 and 1.2 wide, so their inner faces stand at 11, flush with the
    // tray's edges, and leave no gap for coins to slip through.
    for (const float side : {-1.f, 1.f}) {
        Wall(body, "Rail", {side * (kTrayHalfWidth + 0.6f), 2.2f, (kTrayFront + kTrayBack) / 2},
             {1.2f, 4.4f, trayDepth}, look.Trim);
        Model(body, "Pillar", Shared(RoundedBox, Vector3(3, 30, 3), 0.8f, look.Body), {side * 14.5f, 8, 48});
    }
    AddLamps(body, look);
    Wall(body, "Back", {0, 6, kTrayBack + 0.6f}, {2 * kTrayHalfWidth + 2, 12, 1.2f}, look.Body);
    // Spans y 3.8 to 10.4. The pusher's block tops out at 3.5, so 0.3 stays free for it to slide
    // beneath, and anything standing higher on the block is stopped by the hood's front. Moving
    // either height changes that gap.
    Wall(body, "Hood", {0, 7.1f, (kHoodFront + kTrayBack) / 2}, {2 * kTrayHalfWidth + 2, 6.6f, kTrayBack - kHoodFront},
         look.Body);
    Model(body, "HoodTrim", Shared(RoundedBox, Vector3(2 * kTrayHalfWidth + 2.4f, 0.8f, 0.8f), 0.3f, look.Trim),
          {0, 3.9f, kHoodFront});
    Model(body, "HoodStripe", Shared(RoundedBox, Vector3(2 * kTrayHalfWidth + 2.4f, 0.6f, 1.2f), 0.3f, look.Trim),
          {0, 10.5f, kHoodFront + 0.4f});
    Model(body, "Emblem", ToMesh(Puck(5, 0.6f, 0.25f, kGold, 24).At(0, 0, 0)), {0, 10.6f, 39});
    Model(body, "EmblemStar", ToMesh(Star(3, 0.8f, kYellow).Turned(90, 0, 0)), {0, 11.2f, 39});
    Model(body, "Marquee", Shared(RoundedBox, Vector3(32, 7, 2.4f), 1.f, look.Trim), {0, 24, 48});
    Model(body, "Shelf", Shared(RoundedBox, Vector3(26, 0.8f, 5), 0.3f, kWood), {0, 12.4f, 49});
    Model(body, "ShelfStar", ToMesh(StarPickup().Scaled(3.2f)), {-8, 15, 49});
    Model(body, "ShelfTrophy", ToMesh(Trophy().Scaled(4.f)), {0, 12.8f, 49});
    Model(body, "ShelfKey", ToMesh(KeyPickup().Scaled(3.6f)), {8, 15, 49});
    Glitter(body.AddChild("ShelfGlitter").SetPosition({0, 15, 48}).SetLocalScale(5), kYellow).Play();
    // Each gutter covers x 11.5 to 18.5 on its side, below the tray, for whatever gets over a
    // rail.
    for (const float side : {-1.f, 1.f}) {
        Trigger(body, "Gutter", "KillZone", {side * (kTrayHalfWidth + 4), -6, 28}, {7, 6, 48});
    }
    // Runs from z 6 to 16 and from y -9 to -3, directly below the front edge, so coins pushed over
    // the lip fall through it.
    Trigger(body, "Catcher", "Finish", {0, -6, kTrayFront - 5}, {2 * kTrayHalfWidth + 2, 6, 10});
    return body;
}

// Returns the root, not the block; the root is what the machine record and the player hold as the
// pusher.
Object& AddPusher(Object& body, const Paints& paints) {
    Object& pusher = body.AddChild("Pusher").SetPosition({0, 0, kPusherRootZ});
    // The position is in scene terms, hence the root's depth minus 5. The block is 12 deep around
    // z 32, so its face rests at z 26 and its back stays under the hood.
    Object& block = pusher.AddChild("Block").SetPosition({0, 1.8f, kPusherRootZ - 5});
    // Kinematic, so the weight of the coins cannot push it back, and without gravity because it is
    // not meant to fall.
    block.Add<Body>().SetKinematic(true).UseGravity = false;
    // The 0.4 taken off the width leaves 0.2 between the block and each rail, so it does not rub
    // against them.
    const Vector3 size{2 * kTrayHalfWidth - 0.4f, 3.4f, 12};
    // Low friction lets coins on top slip when the hood holds them, instead of being carried back
    // with the block.
    block.Add<BoxCollider>(size).Material = {.Friction = 0.1f, .FrictionRule = Combine::Smaller};
    // BuildCoinPusherScene looks this child up by the name "Model", starting from the pusher's
    // root, to hand its renderer to the level manager.
    Object& model = Model(block, "Model", Shared(RoundedBox, size, 0.5f, kWhite));
    model.Get<MeshRenderer>().SetMaterial(paints.Pusher);
    Model(block, "Stripe", Shared(RoundedBox, Vector3(size.x + 0.1f, 0.7f, 0.4f), 0.2f, kInk), {0, 0.6f, -6});
    return pusher;
}

/// A tray full of coins from the start, with a prize or two among them.
void LayCoins(Object& container, Object& coin, const std::vector<Ref<Object>>& prizes, float startCoinScale) {
    int index = 0;
    // Gives two rows, at z 17.9 and 21.1, since the next would be 24.3. Each has seven coins from
    // x -9 to 9, so 14 in all; the bound of 9.1 keeps rounding from dropping the last one.
    for (float z = kTrayFront + 1.9f; z < 22; z += 3.2f) {
        for (float x = -9; x <= 9.1f; x += 3) {
            // With seven coins to a row, the second row starts on an odd index and leans the other
            // way: the coin at x -9 moves to -8.6 in the first row and to -9.4 in the second.
            const float jitter = (index % 2 == 0 ? 0.4f : -0.4f);
            Object& laid = Copy(coin, {x + jitter, 0.4f, z}, kNoRotation, container);
            // Sized as a coin worth 1, through the same tier functions and the player's own
            // starting scale.
            laid.SetLocalScale(TierScale(startCoinScale, TierOf(1)));
            ++index;
        }
    }
    // Worth what the machine's cheapest prize is worth on this level.
    const int worth = SaturatingAdd(1, SaturatingMultiply(5, StoredLevel()));
    // The left prize is entry 0, the star, and the right one entry 1, the key, so the list must
    // hold at least two.
    for (const float x : {-5.f, 5.f}) {
        Object& prize = *prizes[x < 0 ? 0 : 1];
        auto& laid = Copy(prize, {x, 1.2f, kTrayFront + 5}, prize.LocalRotation(), container).Get<CoinBehavior>();
        laid.isPrize = true;
        // Set on the copy, so the template keeps its own value. On level 4 this is 1 + 5 * 4 = 21;
        // the saturating helpers hold a huge level at the integer limit instead of overflowing.
        laid.value = worth;
    }
}

// The player must already have its coin template, as LayCoins copies it. The record comes back
// without a controlZone, which AddGameplay fills in once the panel exists.
LevelMachine AddMachine(int id, const Paints& paints, PlayerIdleController& player,
                        const std::vector<Ref<Object>>& prizes) {
    Object& machine = NewObject("Machine" + std::to_string(id));
    LevelMachine record;
    record.idMachine = id;
    Object& body = AddCabinet(machine, kLooks[id], paints);
    record.levelContainer = body;
    record.pusher = AddPusher(body, paints);
    record.coinContainer = machine.AddChild("Coins").SetPosition({0, 0, kDropZ});
    LayCoins(*record.coinContainer, *player.coinTemplate, prizes, player.startCoinScale);
    // The area is an empty object whose size is carried by its scale alone, here 14 across and 3
    // deep.
    record.spawnerPlayerArea =
        machine.AddChild("DropZone").SetPosition({0, kDropHeight, kDropZ}).SetLocalScale({14, 1, 3});
    record.spawnerBonusArea = machine.AddChild("BonusArea").SetPosition({0, 12, 22}).SetLocalScale({16, 1, 6});
    record.spawnerAutoCoinArea = machine.AddChild("AutoCoinLane").SetPosition({0, 10, kDropZ + 1});
    return record;
}

/// The machine's glass, upright through the drop zone: a tap chooses where across the tray a coin falls.
void AddTapPlane() {
    Object& plane = NewObject("TapPlane").SetPosition({0, kDropHeight, kDropZ}).SetLayer(TapLayer());
    plane.Add<BoxCollider>(Vector3(120, 200, 0.2f)).SetTrigger();
    // Coins fall right through the plane's depth. With the layers cut off from each other, they
    // pass without touching the trigger.
    Physics::SetLayersCollide(TapLayer(), kAllLayers, false);
}

void AddFeedback() {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    Object& text = NewTemplate("Points");
    auto& label = text.Add<Text3D>("", 0.4f, kYellow);
    // Turned to the camera and drawn over everything, so points are not hidden behind coins or the
    // cabinet.
    label.FacesCamera = label.AlwaysOnTop = true;
    // They rise past the counters and the title at the top of the screen.
    text.Add<ClearOfTheInterface>();
    feedback.RichFeedback = label;
    NewObject("Values").Add<ValueConvertor>();
}

void AddThemes(LevelManager_Kastu& levels) {
    const std::array<std::array<Color, 2>, 4> looks{std::array{kGold, kSky}, std::array{kCoral, kMint},
                                                    std::array{kLime, kLilac}, std::array{kOrange, kTeal}};
    // The field names do not say so, but towerSeparatorColor carries the pusher's colour and
    // cylindreColor the conveyor's. The first pair equals the tints that Paints starts with.
    for (const auto& [pusher, conveyor] : looks) {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme_Felmi>();
        theme.towerSeparatorColor = pusher;
        theme.cylindreColor = conveyor;
        levels.AvailableMopekThemes.emplace_back(theme);
    }
}

LevelManager_Kastu& AddLevels(Object& pusherModel, Object& tray) {
    Object& owner = NewObject("Levels");
    // Kept off until the camera, renderers and themes are in place, so the level manager does not
    // start with empty fields.
    owner.SetActive(false);
    auto& levels = owner.Add<LevelManager_Kastu>();
    levels.mainCamera = Camera::Main();
    levels.pusherRenderer = pusherModel.Find<MeshRenderer>();
    levels.conveyorRenderer = tray.Find<MeshRenderer>();
    AddThemes(levels);
    owner.SetActive(true);
    return levels;
}

struct UpgradeCardParts {
    Ref<Label> Level;
    Ref<Label> Price;
};

// One builder for all four cards: `buy` is the upgrade method that a press calls, and the returned
// labels let the caller store them in that upgrade's own fields. `right` is the offset from the
// centre; the cards are 260 apart and 250 wide, which leaves 10 between them.
UpgradeCardParts UpgradeCard(Object& row, std::string name, std::string caption, Icon icon, Color color, float right,
                             UpgradeManager_Kastu& upgrades, void (UpgradeManager_Kastu::*buy)()) {
    Button& card = PillButton(row, std::move(name), "", AtBottom(150, right), color, {250, 250});
    card.OnClick(upgrades, buy);
    Text(card, std::move(caption), AtTop(38), 36);
    Picture(card, icon, AtCenter(28), 60);
    UpgradeCardParts parts;
    parts.Level = Text(card, "", AtCenter(-26), 34);
    parts.Price = InkText(Plate(card, AtBottom(44), {210, 64}, kWhite), "", {}, 40);
    return parts;
}

void AddUpgrades(UIPanel& panel, UpgradeManager_Kastu& upgrades) {
    Object& row = Group(panel, "Upgrades");
    const auto value = UpgradeCard(row, "upgrade-value", "VALUE", Icon::Coin, kOrange, -390, upgrades,
                                   &UpgradeManager_Kastu::UpgradeCoinValue);
    upgrades.levelUpgradeCoinValueText = value.Level;
    upgrades.priceUpgradeCoinValueText = value.Price;
    const auto lane = UpgradeCard(row, "upgrade-lane", "DROPS", Icon::Stopwatch, kTeal, -130, upgrades,
                                  &UpgradeManager_Kastu::UpgradeCooldownAutoCoin);
    upgrades.levelUpgradeCooldownAutoCoinText = lane.Level;
    upgrades.priceUpgradeCooldownAutoCoinText = lane.Price;
    const auto big = UpgradeCard(row, "upgrade-bigcoin", "BIG COIN", Icon::Target, kBlue, 130, upgrades,
                                 &UpgradeManager_Kastu::UpgradeCooldownBigCoin);
    upgrades.levelUpgradeCooldownBigCoinText = big.Level;
    upgrades.priceUpgradeCooldownBigCoinText = big.Price;
    const auto bonus = UpgradeCard(row, "upgrade-bonus", "BONUS", Icon::Gift, kPink, 390, upgrades,
                                   &UpgradeManager_Kastu::UpgradeCooldownBonus);
    upgrades.levelUpgradeCooldownBonusText = bonus.Level;
    upgrades.priceUpgradeCooldownBonusText = bonus.Price;

    Button& machine = PillButton(panel, "machine", "", AtBottom(380), kGreen, {700, 140});
    Text(machine, "NEXT MACHINE", AtCenter(22, -60), 48);
    upgrades.priceUpgradeMachineText = Text(machine, "", AtCenter(-30, -60), 44, kYellow);
    upgrades.levelUpgradeMachineText = Text(Plate(machine, AtRight(90), {150, 90}, kInk.WithAlpha(0.3f)), "", {}, 38);
    // Starts locked, so a press does nothing until other code makes the button interactable.
    machine.Interactable = false;
    machine.OnClick(upgrades, &UpgradeManager_Kastu::UpgradeMachine);
    auto& glow = machine.Owner().Add<ColorTintFade>();
    // The fade waits to be started. Its first colour is the button's own green, so it begins
    // without a jump.
    glow.playOnStart = false;
    glow.ImageColor = machine.Owner().Find<Image>();
    glow.FadeDuration = 0.4f;
    glow.FadeColors = Gradient({{0, kGreen}, {0.5f, kLime}, {1, kYellow}});
    upgrades.UpgradeMachineButton = machine;
}

void AddGoalIcons(UIPanel& panel, PlayerIdleController& player) {
    Object& row = Group(panel, "DiamondGoal", AtTop(340), {600, 120});
    for (int i = 0; i < kDiamondGoal; ++i) {
        // Places the icons at -150, 0 and 150. Subtracting 1 centres the row only for a goal of
        // three, so another kDiamondGoal needs another offset.
        Object& icon = Group(row, "Goal", AtCenter(0, (static_cast<float>(i) - 1) * 150), {120, 120});
        Image& mark = Picture(icon, Icon::Diamond, {}, 110);
        mark.Tint = kInk.WithAlpha(0.45f);
        mark.Owner().Add<Outline>().Tint = kSnow;
        // The outline is present but off, and the icon itself is a faint dark shape, so an
        // unearned goal looks empty.
        mark.Owner().Get<Outline>().SetEnabled(false);
    }
    player.diamondNeededContainer = row;
    // Reads the player's flag, so AddPlayer must have set it before the interface is built.
    row.SetActive(player.finishLevelWithDiamond);
}

void AddMachineGauges(UIPanel& panel, CoinManager& machine) {
    Object& gauge = Group(panel, "BigCoinGauge", AtTop(170), {300, 80});
    machine.gaugeBigCoin = ProgressBar(gauge, AtCenter(0, 30), {220, 40}, kGold);
    machine.bigCoinLogo = Picture(gauge, Icon::Coin, AtLeft(0), 70).Owner();
    Object& warning = Group(panel, "BigCoinWarning");
    machine.bigCoinWarning = warning.Add<CanvasGroup>();
    // Hidden by transparency while its object stays active. Since it still lies over the panel, it
    // must also let touches through, or it would swallow taps meant for the tray.
    machine.bigCoinWarning->Alpha = 0;
    machine.bigCoinWarning->BlocksTouches = false;
    Text(warning, "BIG COIN!", AtCenter(300), 120, kGold);
    Object& shake = Group(panel, "Shake", AtRight(130, 200), {200, 200});
    machine.shakeButton = IconButton(shake, "shake", Glyph::Gear, {}, kOrange, 160);
    machine.shakeButton->OnClick(machine, &CoinManager::ShakeMachine);
    machine.gaugeShake = ProgressBar(shake, AtBottom(-20), {160, 24}, kOrange);
}

void AddGameplay(UIController& ui, PlayerIdleController& player, UpgradeManager_Kastu& upgrades, CoinManager& machine,
                 HudManager_Kastu& hud, std::vector<LevelMachine>& machines) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    // Taken by reference, so each controlZone lands in the table that LevelMachineManager holds
    // and not in a copy.
    for (LevelMachine& record : machines) {
        Object& zone = TouchSurface(panel, "TouchZone" + std::to_string(record.idMachine));
        zone.Add<ControlManagerIdle>();
        record.controlZone = zone;
    }
    // Only the first machine is in play at the start, so the second one's zone must not take its
    // touches. This relies on the table holding at least two machines.
    machines[1].controlZone->SetActive(false);
    hud.LevelTitle = Text(panel, "LEVEL 1", AtTop(90), 60);
    AddGoalIcons(panel, player);
    AddMachineGauges(panel, machine);
    AddUpgrades(panel, upgrades);
}

void AddCounters(UIController& ui, PlayerIdleController& player) {
    // Attached to the safe area and not to a panel, so the counters do not vanish when the panels
    // change.
    Object& top = Group(SafeArea(ui), "Counters");
    player.coinsRemainText = Counter(top, Icon::Coin, "0", AtTopLeft(190, 230), 300);
    player.diamondsRemainText = Counter(top, Icon::Diamond, "0", AtTopRight(170, 230), 240);
}

void AddTitle(UIController& ui, GameManager_Kastu& manager, HudManager_Kastu& hud) {
    UIPanel& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    const TitleParts title = TitleScreen(panel, "COIN\nPUSHER", kCoinPusherHowToPlay);
    title.Play.OnClick(manager, &GameManager_Kastu::StartSession);
    // Below the balance and the diamonds.
    Place(title.Logo, AtTop(530));
    hud.fingerTuto = Picture(panel, Icon::Hand, AtCenter(-250, -200), 150).Owner();
}

void AddSessionEnd(UIController& ui, GameManager_Kastu& manager, HudManager_Kastu& hud) {
    const ResultParts won = SuccessScreen(Panel(ui, UIPanelName::IO_SESSION_END));
    won.Proceed.OnClick(manager, &GameManager_Kastu::Retry);
    hud.levelSuccessTitle = won.Heading;
    won.Detail.Text = "A bigger machine awaits!";
    // The HUD holds this same line as its final score label, so the text set above lasts only
    // until something is written there.
    hud.levelSuccessFinalScore = won.Detail;
}

PlayerIdleController& AddPlayer(const std::vector<MaterialPtr>& materials, bool diamondLevel) {
    auto& player = NewObject("Player").Add<PlayerIdleController>();
    player.allMaterialsTemplate = materials;
    player.coinTemplate = CoinTemplate(materials, PayOutSparkle());
    player.spawnCoinParticles = Spawnable(Puff(NewTemplate("DropPuff"), kCream)).Owner().SetLocalScale(2);
    Object& finish = NewTemplate("Finale");
    Spawnable(Explosion(finish));
    // The finale is a template, so the confetti has to start by itself when a copy is switched on.
    Confetti(finish.AddChild("Confetti")).PlayWhenEnabled = true;
    finish.SetLocalScale(5);
    player.finishParticles = finish;
    player.finishLevelWithDiamond = diamondLevel;
    player.nbDiamondToReach = kDiamondGoal;
    return player;
}

}

void BuildCoinPusherScene() {
    Physics::SetGravity(kDown * kGravity);
    const int level = StoredLevel();
    // Worked out once and passed to the player, the upgrades and the producer, which must agree on
    // how this level is won.
    const bool diamondLevel = IsDiamondLevel(level);
    AddSounds(Music::Playful);
    auto& manager = NewObject("GameManager").Add<GameManager_Kastu>();
    Camera& camera = Stage(Mood::Candy, {0, 50, -8}, {0, 0, 28}, 50);
    // Sets both distances to 220, so scenery is cut off only where the fog has already reached its
    // end.
    Environment::Current().FogEnd = camera.FarPlane = 220;
    AddFeedback();
    auto& hud = NewObject("Hud").Add<HudManager_Kastu>();

    // The start steps run in this order: the player, the machine table, the upgrades, and the machine's producer
    // last, so that its opening drops land in the machine in use.
    const std::vector<MaterialPtr> materials = TierMaterials();
    PlayerIdleController& player = AddPlayer(materials, diamondLevel);
    auto& table = NewObject("Machines").Add<LevelMachineManager>();
    auto& upgrades = NewObject("Upgrades").Add<UpgradeManager_Kastu>();
    upgrades.diamondFinishLevel = diamondLevel;
    // The machine's badge shows the level after the first.
    upgrades.levelMachine = level;
    auto& producer = NewObject("CoinMachine").Add<CoinManager>();
    producer.coinTemplate = player.coinTemplate;
    producer.allMaterialsTemplate = materials;
    // Takes the coin's own sparkle again, so coins, diamonds and prizes share one pay-out
    // template.
    const Ref<Object> sparkle = player.coinTemplate->Get<CoinBehavior>().dieParticles;
    producer.diamantTemplate = DiamondTemplate(sparkle);
    producer.allPrizeTemplate = PrizeTemplates(sparkle);
    producer.spawnDiamondAtStart = diamondLevel;
    // Equal to the upgrade manager's default cooldownBonus, so both start from the same wait.
    producer.cooldownBonusCoin = 30;
    // After the first, a machine costs twice a level's starting balance: a minute or two of drops.
    upgrades.priceUpgradeMachine = 40;

    // Made once, outside the loop, so that both machines get the same two materials.
    const Paints paints;
    for (int id = 0; id < 2; ++id)
        table.allLevelMachines.push_back(AddMachine(id, paints, player, producer.allPrizeTemplate));
    // A reference into the vector, taken only after the loop because another push_back could move
    // the records and leave it dangling.
    const LevelMachine& first = table.allLevelMachines[0];
    player.pusher = first.pusher;
    player.spawnerArea = first.spawnerPlayerArea;
    player.coinContainer = first.coinContainer;
    producer.spawnerBonusArea = first.spawnerBonusArea;
    producer.spawnerAutoCoinArea = first.spawnerAutoCoinArea;
    producer.coinContainer = first.coinContainer;
    producer.levelContainer = first.levelContainer;
    AddTapPlane();
    AddLevels(*first.pusher->FindChild("Model"), *first.levelContainer->FindChild("Tray"));

    UIController& ui = Interface();
    AddTitle(ui, manager, hud);
    AddGameplay(ui, player, upgrades, producer, hud, table.allLevelMachines);
    AddSessionEnd(ui, manager, hud);
    AddCounters(ui, player);
    const LevelMachine& second = table.allLevelMachines[1];
    // The second machine's root stays active with only its coins and cabinet off, so switching
    // these two on is enough to show it.
    for (const Ref<Object>& part : {second.coinContainer, second.levelContainer}) part->SetActive(false);
    AddDeveloperOverlay();
}

}
