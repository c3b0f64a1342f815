/*
 * Dresses the rules with a visible park. The plaza, desk, till, seller and townsfolk are there
 * from the start, while three lists of scenery go to a Diorama that reveals them by upgrade level.
 * CustomerQueue receives its people, places, entrance and exit here, and its sale event drives the
 * seller's reaction. The props supply the meshes; this code decides where they stand, what moves
 * and which level earns them. The camera looks from -z, so smaller z is nearer to the player.
 */
#include "engine/ui/canvas.h"
#include "framework/motion/motion_scripts.h"
#include "games/idle/upgrade_desk/diorama.h"
#include "games/idle/upgrade_desk/scene/desk.h"
#include "games/idle/upgrade_desk/scene/props.h"
#include "kit/character/character.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/model.h"
#include "kit/models/pickups.h"
#include "kit/shapes.h"
#include "kit/sounds/sound_setup.h"
#include "kit/widgets/widgets.h"
#include "services/idle/idle_displayers.h"
#include "services/promotion/cross_promo.h"

namespace recess::idle {
namespace {

using kit::Model;
using kit::Shared;
using Pieces = std::vector<Ref<Object>>;

constexpr Vector3 kDeskPlace{0, 0, 0.3f};
constexpr Vector3 kQueueHead{-0.9f, 0, -1.3f};
// Three can stand in line, which leaves four who may still be walking off with their cups. With
// fewer spare people, a quick player could empty the line and wait for someone to become idle.
constexpr int kTownsfolk = 7;
constexpr int kGondolas = 8;

/// Keeps its object upright and facing the camera, however its parent turns.
class Upright final : public Component {
    // Overrides the world rotation in the late frame, so that turning done by the parent during
    // the frame does not show.
    void OnLateFrame() override { Owner().SetRotation(kNoRotation); }
};

Object& AddOrderBubble(Object& customer) {
    Object& order = customer.AddChild("Order").SetLocalPosition({0, 2.25f, 0});
    order.Add<Upright>();
    Canvas& canvas = AddWorldCanvas(order, "Bubble", {140, 140}, 150);
    Image& bubble = kit::Picture(canvas, kit::shapes::SpeechBubble(), kit::AtCenter(0, 10), {130, 150});
    kit::Picture(bubble, kit::Emoji("🍋"), kit::AtCenter(16), Vector2(88));
    kit::PopIn(bubble);
    return order;
}

// The index varies the look: it picks the colour, and odd ones (1, 3 and 5) wear hats. The person
// starts inactive because CustomerQueue admits only inactive townsfolk.
Customer& AddCustomer(int index) {
    const kit::Character person = kit::NewCharacter({}, "Customer", kit::Bright(index), {}, index);
    if (index % 2 == 1) kit::AddHat(person.HatSocket, index);
    auto& customer = person.Root.SetActive(false).Add<Customer>();
    customer.Motion = person.Motion;
    customer.Cup = Model(person.Hand, "Cup", Shared(props::Cup)).SetLocalScale(1.4f);
    customer.Cup->Add<Upright>();
    customer.Order = AddOrderBubble(person.Root);
    return customer;
}

void AddQueue(CustomerQueue& queue) {
    for (int i = 0; i < kTownsfolk; ++i) queue.Townsfolk.emplace_back(AddCustomer(i));
    // Gives (-0.9, 0, -1.3), (-1.9, 0, -1.55) and (-2.9, 0, -1.8). The slant towards the camera
    // keeps those behind from being hidden in a straight row.
    for (const float behind : {0.f, 1.f, 2.f}) queue.Places.push_back(kQueueHead + behind * Vector3(-1, 0, -0.25f));
    queue.Entrance = {-4.8f, 0, -1.8f};
    queue.Exit = {4.8f, 0, -1.9f};
}

void AddSeller(CustomerQueue& queue) {
    const kit::Character seller = kit::NewCharacter({}, "Seller", kit::kYellow, kDeskPlace + Vector3(0, 0.45f, 1), 1);
    seller.Root.SetEuler({0, 190, 0});
    kit::AddHat(seller.HatSocket, 0);
    ParticleSystem& glints = kit::Sparkle(NewObject("SaleGlints").SetPosition(kQueueHead + Vector3(0, 1.4f, -0.4f)));
    // The handler outlives this function, so it holds Refs of its own to the body and the glints.
    queue.OnSold.Add(seller.Root, [body = Ref(seller.Root), glints = Ref(glints)] {
        kit::PlaySound(kit::Sound::Coin);
        glints->Play();
        // A sale may come before the last 0.3 second squash has ended. Without this, two tweens
        // would pull at the same scale.
        CancelTweens(body);
        TweenScale(body->SetLocalScale({0.9f, 1.2f, 0.9f}), Vector3(1), 0.3f).Ease(Ease::OutBack);
    });
}

/// A blackboard that keeps the takings.
void AddTill() {
    const kit::Shape easel{kit::RoundedBox({1.35f, 0.85f, 0.1f}, 0.04f, kit::kWood).At(0, 0.7f, 0),
                           kit::Box({1.19f, 0.69f, 0.12f}, kit::kInk).At(0, 0.7f, 0),
                           kit::Box({0.09f, 0.4f, 0.09f}, kit::kWood).At(0.55f, 0.15f, 0).Paired()};
    Object& board = Model({}, "Till", easel, {2.15f, 0, -0.7f}).SetEuler({10, 14, 0});
    Canvas& chalk = AddWorldCanvas(board, "Chalk", {280, 160}, 240);
    // The ink panel is 0.12 deep, so its face lies at -0.06. Placing the writing at -0.075 keeps
    // it 0.015 in front, clear of the surface.
    chalk.Owner().SetLocalPosition({0, 0.7f, -0.075f});
    kit::InkText(chalk, "TILL", kit::AtCenter(48), 44, kit::kYellow);
    kit::InkText(chalk, "", kit::AtCenter(-22), 78, kWhite).Owner().Add<IdleCashDisplayer>().TextPrefix = "$";
}

// Returns a plain holder with the scaled, spinning model as its child. Diorama springs a piece up
// to scale 1, so a scale of 1.7 set on the piece itself would be lost; on the child it survives.
Object& AddSpinning(std::string name, MeshPtr mesh, Vector3 position, float scale) {
    Object& piece = NewObject(name).SetPosition(position);
    Model(piece, std::move(name), std::move(mesh)).SetLocalScale(scale).Add<spin>().RotationSpeed = 50;
    return piece;
}

Object& AddRotor(Object& tower, MeshPtr mesh, Vector3 hub, float degreesPerSecond) {
    Object& rotor = Model(tower, "Rotor", std::move(mesh), hub);
    rotor.Add<RotationScript>().rotationSpeed = {0, 0, degreesPerSecond};
    return rotor;
}

Object& AddBigWheel(Vector3 position) {
    Object& stand = Model({}, "BigWheel", Shared(props::WheelStand), position);
    Object& wheel = AddRotor(stand, Shared(props::Wheel), {0, props::kWheelHub, 0}, 12);
    for (int i = 0; i < kGondolas; ++i) {
        // Turns the upward direction by 45 degrees per gondola, so number 0 starts at the top and
        // number 4 at the bottom, each at the wheel's radius from the hub.
        const Vector3 rim = AroundAxis(kForward, 360.f * static_cast<float>(i) / kGondolas) * kUp * props::kWheelRadius;
        // As a child of the wheel the gondola is carried round, while Upright keeps it hanging
        // level. The offset of -0.4 brings it in front of the rim.
        Model(wheel, "Gondola", Shared(props::Gondola, i), rim + Vector3(0, 0, -0.4f)).Add<Upright>();
    }
    return stand;
}

Object& AddMill(Vector3 position) {
    Object& mill = Model({}, "Mill", Shared(props::Mill), position);
    AddRotor(mill, Shared(props::Sails), {0, props::kSailHub, -1.1f}, -40);
    return mill;
}

Object& AddDancer(Vector3 position) {
    const kit::Character dancer = kit::NewCharacter({}, "Dancer", kit::kPurple, position, 2);
    dancer.Root.SetEuler({0, 170, 0});
    dancer.Motion.SetFlag(kit::kDances[0], true);
    return dancer.Root;
}

// The order is the order of reward: the crates come at level 1 and the star at level 6. Moving an
// entry changes what a purchase reveals, and levels beyond the last entry reveal nothing new.
Pieces LemonadePieces() {
    return {Model({}, "Crates", Shared(props::Crates), {-2, 0, 0.2f}),
            Model({}, "Awning", Shared(props::Awning), kDeskPlace),
            Model({}, "Tank", Shared(props::Tank), {2.05f, 0, 1.1f}),
            AddSpinning("GiantLemon", Shared(props::Lemon), {0, props::kAwningTop + 0.6f, 1.2f}, 1.7f),
            Model({}, "Shop", Shared(props::Shop), {0, 0, 7}),
            AddSpinning("Star", Shared(kit::StarPickup), {0, 6, 6.5f}, 1.5f)};
}

Pieces CustomerPieces() {
    return {Model({}, "CafeTable", Shared(props::CafeTable), {2, 0, -4.3f}),
            Model({}, "Balloons", Shared(props::Balloons), {-2.3f, 0, 2}),
            Model({}, "Garlands", Shared(props::Garlands), {0, 0, 3.2f}),
            Model({}, "Audience", Shared(props::Audience), {-1.9f, 0, -4.1f}),
            AddDancer({0, 0, -4.1f}),
            AddBigWheel({-4.6f, 0, 13})};
}

// The coin shares its x and z with the savings, earned three levels earlier, and so hovers above
// their tallest stack, which is 0.88 high.
Pieces OfflinePieces() {
    return {Model({}, "VendingMachine", Shared(props::VendingMachine), {-3.3f, 0, 1}),
            Model({}, "LemonTree", Shared(props::LemonTree, 1), {3.7f, 0, 4.2f}),
            Model({}, "Savings", Shared(props::Savings), {3.3f, 0, 0.6f}),
            Model({}, "LemonTree", Shared(props::LemonTree, 2), {-3.9f, 0, 5}),
            AddMill({4.4f, 0, 9}),
            AddSpinning("GiantCoin", Shared(kit::CoinPickup), {3.3f, 1.6f, 0.6f}, 1)};
}

}

void BuildPark(const Desk& desk) {
    kit::Stage(kit::Mood::Day, {0, 6.8f, -14.5f}, {0, 1, 0});
    kit::Landscape({}, kit::Land::Meadow, 9);
    kit::Backdrop({}, "Plaza", Shared(props::Plaza));
    Model({}, "Desk", Shared(props::LemonadeDesk), kDeskPlace);
    AddTill();
    AddSeller(desk.Queue);
    AddQueue(desk.Queue);

    auto& diorama = NewObject("Diorama").Add<Diorama>();
    diorama.Fanfare = kit::StarBurst(NewObject("Fanfare"));
    // Pieces are built complete and at their final places, then switched off by GrowWith. The
    // Diorama's first frame turns on those that the current levels have earned.
    diorama.GrowWith(desk.Lemonade, LemonadePieces());
    diorama.GrowWith(desk.Customers, CustomerPieces());
    diorama.GrowWith(desk.Offline, OfflinePieces());
    desk.Cash.LevelUpParticles = kit::Glitter(NewObject("Glitter").SetPosition(kDeskPlace + kUp).SetLocalScale(2));
}

}
