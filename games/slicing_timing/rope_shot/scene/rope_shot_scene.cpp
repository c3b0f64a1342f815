/*
 * Builds the rope scene and keeps it supplied with ropes. Each rope is a chain of hinged bodies
 * from a kinematic peg down to a target, and the readout climbs those hinges every frame to count
 * what still hangs. At zero it hangs a fresh set, so play goes on. The ball, its manager and the
 * touch surface's controller are joined up last, after the borders that send the ball home.
 */
#include "games/slicing_timing/rope_shot/scene/rope_shot_scene.h"

#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "framework/ui/keep_in_sight.h"
#include "games/slicing_timing/common/scene/toy_panels.h"
#include "games/slicing_timing/common/scene/toy_scenery.h"
#include "games/slicing_timing/rope_shot/rope_shot.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr Vector3 kLaunchPoint{0, -3.5f, 0};
constexpr float kLinkLength = 0.6f;
constexpr float kHalfWidth = 6;
constexpr float kHalfHeight = 10.5f;

void HangRopes();

/// Marks what a rope hangs from.
class Peg : public Component {};

/// Whether the link still hangs, through the links above it, from a peg.
bool Hangs(const BehaviourRope_Hulpa& link) {
    // Links are dynamic and pegs kinematic, so the climb stops at a peg or at an empty joint. With
    // the fourth of nine links cut, the fifth to ninth end at the empty joint and do not count,
    // while the first three still do.
    Ref<Body2D> above = link.joint2D->ConnectedBody;
    while (above && !above->IsKinematic()) {
        const auto next = above->Owner().Find<HingeJoint2D>();
        above = next ? next->ConnectedBody : Ref<Body2D>{};
    }
    return static_cast<bool>(above);
}

/// Counts the links still hanging, as "N links", and hangs new ropes once every one is down. What has fallen
/// beneath the play area is cleared away.
class RopeReadout : public Component {
    void OnFrame() override {
        std::size_t hanging = 0;
        for (const auto& link : FindAllInScene<BehaviourRope_Hulpa>()) {
            // Links are triggers and fall through the bottom border at -10.5, so loose ones are
            // removed here once below -12.5.
            if (Hangs(*link))
                ++hanging;
            else if (link->Owner().Position().y < -kHalfHeight - 2)
                Destroy(link->Owner());
        }
        for (const auto& target : FindAllInScene<Target_Hulpa>())
            if (target->Owner().Position().y < -kHalfHeight - 2) Destroy(target->Owner());
        // The count is from before the new ropes, so the label reads "0 links" for this one frame.
        if (hanging == 0) HangRopes();
        Owner().Get<Label>().Text = ToText(hanging) + (hanging == 1 ? " link" : " links");
    }
};

Object& Link(Vector3 position, const Ref<Body2D>& hangsFrom) {
    Object& link = NewObject("RopeLink").SetPosition(position);
    auto& body = link.Add<Body2D>();
    // The link's edge is set as unrotated offsets, so a turning body would swing it off the line.
    body.FrozenRotation = true;
    body.Mass = 0.2f;
    auto& rope = link.Add<BehaviourRope_Hulpa>();
    rope.joint2D = link.Add<HingeJoint2D>();
    rope.joint2D->ConnectedBody = hangsFrom;
    rope.edgeCol = link.Add<EdgeCollider2D>();
    rope.edgeCol->SetTrigger();
    rope.lineRender = link.Add<LineRenderer>();
    rope.lineRender->SetWidth(0.14f);
    rope.lineRender->Colors = Gradient(kBrown);
    rope.EditCol();
    return link;
}

/// A rope of `links` hanging from a peg at `top`, with a target at its end.
void Rope(Vector3 top, int links, Color color) {
    Object& peg = NewObject("Peg").SetPosition(top);
    peg.Add<Peg>();
    Model(peg, "Knob", Shared(Sphere, 0.3f, kSlate, 10));
    Ref<Body2D> above = peg.Add<Body2D>().SetKinematic(true);
    std::vector<Ref<Object>> chain;
    for (int i = 1; i <= links; ++i) {
        Object& link = Link(top - Vector3(0, kLinkLength * static_cast<float>(i), 0), above);
        chain.emplace_back(link);
        above = link.Get<Body2D>();
    }
    // The target hangs one step below the last link: from 9.5 with nine links, 9.5 - 0.6 * 10 =
    // 3.5.
    const Vector3 end = top - Vector3(0, kLinkLength * static_cast<float>(links + 1), 0);
    Object& target = NewObject("Target").SetPosition(end);
    target.Add<KeepInSight>();
    Model(target, "Melon", Shared(Sphere, 0.5f, color, 12));
    auto& body = target.Add<Body2D>();
    body.FrozenRotation = true;
    body.Mass = 0.5f;
    // A trigger, so that the ball breaks it without losing its way.
    target.Add<CircleCollider2D>(0.5f).SetTrigger();
    target.Add<HingeJoint2D>().ConnectedBody = above;
    // The whole chain goes to the target, which destroys it when hit.
    target.Add<Target_Hulpa>().listRope = chain;
}

void HangRopes() {
    // Pegs outlive their ropes, so without this each new set would add three more.
    for (const auto& peg : FindAllInScene<Peg>()) Destroy(peg->Owner());
    for (const auto& link : FindAllInScene<BehaviourRope_Hulpa>()) Destroy(link->Owner());
    for (const auto& target : FindAllInScene<Target_Hulpa>()) Destroy(target->Owner());
    Rope({-3.5f, 9.5f, 0}, 9, kCoral);
    Rope({0, 8.5f, 0}, 8, kGold);
    Rope({3.5f, 9.5f, 0}, 9, kMint);
}

void Border(std::string name, Vector2 from, Vector2 to) {
    Object& border = NewObject(std::move(name));
    // A solid edge, not a trigger, since EndOfObj acts on contacts.
    border.Add<EdgeCollider2D>(std::vector<Vector2>{from, to});
    border.Add<EndOfObj>();
}

}

void BuildRopeShotScene() {
    AddSounds(Music::Calm);
    Camera& camera = Stage(Mood::Day, {0, 0, -10}, {0, 0, 0}, 50);
    camera.Orthographic = true;
    camera.OrthographicSize = 11;
    Physics2D::SetGravity({0, -9.81f});
    FlatMeadow(kHalfWidth, -kHalfHeight + 1);

    Border("Left", {-kHalfWidth, -kHalfHeight}, {-kHalfWidth, kHalfHeight});
    Border("Right", {kHalfWidth, -kHalfHeight}, {kHalfWidth, kHalfHeight});
    Border("Top", {-kHalfWidth, kHalfHeight}, {kHalfWidth, kHalfHeight});
    Border("Bottom", {-kHalfWidth, -kHalfHeight}, {kHalfWidth, -kHalfHeight});

    HangRopes();

    Object& ball = SolidBall({}, "Projectile", 0.35f, kInk, kLaunchPoint);
    ball.SetTag("Projectile");
    ball.Add<KeepInSight>();
    auto& body = ball.Add<Body2D>();
    // Without gravity the ball rests at its launch point and flies straight, while the ropes still
    // hang and fall.
    body.GravityScale = 0;
    body.FrozenRotation = true;
    // The throw's impulse of 5 gives this mass a speed of 5 / 0.25 = 20 units a second.
    body.Mass = 0.25f;
    ball.Add<CircleCollider2D>(0.35f);
    auto& projectile = ball.Add<Projectile_Hulpa>();
    projectile.rigd = body;
    // Shows the up axis, along which the ball is thrown.
    Model(ball, "Nose", Shared(Cone, 0.2f, 0.4f, kGold, 8), {0, 0.5f, 0});

    GameManager_Hulpa::Instance()->projectile = ball;
    Label& readout = ToyPanels("ROPE\nSHOT", kRopeShotHowToPlay);
    readout.Owner().Add<RopeReadout>();
    FindByName("TouchSurface")->Add<ControllerManager_Hulpa>();
}

}
