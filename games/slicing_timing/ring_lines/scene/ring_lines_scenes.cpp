#include "games/slicing_timing/ring_lines/scene/ring_lines_scenes.h"

#include "engine/core/scene.h"
#include "engine/math/format.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "framework/ui/keep_in_sight.h"
#include "framework/ui/ui_controller.h"
#include "games/slicing_timing/common/scene/toy_panels.h"
#include "games/slicing_timing/common/scene/toy_scenery.h"
#include "games/slicing_timing/prototypes/toys.h"
#include "games/slicing_timing/ring_lines/ring_lines.h"
#include "kit/effects/effects.h"
#include "kit/landscape.h"
#include "kit/models/model.h"
#include "kit/sounds/sound_setup.h"
#include "kit/stage.h"
#include "kit/widgets/widgets.h"

namespace recess::slicing_timing {
namespace {

using namespace kit;

constexpr float kRingRadius = 4;
constexpr int kRingSize = 12;
constexpr float kBallEvery = 1.2f;
constexpr float kBallLife = 9;
constexpr float kLineHalfHeight = 10;
constexpr float kLineHalfWidth = 6;
// A shot is past the ring and off the ground well within this, or lies spent after a hit.
constexpr float kShotLife = 3;
// A fallen block shrinks away over this, so that it does not shield the ring from the cannon.
constexpr float kFallenLife = 1;
constexpr float kFallenScale = 0.1f;

/// Clears a shot away a while after it was fired, whether it flew past the ring or fell after a hit.
class ShotLifetime : public Component {
    void OnFirstFrame() override { Destroy(Owner(), kShotLife); }
};

/// Shrinks a block that has fallen out of the ring, and then clears it away.
class FallenBlock : public Component {
    void OnFirstFrame() override {
        TweenScale(Owner().Get<Zerpo_Obstacle>().Offset, Vector3(kFallenScale), kFallenLife);
        Destroy(Owner(), kFallenLife);
    }
};

/// Counts what is left standing in the ring, as "N left", sees fallen blocks off, and builds a new ring once all
/// have fallen.
class RingReadout : public Component {
public:
    Ref<Zerpo_Pattern> Ring;

private:
    void OnFrame() override {
        for (const auto& block : FindAllInScene<Zerpo_Obstacle>())
            if (!block->Owner().FindInParents<Zerpo_Pattern>() && !block->Owner().Find<FallenBlock>())
                block->Owner().Add<FallenBlock>();
        const auto left = Ring->Owner().FindAllInChildren<Zerpo_Obstacle>().size();
        if (left == 0) Ring->SpawnObstacles();
        Owner().Get<Label>().Text = ToText(left) + " left";
    }
};

/// Counts the lines drawn, as "N lines" (or "1 line").
class LineReadout : public Component {
    void OnFrame() override {
        const auto lines = FindAllInScene<LineManager>().size();
        Owner().Get<Label>().Text = ToText(lines) + (lines == 1 ? " line" : " lines");
    }
};

/// Drops a ball from the top now and then, and clears each away after a while.
class BallDropper : public Component {
public:
    Ref<Object> Ball;

private:
    void OnFirstFrame() override {
        CallEvery("Drop", 0, kBallEvery, [this] {
            Object& ball = Copy(*Ball, {EffectsRandom().Float(-3, 3), 9, 0}, kNoRotation);
            ball.SetActive(true);
            Destroy(ball, kBallLife);
        });
    }
};

Shape CannonBarrel() {
    return {Cylinder(0.35f, 1.6f, kSlate, 12).Turned(90, 0, 0).At(0, 0, 0.3f),
            Torus(0.38f, 0.08f, kGold, 12, 5).Turned(90, 0, 0).At(0, 0, 1.1f)};
}

Shape CannonBase() {
    return {RoundedBox({1.2f, 0.5f, 1.4f}, 0.12f, kBrown).At(0, -0.55f, 0),
            Puck(0.3f, 0.12f, 0.04f, kInk, 10).Turned(0, 0, 90).At(0.65f, -0.7f, 0).Paired()};
}

Zerpo_Obstacle& ObstacleTemplate() {
    Object& root = NewTemplate("RingBlock");
    auto& obstacle = root.Add<Zerpo_Obstacle>();
    obstacle.HealthPoint = 3;
    obstacle.Offset = root.AddChild("Offset");
    Object& block = SolidBox(*obstacle.Offset, "Block", {1.5f, 1.4f, 0.8f}, kCoral, {0, 0.7f, 0});
    block.SetTag("Enemy");
    obstacle.ModelGO = block;
    obstacle.m_HitParticles = Puff(block.AddChild("Puff"), kWhite);
    return obstacle;
}

Zerpo_Projectile& BulletTemplate() {
    Object& bullet = SolidBall(NewTemplate("Bullet"), "Bullet", 0.25f, kInk);
    bullet.SetParent({});
    bullet.SetActive(false);
    auto& body = bullet.Add<Body>();
    body.UseGravity = false;
    body.Mass = 0.2f;
    auto& projectile = bullet.Add<Zerpo_Projectile>();
    projectile.r = body;
    bullet.Add<ShotLifetime>();
    return projectile;
}

}

void BuildRingScene() {
    AddSounds();
    Stage(Mood::Sunset, {0, 30, -11}, {0, 0, -0.5f}, 50);
    Landscape({}, Land::Desert, 2 * kRingRadius + 4, {0, -0.8f, 0});
    Backdrop({}, "Ground", Shared(Puck, 30.f, 1.f, 0.3f, kSand, 24), {0, -1, 0})
        .Add<BoxCollider>(Vector3(60, 1, 60))
        .SetCenter({0, 0.5f, 0});

    auto& pattern = NewObject("Ring").Add<Zerpo_Pattern>();
    pattern.Owner().Add<KeepInSight>();
    pattern.ObstacleModel = ObstacleTemplate();
    pattern.n = kRingSize;
    pattern.Radius = kRingRadius;
    pattern.AngleBetween = 360.f / kRingSize;
    pattern.SpawnObstacles();
    TweenAround(pattern.Owner(), kUp, 360, 24).Repeat(-1);

    Object& cannon = NewObject("Cannon").SetPosition({0, 0.8f, -7});
    cannon.Add<KeepInSight>();
    Model(cannon, "Base", Shared(CannonBase));
    auto& canon = cannon.Add<Zerpo_Canon>();
    canon.ModelGO = Model(cannon, "Barrel", Shared(CannonBarrel));
    canon.BulletModel = BulletTemplate();
    canon.MoveSpeed = {0, 0, 16};
    canon.AutoFire = true;
    canon.AutoFireFrequency = 0.25f;
    ToyPanels("RING\nCANNON", kRingHowToPlay, {canon}).Owner().Add<RingReadout>().Ring = pattern;
}

void BuildLineScene() {
    AddSounds(Music::Calm);
    Camera& camera = Stage(Mood::Day, {0, 0, -10}, {0, 0, 0}, 50);
    camera.Orthographic = true;
    camera.OrthographicSize = kLineHalfHeight;
    Physics2D::SetGravity({0, -9.81f});
    FlatMeadow(kLineHalfWidth, -kLineHalfHeight);

    Object& lineTemplate = NewTemplate("Line");
    auto& manager = lineTemplate.Add<LineManager>();
    manager.line = lineTemplate.Add<LineRenderer>();
    manager.line->SetWidth(0.25f);
    manager.line->Colors = Gradient(kInk);
    manager.line->Points.clear();
    manager.col2D = lineTemplate.Add<EdgeCollider2D>();
    auto& creator = NewObject("LineCreator").Add<LineCreator>();
    creator.lineTemplate = lineTemplate;

    Object& ball = SolidBall(NewTemplate("Ball"), "Ball", 0.4f, kCoral);
    ball.SetParent({});
    ball.SetActive(false);
    if (const auto solid = ball.Find<Collider>()) DestroyComponent(solid);
    ball.Add<Body2D>();
    ball.Add<CircleCollider2D>(0.4f);
    NewObject("Dropper").Add<BallDropper>().Ball = ball;
    ToyPanels("LINE\nDRAWER", kLineHowToPlay, {creator}).Owner().Add<LineReadout>();
}

}
