/*
 * Builds the whole tube game in code: the ship with its canon, the camera, the managers, the
 * templates for rings, pickups and the end section, and the interface. BuildTubeScene is the way
 * in and calls the helpers in an order that lets later objects take references to earlier ones;
 * the HUD and the ship come early because the camera, the managers and the panels are tied to
 * them. The helpers mostly create objects and fill in the public fields that the game's components
 * read later. kShipRadius places the ship, the ring parts and the end blocks at matching
 * distances, and PartsLayer joins bullets to what they strike.
 */
#include "games/shooters/tube/scene/tube_scene.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/text/text_3d.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/motion/follow_game_object.h"
#include "framework/ui/clear_of_interface.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "framework/util/value_convertor.h"
#include "games/shooters/tube/rings.h"
#include "games/shooters/tube/ship.h"
#include "games/shooters/tube/tube_game.h"
#include "kit/effects/effects.h"
#include "kit/models/model.h"
#include "kit/models/space.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::tube {
namespace {

using namespace kit;

/// The distance of the ship from the tube's axis, and the middle of a part across the ring.
constexpr float kShipRadius = 2;
constexpr float kBulletSpeed = 42;
constexpr float kBulletRange = 0.75f;

// AddPart puts the bodies of the parts on this layer and AddBullets collides with it, so both have
// to ask for the same name.
Layer PartsLayer() {
    return Layer::Named("TubeParts");
}

/// Bullets that stop on parts and blocks, and a muzzle flash at each.
ParticleSystem& AddBullets(Object& host, Color color) {
    auto& bullets = host.Add<ParticleSystem>();
    bullets.Loop = true;
    bullets.Lifetime = kBulletRange;
    bullets.StartSpeed = kBulletSpeed;
    bullets.StartSize = 0.45f;
    bullets.StartColor = color;
    bullets.Shape = {.Kind = EmitterKind::Cone, .Spread = 1.5f, .Axis = kForward};
    bullets.Collisions = {.With = PartsLayer(), .Bullets = true, .Radius = 0.15f};
    host.Add<ParticleRenderer>().Picture = shapes::Glow();
    host.Add<BehaviourCanon_Felmi>();
    return bullets;
}

/// A tier of the canon. Each barrel holds its emitter first and its model second; from the sixth on the model
/// alone recoils.
Object& AddCanonTier(Object& canon, int tier) {
    Object& holder = canon.AddChild("Tier" + std::to_string(tier));
    // Tier t has t + 1 barrels.
    const int barrels = tier == 0 ? 1 : tier + 1;
    for (int i = 0; i < barrels; ++i) {
        // Spreads the barrels evenly from -0.5 to 0.5, which the next line scales: three barrels
        // stand at -0.8, 0 and 0.8. A lone barrel is handled apart because the division would be 0
        // / 0. Odd barrels sit 0.08 higher than their neighbours.
        const float across = barrels == 1 ? 0 : (static_cast<float>(i) / static_cast<float>(barrels - 1) - 0.5f);
        Object& barrel = holder.AddChild("Barrel").SetLocalPosition({across * 1.6f, 0.08f * (i % 2), 0});
        Object& muzzle = barrel.AddChild("Muzzle").SetLocalPosition({0, 0, 0.75f});
        // The muzzle of tier 0 stays without bullets, since AddShip hangs the single-shot emitter
        // on that barrel. The empty muzzle is still made, so the model remains the second child
        // there too.
        if (tier > 0) AddBullets(muzzle, i % 2 == 0 ? kYellow : kOrange);
        Model(barrel, "Model", Shared(CanonBarrel, tier));
    }
    return holder;
}

void AddTrails(BehaviourShip_Felmi& ship) {
    for (const float side : {-1.f, 1.f}) {
        Object& tip = ship.Owner().AddChild("Trail").SetLocalPosition({side * 0.9f, 0, -0.5f});
        auto& trail = tip.Add<TrailRenderer>();
        trail.SetWidth(0.16f);
        trail.Duration = 0.25f;
        // Both ends use the same hue and only the alpha falls, so the trail fades out without a
        // shift in colour.
        trail.Colors = {kSky.WithAlpha(0.8f), kSky.WithAlpha(0)};
        tip.SetActive(false);
        ship.trails.emplace_back(tip);
    }
}

BehaviourShip_Felmi& AddShip() {
    // Starts at the bottom of the tube. The tag is what the ring parts and the end line look for
    // in their triggers; without it the ship would pass through both unnoticed.
    Object& object = NewObject("Ship").SetTag("Player").SetPosition({0, -kShipRadius, 0});
    // Kinematic and without gravity, so that the physics does not pull the ship off its path.
    object.Add<Body>().SetKinematic(true).UseGravity = false;
    object.Add<SphereCollider>(0.45f).SetTrigger();
    auto& ship = object.Add<BehaviourShip_Felmi>();
    ship.speed = 9;
    ship.pickupPowerupFreezeTime = 0.4f;

    Object& model = Model(object, "Model", Shared(ShipHull));
    model.Add<KeepInSight>();
    // One material serves the hull and the tint fade below, so the fade colours the hull through
    // the shared pointer. A separate copy for either would break that link.
    ship.shipMaterial = MakeMaterial(Material{.Tint = kWhite, .Gloss = 0.6f});
    model.Get<MeshRenderer>().SetMaterial(ship.shipMaterial);
    auto& tint = object.Add<ColorTintFade>();
    tint.playOnStart = false;
    tint.MaterialColor = ship.shipMaterial;
    tint.FadeDuration = 0.3f;
    tint.FadeColors = Gradient({{0, kPink}, {0.5f, kYellow}, {1, kSky}});
    ship.tintFade = tint;

    Object& canon = object.AddChild("Canon").SetLocalPosition({0, 0.1f, 0.6f});
    ship.FullCanon = canon;
    // The list index is the tier number, so tiers have to be added in rising order.
    for (int tier = 0; tier < BehaviourShip_Felmi::kTiers; ++tier)
        ship.allCanonObject.emplace_back(AddCanonTier(canon, tier));
    // Has to follow the loop, as it reaches into the first barrel of tier 0. The emitter becomes
    // that barrel's third child, behind the muzzle and the model.
    ship.CanonFxSingleShoot = AddBullets(ship.allCanonObject[0]->Child(0).AddChild("Single"), kYellow);
    Object& triple = canon.AddChild("Triple");
    // Three emitters fan out by 7 degrees to either side of straight ahead. They sit under one
    // object, which ship.CanonFXTripleShoot holds beside the list of the emitters.
    for (const float yaw : {-7.f, 0.f, 7.f}) {
        Object& muzzle = triple.AddChild("Muzzle").SetLocalPosition({0, 0.3f, 0.8f}).SetLocalEuler({0, yaw, 0});
        ship.fxTripleShoot.emplace_back(AddBullets(muzzle, kLime));
    }
    ship.CanonFXTripleShoot = triple;

    ship.shield = Model(object, "Shield", Shared(ShieldBubble)).SetActive(false);
    ship.deathParticles = Explosion(object.AddChild("Blast"));
    ship.SuccessParticles1 = Confetti(object.AddChild("Confetti"));
    ship.SuccessParticles2 = StarBurst(object.AddChild("Stars"));
    ship.UpgradeParticles = Sparkle(object.AddChild("Upgrade").SetLocalPosition({0, 0.6f, 0}));
    Object& text = object.AddChild("UpgradeText");
    text.Add<Text3D>("UPGRADE!", 0.6f, kYellow).FacesCamera = true;
    ship.UpgradeTextGO = text;
    AddTrails(ship);
    return ship;
}

void AddCamera(BehaviourShip_Felmi& ship) {
    Camera& camera = Stage(Mood::Night, {0, 0.6f, -7.5f}, {0, -0.6f, 6}, 64);
    Environment::Current().FogStart = 18;
    // The far plane lies where the fog is complete, so objects are cut off at 80 units already
    // hidden by the fog.
    Environment::Current().FogEnd = camera.FarPlane = 80;
    auto& shake = camera.Owner().Add<CameraFeedback>();
    shake.HardAmplitude = {0.25f, 0.15f, 0};
    // The rig follows the ship along the tube and the camera hangs under it with the shake on
    // itself, so following and shaking act on two different objects.
    auto& rig = NewObject("CameraRig").Add<FollowGameObject>();
    rig.Target = ship.Owner();
    rig.Z = true;
    camera.Owner().SetParent(rig.Owner());
    ship.cameraRig = rig.Owner();
}

/// One part of a ring, standing across the slot at `degrees`.
void AddPart(Object& form, float degrees, float width) {
    // Zero degrees is to the right and the angle grows towards the top: 90 gives (0, 2) without a
    // turn, 270 gives (0, -2) turned by 180. Taking 90 off the angle keeps the part's own up
    // direction pointing away from the axis.
    const float radians = degrees * kPi / 180;
    Object& object = form.AddChild("Part")
                         .SetLocalPosition({std::cos(radians) * kShipRadius, std::sin(radians) * kShipRadius, 0})
                         .SetLocalEuler({0, 0, degrees - 90});
    object.Add<Body>().SetKinematic(true).UseGravity = false;
    auto& part = object.Add<BehaviourParts_Felmi>();
    Object& body = Model(object, "Body", ToMesh(PartBlock(width))).SetLayer(PartsLayer());
    body.Add<BoxCollider>(Vector3(width, 2.3f, 0.7f));
    // This is the object that Dead switches off, so the collider has to be on it and not on the
    // parent, which stays for the explosion.
    part.part = body;
    part.m_renderer = body.Find<MeshRenderer>();
    // A pattern that BehaviourParts_Felmi::Initialize copies, so parts can be painted separately.
    part.matObj = MakeMaterial(Material{.Tint = kWhite, .Gloss = 0.5f});
    Object& label = object.AddChild("Life").SetLocalPosition({0, 0.1f, -0.45f});
    auto& text = label.Add<Text3D>("", 0.75f);
    text.FacesCamera = true;
    // Parts come up the tube past the cash at the top of the screen.
    label.Add<ClearOfTheInterface>();
    part.textLife = text;
    part.starSprite = Model(object, "Star", Shared(StarMark), {0, 0.75f, -0.45f}).SetActive(false);
    part.hitParticles = Sparks(object.AddChild("Sparks").SetLocalPosition({0, 0, -0.4f}));
    // Without bursts of their own the sparks wait for GetTouch, which emits a number that follows
    // the power of the hit.
    part.hitParticles->Bursts.clear();
    part.explosionParticles = Debris(object.AddChild("Debris"), kSky);
}

/// A form of `slots` equal slots, with parts in those that `filled` marks.
void AddForm(BehaviourObstacles_Felmi& ring, int slots, std::string_view filled) {
    Object& form = ring.Owner().AddChild("Form");
    const float step = 360.f / static_cast<float>(slots);
    // The slot's share of the circle at the ship's radius, less 0.2 so that neighbours do not
    // touch. Six slots are 60 degrees apart and give 12.57 / 6 - 0.2, about 1.89; eight give about
    // 1.37.
    const float width = 2 * kPi * kShipRadius / static_cast<float>(slots) - 0.2f;
    for (int slot = 0; slot < slots; ++slot) {
        // `filled` has to hold at least `slots` characters, as it is read by slot number. "###.#."
        // puts parts at 0, 60, 120 and 240 degrees and leaves gaps at 180 and 300.
        if (filled[slot] == '#') AddPart(form, static_cast<float>(slot) * step, width);
    }
    ring.forms.emplace_back(form);
}

BehaviourObstacles_Felmi& AddRingTemplate() {
    Object& object = NewTemplate("Obstacle");
    auto& ring = object.Add<BehaviourObstacles_Felmi>();
    ring.destruction = BehaviourObstacles_Felmi::typeDestruction::Side;
    ring.maxLife = {1, 4};
    // Has to stay the first form and keep its four parts: the ring takes the front of the list
    // when isPart4 is set. The other two have six and three parts.
    AddForm(ring, 6, "###.#.");
    AddForm(ring, 8, "####.##.");
    AddForm(ring, 5, "##.#.");
    Model(object, "Hoop", Shared(GlowHoop));
    return ring;
}

// Pickup has to be a component that converts to BehaviourPowerUp, which is what the caller stores.
// `look` is the function that makes the shape of the model.
template <class Pickup>
BehaviourPowerUp& AddPickupTemplate(std::string name, Shape (*look)()) {
    Object& object = NewTemplate(std::move(name));
    object.Add<SphereCollider>(0.7f).SetTrigger();
    auto& pickup = object.Add<Pickup>();
    pickup.timerPowerUp = 2;
    Object& model = Model(object, "Model", Shared(look));
    TweenLocalEuler(model, {0, 0, 360}, 2).Repeat(0);
    // Lists the model alone; the sparkle is a separate child and stays out of the list, so that it
    // can still be seen once the model is off.
    pickup.listToDisable = {model};
    pickup.pickUpParticles = Sparkle(object.AddChild("Sparkle"));
    return pickup;
}

Object& AddEndSectionTemplate() {
    Object& object = NewTemplate("EndSection");
    // Reaches 3.5 units to each side of the axis, while the ship's collider reaches 2.45, so the
    // ship meets the line at whatever angle it flies.
    object.Add<BoxCollider>(Vector3(7, 7, 0.5f)).SetTrigger();
    auto& end = object.Add<BehaviourEndLine_Felmi>();
    Model(object, "Gate", Shared(FinishGate));
    // The end line shrinks this hoop to nothing on its first frame.
    end.FinalTarget = Model(object, "Target", Shared(GlowHoop), {0, 0, 12});
    for (int i = 0; i < 3; ++i) {
        // The blocks stand side by side at x = -2.2, 0 and 2.2, 14 units past the line and at the
        // height of the ship's starting place.
        Object& block = object.AddChild("Block").SetLocalPosition({(i - 1) * 2.2f, -kShipRadius, 14});
        auto& wall = block.Add<BehaviourPartsFinal_Felmi>();
        wall.part = Model(block, "Body", ToMesh(PartBlock(2)));
        wall.m_renderer = wall.part->Find<MeshRenderer>();
        wall.explosionParticles = Debris(block.AddChild("Debris"), kPink);
        // The end line sets up and counts the blocks through this list. A block left out would
        // have no parent and would ignore hits.
        end.listParts.emplace_back(wall);
    }
    return object;
}

void AddTube(GameManager_Felmi& manager, LevelManager_Felmi& levels) {
    // Double-sided because the camera looks at the wall from inside. The level manager holds the
    // same material as the renderer, so colouring it there recolours the tube.
    levels.cylindreMaterial = MakeMaterial(Material{.Tint = kIndigo, .Gloss = 0.1f, .DoubleSided = true});
    Object& tube = Model({}, "Tube", ToMesh(TubeWall()));
    tube.SetLocalEuler({90, 0, 0});
    tube.Get<MeshRenderer>().SetMaterial(levels.cylindreMaterial);
    manager.MonoCylindre = tube;
    // The segment is a bare trigger without a model; the wall that is seen is the single tube
    // above.
    Object& segment = NewTemplate("Cylindre");
    segment.Add<BoxCollider>(Vector3(7, 7, 0.5f)).SetTrigger();
    segment.Add<BehaviourCylindre_Felmi>();
    manager.Cylindre = segment;
}

void AddThemes(LevelManager_Felmi& levels) {
    // A row holds the sky, gradient and tube colours in that order, as the loop unpacks them. A
    // new theme needs just another row of three.
    const std::array themes{std::array{kIndigo, kPurple, kTeal}, std::array{kPurple, kPink, kBlue},
                            std::array{kBlue, kSky, kLilac}, std::array{kInk, kTeal, kPink}};
    for (const auto& [sky, gradient, tube] : themes) {
        auto& theme = levels.Owner().AddChild("Theme").Add<LevelTheme_Felmi>();
        theme.BackgroundColor = sky.Darker(0.4f);
        theme.gradientColor = gradient;
        theme.cylindreColor = tube;
        levels.AvailableFelmiThemes.emplace_back(theme);
    }
}

void AddFeedback() {
    auto& feedback = NewObject("Feedback").Add<FeedbackManager>();
    // The template for the floating "+$" texts that parts ask for when a hit earns money. It is
    // drawn on top so that a ring does not cover it.
    auto& text = NewTemplate("Points").Add<Text3D>("", 0.7f, kYellow);
    text.FacesCamera = text.AlwaysOnTop = true;
    feedback.RichFeedback = text;
    NewObject("Values").Add<ValueConvertor>();
}

Label& Flash(UIPanel& panel, std::string text, float down, Color color) {
    Label& label = Text(panel, std::move(text), AtCenter(down), 96, color);
    // Hidden by a scale of zero while the object stays active, so scaling it up is enough to show
    // the text.
    label.Owner().SetLocalScale(0);
    return label;
}

// `level` and `price` are the HUD's own references, filled in here so that it can write the values
// later; both labels start empty. At 190 to either side of the middle, two cards of width 330
// leave a gap of 50.
Button& UpgradeCard(UIPanel& panel, std::string name, std::string caption, Icon icon, Color color, float right,
                    Ref<Label>& level, Ref<Label>& price) {
    Button& card = PillButton(panel, std::move(name), "", AtBottom(172, right), color, {330, 260});
    Text(card, std::move(caption), AtTop(40), 44);
    Picture(card, icon, AtCenter(16, -100), 64);
    level = Text(card, "", AtCenter(16, 40), 50);
    price = InkText(Plate(card, AtBottom(62), {270, 82}, kWhite), "", {}, 52);
    return card;
}

void AddTitle(UIController& ui, HUDmanager_Felmi& hud) {
    UIPanel& panel = Panel(ui, UIPanelName::TITLE_SCREEN);
    // The level over the title, and the title over the tube, so that the ring ahead and the ship stay in sight.
    hud.LevelTitle = Text(panel, "", AtTop(120), 70);
    const LevelBarParts bar = LevelBar(panel, AtTop(235));
    Logo(panel, "TUBE\nSHOOTER", AtTop(480));
    hud.TextCurrentLevel = bar.From;
    hud.TextNextLevel = bar.To;
    hud.firePower =
        UpgradeCard(panel, "upgrade-power", "POWER", Icon::Bolt, kCoral, -190, hud.valuePower, hud.pricePowerUpgrade);
    hud.firePower->OnClick(hud, &HUDmanager_Felmi::UpgradeFirePower);
    hud.fireRate = UpgradeCard(panel, "upgrade-rate", "RATE", Icon::Stopwatch, kTeal, 190, hud.valueFireRate,
                               hud.priceFireRateUpgrade);
    hud.fireRate->OnClick(hud, &HUDmanager_Felmi::UpgradeFireRate);
    Hint(panel, kTubeHowToPlay, AtBottom(378));
    hud.fingerTuto = Picture(panel, Icon::Hand, AtCenter(-160, 180), 150).Owner();
    SettingsMenu(panel);
}

void AddGameplay(UIController& ui, HUDmanager_Felmi& hud) {
    UIPanel& panel = Panel(ui, UIPanelName::GAMEPLAY);
    hud.textScore = Text(panel, "$0", AtTop(110), 96, kYellow);
    hud.progressSlider = ProgressBar(panel, AtTop(220));
    // The three flashes are 120 apart at a text size of 96, so they can be on screen together
    // without covering one another.
    hud.tripleShootPowerupFeedbackText = Flash(panel, "TRIPLE SHOT!", 380, kLime);
    hud.shieldPowerupFeedbackText = Flash(panel, "SHIELD!", 260, kSky);
    hud.frenzyFeedbackText = Flash(panel, "FURY!", 500, kPink);
}

// Serves the game over and the success screens alike: the stock detail line is hidden and three
// labels take its place, handed back through the HUD's references.
void AddResult(ResultParts parts, HUDmanager_Felmi& hud, Ref<Label>& score, Ref<Label>& best, Ref<Label>& money) {
    parts.Detail.Owner().SetActive(false);
    score = InkText(parts.Card, "0", AtCenter(-50), 80);
    best = InkText(parts.Card, "", AtCenter(-106), 38, kSlate);
    money = Text(parts.Card, "", AtCenter(-156), 54, kGold);
    OutlineToSuit(*money, kCream);
    // The lambda refers to the HUD component itself and not to a local, so it remains valid after
    // this function returns, for as long as the HUD exists.
    parts.Proceed.OnClick(hud, [&hud] { hud.TrasnferMoney(false); });
    CaptionOf(parts.Proceed).Text = "COLLECT";
}

void BuildInterface(HUDmanager_Felmi& hud) {
    UIController& ui = Interface();
    TouchSurface(ui).Add<ControllerManager_Felmi>();
    AddTitle(ui, hud);
    AddGameplay(ui, hud);
    AddResult(GameOverScreen(Panel(ui, UIPanelName::GAME_OVER)), hud, hud.finalScore, hud.finalHighscore,
              hud.finalMoneyDisplayer);
    const ResultParts success = SuccessScreen(Panel(ui, UIPanelName::LEVEL_SUCCESS));
    hud.levelSuccessTitle = success.Heading;
    AddResult(success, hud, hud.levelSuccessFinalScore, hud.levelSuccessHighscore, hud.levelSuccessFinalMoneyDisplayer);
    // Placed on the cash overlay and not in one of the panels, so it does not belong to a single
    // screen.
    hud.textMoney = Counter(*ui.CashOverlay, Icon::Cash, "$0", AtTopRight(170, 100), 300);
}

}

void BuildTubeScene() {
    AddSounds(Music::Playful);
    AddFeedback();
    auto& hud = NewObject("HUD").Add<HUDmanager_Felmi>();
    BehaviourShip_Felmi& ship = AddShip();
    AddCamera(ship);

    Object& managers = NewObject("Managers");
    auto& levels = managers.Add<LevelManager_Felmi>();
    levels.hudM = hud;
    // Read after AddCamera, which has set up the stage's camera by then.
    levels.mainCamera = Camera::Main();
    AddThemes(levels);
    auto& upgrades = managers.Add<UpgradeManager_Felmi>();
    upgrades.scriptShip = ship;
    upgrades.priceUpgradeFirePower = {40};
    upgrades.priceUpgradeFireRate = {60};
    hud.UpgradeM = upgrades;
    auto& manager = managers.Add<GameManager_Felmi>();
    manager.Obstacles = AddRingTemplate();
    manager.EndSection = AddEndSectionTemplate();
    manager.listPowerUp = {AddPickupTemplate<BehaviourShield_Felmi>("Shield", ShieldPickup),
                           AddPickupTemplate<BehaviourTripleShoot_Felmi>("TripleShot", TriplePickup)};
    // Ring parts and end blocks both take their colour from here by their share of the high mark:
    // lime when weak, gold at half, red at the full mark.
    manager.grad = Gradient({{0, kLime}, {0.5f, kGold}, {1, kRed}});
    AddTube(manager, levels);

    // Comes after the managers, so hud.UpgradeM is already set when the upgrade buttons are tied
    // to the HUD.
    BuildInterface(hud);
    AddDeveloperOverlay();
}

}
