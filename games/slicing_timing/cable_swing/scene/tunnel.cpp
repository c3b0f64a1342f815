/*
 * Builds the standing parts of a tunnel: themed level manager, floor and roof, rider shape, cable
 * hook and line, and side camera. The functions don't know each other; a scene calls them and
 * wires the returned references together. What ties them is the set of materials: `AddLevels` and
 * `AddTunnel` must get the same one, or a theme would recolour materials that the slabs don't use.
 */
#include "games/slicing_timing/cable_swing/scene/tunnel.h"

#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "framework/camera/camera_feedback.h"
#include "framework/motion/follow_game_object.h"
#include "kit/models/model.h"
#include "kit/stage.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr float kTrackStart = -60;
constexpr float kTrackEnd = 620;
constexpr float kSlab = 10;

void AddTheme(Jovra_LevelManager& levels, Color fog, Color ground, Color block, Color enemy) {
    auto& theme = levels.Owner().AddChild("Theme").Add<Jovra_LevelTheme>();
    theme.BackgroundColor = theme.FogColor = fog;
    theme.GroundColorA = ground;
    theme.GroundColorB = ground * 0.9f;
    // Alpha is put back to 1 after the scaling, so the darker slabs stay opaque.
    theme.GroundColorB.a = 1;
    theme.NormalBlockColor = block;
    theme.NormalBlockEmissionColor = (block * 0.25f).WithAlpha(1);
    theme.EnemyBlockColor = enemy;
    theme.EnemyBlockEmissionColor = (enemy * 0.35f).WithAlpha(1);
    levels.AvailableThemes.emplace_back(theme);
}

/// A floor or a roof of alternating slabs, with one collider along its whole length.
Object& Slabs(std::string name, float top, const TunnelMaterials& materials) {
    // `top` is the upper face: the slabs are 1 thick and centred 0.5 below it.
    Object& side = NewObject(name).SetPosition({0, top, 0});
    auto& decor = side.Add<Jovra_DecorCurve>();
    decor.A = materials.GroundA;
    decor.B = materials.GroundB;
    // 680 units in steps of 10 give 68 slabs. Each is 9.8 long in the middle of its step, the
    // first at z -55, which leaves a visible joint of 0.2.
    for (float z = kTrackStart; z < kTrackEnd; z += kSlab) {
        Backdrop(side, "Slab", Shared(RoundedBox, Vector3(9, 1, kSlab - 0.2f), 0.35f, kWhite),
                 {0, -0.5f, z + kSlab / 2});
    }
    // Has to follow the loop, since it gives materials to the meshes found at the time of the
    // call.
    decor.AlternateMaterial();
    // One box, 680 long and centred at z 280, so the rider doesn't catch on the joints between
    // slabs.
    side.Add<BoxCollider>(Vector3(9, 1, kTrackEnd - kTrackStart)).SetCenter({0, -0.5f, (kTrackStart + kTrackEnd) / 2});
    return side;
}

}

Layer CeilingLayer() {
    return Layer::Named("Ceiling");
}

Jovra_LevelManager& AddLevels(const TunnelMaterials& materials) {
    auto& levels = NewObject("Levels").Add<Jovra_LevelManager>();
    levels.Ground_A = materials.GroundA;
    levels.Ground_B = materials.GroundB;
    levels.NormalBlock = materials.Normal;
    levels.EnemyBlock = materials.Enemy;
    // The order of these calls is the order of the themes. The level manager wraps its index, so
    // index 4 comes back to the second one.
    AddTheme(levels, kSky.Lighter(0.3f), kLilac, kGold, kRed);
    AddTheme(levels, kPink.Lighter(0.45f), kMint, kSky, kRed);
    AddTheme(levels, kLilac.Lighter(0.2f), kCream, kTeal, kRed.Darker(0.1f));
    return levels;
}

void AddTunnel(const TunnelMaterials& materials) {
    Slabs("Ground", 0, materials).SetTag("Ground");
    // The roof hangs below the height passed in: 14 puts its underside at 13, which is
    // `kCeilingHeight`.
    Slabs("Ceiling", kCeilingHeight + 1, materials).SetTag("Ceiling").SetLayerWithChildren(CeilingLayer());
}

kit::Shape RiderShape() {
    return {Sphere(0.6f, kOrange, 14), RoundedBox({0.75f, 0.3f, 0.3f}, 0.12f, kInk).At(0, 0.12f, 0.45f),
            Sphere(0.1f, kWhite, 6).At(0.16f, 0.14f, 0.6f).Paired(), Cylinder(0.08f, 0.35f, kSilver, 6).At(0, 0.72f, 0),
            Sphere(0.13f, kRed, 8).At(0, 0.92f, 0)};
}

Object& CableAnchor() {
    Object& anchor = NewObject("CableAnchor");
    Model(anchor, "Hook", Shared(Sphere, 0.3f, kSilver, 8));
    anchor.SetActive(false);
    return anchor;
}

LineRenderer& CableLine() {
    auto& line = NewObject("Cable").Add<LineRenderer>();
    line.SetWidth(0.12f);
    line.Colors = Gradient(kInk);
    line.Points = {Vector3(0), Vector3(0)};
    line.Owner().SetActive(false);
    return line;
}

Camera& AddSideCamera(Object& target) {
    Camera& camera = Stage(Mood::Day, {24, 8, 2}, {0, 6.5f, 5}, 60);
    // Fog is complete where the far plane cuts, so slabs fade out instead of popping into view.
    Environment::Current().FogEnd = camera.FarPlane = 120;
    auto& shake = camera.Owner().Add<CameraFeedback>();
    // No shake along z, the axis that the follow drives.
    shake.HardAmplitude = {0.3f, 0.2f, 0};
    auto& follow = camera.Owner().Add<FollowGameObject>();
    follow.Target = target;
    follow.Z = true;
    return camera;
}

}
