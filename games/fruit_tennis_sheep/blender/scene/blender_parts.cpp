/*
 * Builds the templates and set pieces that the blender scenes are put together from, and wires the
 * behaviours to the objects they steer. The thrown template carries a model of each fruit and a
 * bomb at once; its behaviour later shows one and hides the rest. The tags, layers and colliders
 * given here are what the falling, landing and clean-up code goes by, so changing one changes play
 * as well as looks. Lid, liquid and trigger take their sizes from the shared glass measures, so
 * they follow when the glass is resized.
 */
#include "games/fruit_tennis_sheep/blender/scene/blender_parts.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/camera/camera_feedback.h"
#include "framework/debug/debug_tools.h"
#include "framework/ui/ui_controller.h"
#include "games/fruit_tennis_sheep/blender/blender_manager.h"
#include "games/fruit_tennis_sheep/blender/mixer.h"
#include "games/fruit_tennis_sheep/blender/panels.h"
#include "games/fruit_tennis_sheep/blender/thrown.h"
#include "kit/effects/effects.h"
#include "kit/models/fruit.h"
#include "kit/models/model.h"
#include "kit/models/primitives.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::blender {
namespace {

using namespace kit;

constexpr float kGlassRadius = 1.05f;
constexpr float kGlassHeight = 2.1f;
// Shared by the thrown object's outer collider, the whole fruit models and the bomb, so that
// swapping one collider for another in flight does not change the size.
constexpr float kFruitRadius = 0.45f;
constexpr float kFruitOffCentre = 0.1f;

// The template and the collision rules both get the layer here, so the name cannot drift apart
// between them.
Layer LidLayer() {
    return Layer::Named("Lid");
}

// The thrown object

void AddPiece(Object& model, const Shape& shape, const std::string& name, Vector3 at, Vector3 euler) {
    // The tag matters once the piece flies on its own: the out-of-bounds floor ignores whatever
    // does not carry it.
    Object& piece = model.AddChild(name).SetLocalPosition(at).SetLocalEuler(euler).SetTag("Fruit");
    Model(piece, "Look", ToMesh(shape));
    // Kinematic with its collider off, so that gravity and contacts leave the piece alone inside
    // the whole fruit. Fall() releases the body at the end of the piece's arc.
    piece.Add<Body>().SetKinematic(true);
    piece.Add<SphereCollider>(0.22f).SetEnabled(false);
    piece.Add<BehaviourFruit_Cut_Grusk>().typeEase = Ease::OutSine;
}

Fruit_Grusk& AddFruitModel(Object& thrown, const FruitLook& look, int index) {
    Object& model = thrown.AddChild("Fruit" + std::to_string(index));
    Model(model, "Whole", ToMesh(WholeFruit(look)));
    // Off until the fruit drops from the end of an arc, when the object's own collider is off: without it a whole
    // fruit would fall through the blender and the floor below. On the layer where fruits meet, so that they pile
    // up, and a little off centre, each kind its own way, so that one dropped on another rolls off it.
    const float turn = static_cast<float>(index) * 2.4f;
    // For index 1 the turn is 2.4 radians, which puts the centre at about (-0.07, 0, 0.07).
    model.SetLayer(FruitLayer())
        .Add<SphereCollider>(kFruitRadius, kFruitOffCentre * Vector3(std::cos(turn), 0, std::sin(turn)))
        .SetEnabled(false);
    auto& fruit = model.Add<Fruit_Grusk>();
    fruit.color = look.Skin;
    AddPiece(model, FruitHalf(look), "Half", {-0.12f, 0, 0}, {0, 0, 0});
    AddPiece(model, FruitHalf(look), "Half", {0.12f, 0, 0}, {0, 180, 0});
    AddPiece(model, FruitSlice(look), "Slice", {0, 0, 0}, {0, 90, 0});
    // Picks the pieces by their behaviour, so that the whole look is left out of the list that is
    // sent flying when the fruit is cut.
    for (const auto& child : model.Children())
        if (const auto piece = child->Find<BehaviourFruit_Cut_Grusk>()) fruit.listFruitCut.emplace_back(piece);
    return fruit;
}

// The blender

MeshRenderer& AddLiquid(Object& jar, const std::string& name, float radius, float height) {
    Object& liquid = jar.AddChild(name).SetLocalPosition({0, 0.06f, 0});
    // The profile runs from the axis out along the bottom, up the side and back to the axis at the
    // top, which closes the body. It widens upwards, from 0.86 of the radius to the full radius.
    const Shape body = Lathe(
        {{0, 0}, {radius * 0.86f, 0}, {radius * 0.95f, height * 0.5f}, {radius, height}, {0, height}}, kWhite, 20);
    auto& renderer =
        liquid.Add<MeshRenderer>(ToMesh(body), MakeMaterial({.Tint = kWhite, .Gloss = 0.5f, .Shade = Shading::Liquid}));
    return renderer;
}

// The stage

Shape Counter() {
    // The slab is 0.6 thick and centred at -0.3, so its top lies at height 0 and the counter can
    // be placed by its surface. The second box closes the front below it, on the side towards the
    // camera.
    return {RoundedBox({14, 0.6f, 6}, 0.15f, kWood).At(0, -0.3f, 0),
            RoundedBox({14, 6, 0.4f}, 0.1f, kCream).At(0, -3.3f, -2.8f)};
}

// Twelve columns centred on x = 0, from -5.5 to 5.5, and ten rows standing on height 0. Neighbours
// differ in the parity of row plus column, which gives the chequered pattern.
Shape Tiles() {
    Shape wall;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 12; ++column)
            wall.Add(RoundedBox({0.95f, 0.95f, 0.1f}, 0.08f, (row + column) % 2 ? kMint.Lighter(0.3f) : kWhite)
                         .At(column - 5.5f, row + 0.5f, 0));
    return wall;
}

}

Object& ThrownTemplate(bool queued) {
    Object& thrown = NewTemplate("Thrown").SetTag("Fruit").SetLayer(FruitThrowLayer());
    auto& body = thrown.Add<Body>();
    // A kinematic body stays where it is put. One that is not queued is under physics from the
    // moment it is spawned.
    body.SetKinematic(queued);
    body.AngularDrag = 0.2f;
    thrown.Add<SphereCollider>(kFruitRadius);
    auto& behaviour = thrown.Add<BehaviourFruit_Grusk>();
    behaviour.typeEase = Ease::InOutSine;
    int index = 0;
    // The order of this list is the order of the random pick in SetFruit(), where the number after
    // the last fruit means the bomb.
    for (const FruitLook& look : Fruits()) behaviour.listFruit.emplace_back(AddFruitModel(thrown, look, index++));
    // The bomb has a collider of its own because SetFruit() turns the outer one off when a bomb is
    // picked. The root keeps the "Fruit" tag either way.
    Object& bomb = thrown.AddChild("Bombe").SetTag("Bombe").SetLayer(FruitThrowLayer());
    Model(bomb, "Look", Shared(Bomb));
    bomb.Add<SphereCollider>(kFruitRadius);
    Sparks(bomb.AddChild("Fuse").SetLocalPosition({0.2f, 0.75f, 0}), kYellow).Loop = true;
    behaviour.Bombe = bomb;
    return thrown;
}

Object& LidTemplate() {
    Object& lid = NewTemplate("Lid").SetLayer(LidLayer());
    Model(lid, "Look", ToMesh(BlenderLid(kGlassRadius)));
    lid.Add<Body>().Mass = 1;
    // The box is 0.2 high and centred at 0.1, so its underside is at the lid's origin. At about
    // 2.4 wide against a glass 2.1 across, it rests on the rim and cannot drop inside.
    lid.Add<BoxCollider>(Vector3(kGlassRadius * 2.3f, 0.2f, kGlassRadius * 2.3f), Vector3(0, 0.1f, 0));
    lid.Add<BehaviourTop_Grusk>();
    return lid;
}

Object& MixerTemplate() {
    Object& blender = NewTemplate("Blender");
    Object& base = Model(blender, "Base", ToMesh(BlenderBase(kGlassRadius)));
    // The jar is a child apart from the base: it holds the glass, the colliders, the liquids and
    // the mixer behaviour, and the mixer reaches the base through its own reference.
    Object& jar = blender.AddChild("Jar").SetTag("Mixer");
    const MeshPtr glass = ToMesh(BlenderGlass(kGlassRadius, kGlassHeight));
    jar.Add<MeshRenderer>(
        glass,
        MakeMaterial(
            {.Tint = kWhite.WithAlpha(0.45f), .Gloss = 0.9f, .DoubleSided = true, .Blend = Blending::Transparent}));
    // Concave, since a convex hull would close the opening and fruit would land on top of the jar
    // instead of falling in.
    jar.Add<MeshCollider>(*glass, MeshForm::Concave);
    // Spans heights 1.65 to 1.95 in a glass 2.1 high, so a thing sets it off only after it has
    // passed the rim. It is narrower than the glass, 1.89 against 2.1, and so stays within the
    // walls.
    jar.Add<BoxCollider>(Vector3(kGlassRadius * 1.8f, 0.3f, kGlassRadius * 1.8f), Vector3(0, kGlassHeight - 0.3f, 0))
        .SetTrigger();

    auto& mixer = jar.Add<BehaviourMixer_Grusk>();
    mixer.posTop = jar.AddChild("Top").SetLocalPosition({0, kGlassHeight + 0.1f, 0});
    mixer.bottom = base;
    MeshRenderer& liquid = AddLiquid(jar, "Liquid", kGlassRadius * 0.93f, kGlassHeight * 0.9f);
    liquid.Owner().Add<ScriptLiquid>();
    mixer.liquid = liquid.Owner();
    // Slightly narrower than the main liquid, 0.945 against about 0.977, so that their side walls
    // do not coincide and flicker.
    MeshRenderer& layer = AddLiquid(jar, "BottomLiquid", kGlassRadius * 0.9f, kGlassHeight * 0.9f);
    // Set on this renderer's own material, so that the main liquid keeps its own fill.
    layer.OwnMaterial().SetFloat("_FillAmount", 0.32f);
    mixer.bottomLiquid = layer.Owner();
    mixer.listColorSmoothies = {{kPink, kPink.Lighter(0.5f)}, {kOrange, kYellow.Lighter(0.3f)},
                                {kLime, kMint.Lighter(0.4f)}, {kPurple, kLilac.Lighter(0.4f)},
                                {kRed, kCoral.Lighter(0.4f)}, {kGold, kCream}};
    Object& bubbles = jar.AddChild("Bubbles").SetLocalPosition({0, kGlassHeight, 0});
    Glitter(bubbles, kWhite).Loop = true;
    // The effect loops for as long as it is active, so it has to start hidden.
    bubbles.SetActive(false);
    mixer.particuleBubble = bubbles;
    return blender;
}

void AddKitchen(const Vector3 blender) {
    // Puts the counter's surface 1.1 below the blender's origin. The wall starts 0.3 lower still,
    // so no gap shows above the counter.
    Backdrop({}, "Counter", Shared(Counter), blender - Vector3(0, 1.1f, 0));
    Backdrop({}, "Wall", Shared(Tiles), {0, blender.y - 1.4f, blender.z + 3.2f});
    // The slab is 2 thick around height -9, so things are caught at -8. It is wide enough to meet
    // what flies off sideways too.
    Object& bounds = NewObject("OutOfBounds").SetPosition({0, -9, 0});
    bounds.Add<BoxCollider>(Vector3(60, 2, 60));
    bounds.Add<OutOfBounds_Grusk>();
}

void AddEffects(Camera& camera) {
    auto& feedback = NewObject("FeedBackManager").Add<FeedBackManager_Grusk>();
    // The two hits are templates to be spawned as often as needed, while the explosion is a single
    // object already standing at the blender's depth.
    feedback.HitFruit = Spawnable(Splash(NewTemplate("HitFruit")));
    feedback.HitScreen = Spawnable(Sparkle(NewTemplate("HitScreen"), kYellow));
    feedback.explosionBombe = Explosion(NewObject("Explosion").SetPosition({0, 0.5f, kBlenderDepth}));
    auto& text = NewTemplate("FloatingText").Add<Text3D>("", 0.7f);
    text.FacesCamera = true;
    feedback.feedBack_Perfect = text;
    feedback.mainCam = camera;
}

void AddGameplay(UIController& ui) {
    auto& panel = Panel<PanelGamePlay_Grusk>(ui, UIPanelName::GAMEPLAY);
    const LevelBarParts bar = LevelBar(panel, AtTop(120), kPink);
    // The stock fill is hidden and the plate below takes its place as the slider the panel drives.
    bar.Bar.Fill->Owner().SetActive(false);
    // Between the two level discs, so that neither number stands on the fill.
    Image& fill = Plate(bar.Bar.Owner(), AtCenter(), {400, 40}, kPink);
    fill.Fill = FillMode::FromLeft;
    fill.FillAmount = 0;
    fill.TakesTouches = false;
    panel.slider = fill;
    panel.currentLEvel = bar.From;
    panel.nextLevel = bar.To;

    Object& fury = Group(panel, "Fury");
    auto& group = fury.Add<CanvasGroup>();
    // The overlay covers the play area, so neither the group nor its images may take touches, or
    // fruit could not be tapped during the fury.
    group.BlocksTouches = false;
    Dim(fury, kOrange.WithAlpha(0.25f)).TakesTouches = false;
    for (const float side : {-1.f, 1.f}) {
        Image& edge = Plate(fury, side < 0 ? AtLeft(30) : AtRight(30), {60, 1900}, kYellow.WithAlpha(0.8f));
        edge.TakesTouches = false;
        panel.listSide.emplace_back(edge);
    }
    panel.colorSecond = kCoral;
    panel.furyTitle = Text(fury, "FRUIT FURY!", AtTop(300), 110, kYellow);
    panel.furyModeScreen = group;
}

void SetUpLayers() {
    // Fruits on the fruit layer still meet each other, as that pair is left alone here. Whole
    // fruits and the pieces that Move() puts on that layer need it to pile up.
    Physics::SetLayersCollide(FruitThrowLayer(), FruitThrowLayer(), false);
    Physics::SetLayersCollide(LidLayer(), {FruitThrowLayer(), FruitLayer()}, false);
}

}
