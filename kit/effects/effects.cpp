/*
 * Builds ready-made particle effects by stacking settings on a host object. A base helper adds the
 * emitter and its renderer together, the burst and stream helpers decide how particles are
 * released, and shared looks such as `Billow` and `Glints` fill in what related effects have in
 * common. The public functions then overwrite the values in which they differ, so the order from
 * general to particular has to stay. Larger effects put further layers on child objects but return
 * only the system on the host. `Spawnable` and `OverInterface` adapt an effect that is already
 * complete.
 */
#include "kit/effects/effects.h"

#include "engine/paint/atlas.h"
#include "engine/paint/painter.h"
#include "engine/particles/particle_renderer.h"
#include "kit/models/model.h"
#include "kit/shapes.h"

namespace recess::kit {
namespace {

// Differs from `kWhite` in alpha alone, so a ramp from one to the other fades a particle without
// shifting its hue.
constexpr Color kFaded = kWhite.WithAlpha(0);
constexpr FloatRange kAnyAngle{0, 360};
// These ramps scale a particle's start size. Each ends at 0, so that a particle has shrunk away by
// the time it is removed.
const std::vector<float> kSwellAndShrink{0.45f, 1, 0.95f, 0.8f, 0.5f, 0};
const std::vector<float> kShrinkAtTheEnd{1, 1, 1, 1, 0.75f, 0};
const std::vector<float> kTwinkle{0, 1, 0.55f, 0.9f, 0.4f, 0};

/// A ball lit from above, so that a heap of them reads as a cloud.
Sprite CloudSprite() {
    // Held in a static, so all cloud effects share one sprite. It is nearly white, which leaves
    // the hue to the system's start colour.
    static const Sprite sprite = PaintSprite(96, 96, [](Painter& painter) {
        painter.Fill(Figure::Circle({0, 0}, 46), Ink::Linear({-6, 8}, kWhite, {16, -46}, Color::Hex(0xD5D9EA)));
    });
    return sprite;
}

Sprite StarSprite() {
    static const Sprite sprite = PaintSprite(96, 96, [](Painter& painter) {
        const Figure star = Figure::Star(5, 36, 17);
        // Painted from the largest figure inward: the star grown by 10 stays visible only as a rim
        // 5 wide around the white one grown by 5. A tint falls on both, so the rim remains the
        // darker part.
        painter.Fill(star.Grown(10), Color::Hex(0xE8B890));
        painter.Fill(star.Grown(5), kWhite);
    });
    return sprite;
}

// Relies on `AddSystem` having put a renderer beside the system on the same object.
ParticleRenderer& LookOf(ParticleSystem& system) {
    return system.Owner().Get<ParticleRenderer>();
}

ParticleSystem& AddSystem(Object& host, Sprite picture, Color color) {
    auto& system = host.Add<ParticleSystem>();
    system.StartColor = color;
    // The picture may be empty: `Debris` passes none and gives the renderer a mesh instead.
    host.Add<ParticleRenderer>().Picture = std::move(picture);
    return system;
}

ParticleSystem& AddBurst(Object& host, Sprite picture, Color color, int count) {
    auto& system = AddSystem(host, std::move(picture), color);
    system.Bursts = {{count}};
    // A further burst belongs inside this span, as the second one of `Confetti` at 0.08 does.
    system.Duration = 0.1f;
    return system;
}

// Once settled, a stream holds about rate times lifetime particles. `Fire` releases 55 a second
// that live 0.4 to 0.65 seconds, so 22 to 36 burn at a time.
ParticleSystem& AddStream(Object& host, Sprite picture, Color color, float rate) {
    auto& system = AddSystem(host, std::move(picture), color);
    system.Rate = rate;
    system.Loop = true;
    return system;
}

/// Keeps about `count` particles in a box, fading in and out.
ParticleSystem& AddWeather(Object& host, Sprite picture, Color color, Vector3 boxSize, float count) {
    constexpr float kLifetime = 5;
    // The number alive is rate times lifetime, so the 220 flakes of `Snow` need 44 a second. A
    // caller that changed the lifetime afterwards would change the count as well.
    auto& weather = AddStream(host, std::move(picture), color, count / kLifetime);
    weather.Shape = {.Kind = EmitterKind::Box, .BoxSize = boxSize};
    weather.Lifetime = kLifetime;
    weather.ColorOverLife = {kFaded, kWhite, kWhite, kWhite, kWhite, kFaded};
    // Starts with the box already filled, instead of filling it over the first five seconds.
    weather.Prewarm = true;
    weather.PlayWhenEnabled = true;
    weather.Play();
    return weather;
}

// A single glow that grows from half of `size` to all of it before it fades. The 4.5 of
// `Explosion` thus starts at 2.25.
ParticleSystem& Flash(Object& host, Color color, float size) {
    auto& flash = AddBurst(host, shapes::Glow(), color, 1);
    flash.Lifetime = 0.25f;
    flash.StartSize = size;
    flash.SizeOverLife = {0.5f, 1, 1};
    flash.ColorOverLife = {kWhite, kWhite, kFaded};
    return flash;
}

// Strong drag soon stops the outward push, and the upward gravity then lifts the cloud. Lifetime,
// start speed and start size are left for the caller to set.
ParticleSystem& Billow(Object& host, Color color, int count) {
    auto& cloud = AddBurst(host, CloudSprite(), color, count);
    cloud.Shape = {.Kind = EmitterKind::Sphere, .Radius = 0.2f};
    cloud.Drag = 6;
    cloud.Gravity = {0, 2, 0};
    cloud.SizeOverLife = kSwellAndShrink;
    return cloud;
}

// Leaves the release of particles alone, so it works on a burst and on a stream alike. The caller
// still has to set the start speed.
ParticleSystem& Glints(ParticleSystem& glints) {
    glints.Shape = {.Kind = EmitterKind::Sphere, .Radius = 0.6f};
    glints.Lifetime = {0.45f, 0.8f};
    glints.StartSize = {0.3f, 0.65f};
    glints.Spin = {-60, 60};
    glints.Drag = 4;
    glints.SizeOverLife = kTwinkle;
    return glints;
}

}

ParticleSystem& Confetti(Object& host) {
    constexpr int kColorCount = 8;
    auto& paper = AddBurst(host, {}, kWhite, 90);
    for (int i = 0; i < kColorCount; ++i) paper.Palette.push_back(Bright(i));
    // Appended, because `AddBurst` has already put the first 90 in the list. The two shots make
    // 140 pieces.
    paper.Bursts.push_back({.Count = 50, .At = 0.08f});
    paper.Shape = {.Radius = 0.2f, .Spread = 38};
    paper.Lifetime = {2, 3};
    paper.StartSpeed = {7, 21};
    paper.StartSize = {0.13f, 0.2f};
    paper.StartAngle = kAnyAngle;
    paper.Spin = {300, 720};
    paper.Tumble = true;
    paper.Gravity = {0, -6.5f, 0};
    paper.Drag = 2.8f;
    paper.SizeOverLife = kShrinkAtTheEnd;
    LookOf(paper).Aspect = 1.7f;
    return paper;
}

ParticleSystem& Puff(Object& host, Color color) {
    auto& puff = Billow(host, color, 12);
    puff.Lifetime = {0.35f, 0.6f};
    puff.StartSpeed = {2, 4};
    puff.StartSize = {0.35f, 0.65f};
    return puff;
}

ParticleSystem& DustRing(Object& host, Color color) {
    auto& dust = Billow(host, color, 20);
    // Replaces the whole sphere that `Billow` set, not just its kind, so radius and spread are
    // given afresh.
    dust.Shape = {.Kind = EmitterKind::Ring, .Radius = 0.3f, .Spread = 6};
    dust.Lifetime = {0.35f, 0.55f};
    dust.StartSpeed = {4.5f, 6};
    dust.StartSize = {0.25f, 0.5f};
    dust.Gravity = {0, 4, 0};
    return dust;
}

ParticleSystem& Ripple(Object& host, Color color) {
    auto& ripple = AddBurst(host, shapes::Ring(12), color, 1);
    ripple.Lifetime = 0.5f;
    ripple.StartSize = 3;
    // Rises a little, clear of the surface that it lies on.
    ripple.StartSpeed = 0.2f;
    // With a start size of 3 the ring opens from 0.45 to 3 units, in ever smaller steps, so it
    // seems to lose force.
    ripple.SizeOverLife = {0.15f, 0.6f, 0.82f, 0.94f, 1};
    ripple.ColorOverLife = {kWhite, kWhite, kFaded};
    LookOf(ripple).LiesFlat = true;
    return ripple;
}

ParticleSystem& Sparkle(Object& host, Color color) {
    auto& glints = Glints(AddBurst(host, shapes::Sparkle(), color, 12));
    glints.StartSpeed = {1.5f, 4};
    return glints;
}

ParticleSystem& Sparks(Object& host, Color color) {
    auto& sparks = AddBurst(host, shapes::Circle(), color, 16);
    sparks.Shape = {.Kind = EmitterKind::Sphere, .Radius = 0.1f};
    sparks.Lifetime = {0.25f, 0.5f};
    sparks.StartSpeed = {5, 11};
    sparks.StartSize = {0.07f, 0.13f};
    sparks.Gravity = {0, -8, 0};
    sparks.Drag = 5;
    sparks.SizeOverLife = kShrinkAtTheEnd;
    LookOf(sparks).Stretch = 0.07f;
    return sparks;
}

ParticleSystem& StarBurst(Object& host, Color color) {
    auto& stars = AddBurst(host, StarSprite(), color, 12);
    stars.Shape = {.Radius = 0.2f, .Spread = 105};
    stars.Lifetime = {0.6f, 0.9f};
    stars.StartSpeed = {5, 8.5f};
    stars.StartSize = {0.35f, 0.65f};
    stars.StartAngle = kAnyAngle;
    stars.Spin = {-260, 260};
    stars.Gravity = {0, -5, 0};
    stars.Drag = 4;
    stars.SizeOverLife = kSwellAndShrink;
    // A separate system on a child: changes made to the returned `stars` do not reach the glints.
    Sparkle(host.AddChild("glints"), kWhite);
    return stars;
}

// Returns the smoke, which outlives the other layers: it lasts at least 0.7 seconds, the fireball
// at most 0.65, the sparks 0.5 and the flash 0.25. Keep it so, because `Spawnable` sets
// `DestroyWhenFinished` on the returned system alone.
ParticleSystem& Explosion(Object& host) {
    auto& smoke = Billow(host, kSlate.Lighter(0.45f), 14);
    smoke.Lifetime = {0.7f, 1.1f};
    smoke.StartSpeed = {5, 9};
    smoke.StartSize = {0.8f, 1.4f};
    smoke.Gravity = {0, 6, 0};
    smoke.SizeOverLife = {0.1f, 0.8f, 1, 0.7f, 0.35f, 0};

    auto& fireball = Billow(host.AddChild("fireball"), kWhite, 18);
    fireball.Lifetime = {0.35f, 0.65f};
    fireball.StartSpeed = {2, 8};
    fireball.StartSize = {0.9f, 1.6f};
    fireball.ColorOverLife = {kCream, kYellow, kOrange, kRed};

    auto& sparks = Sparks(host.AddChild("sparks"), kYellow);
    // Faster than the smoke's 5 to 9, so that the sparks shoot out of the cloud.
    sparks.StartSpeed = {12, 20};
    sparks.StartSize = {0.12f, 0.18f};
    Flash(host.AddChild("flash"), kCream, 4.5f);
    return smoke;
}

ParticleSystem& Debris(Object& host, Color color) {
    // Built once and shared by all debris. It is white, so that the colours of the system decide
    // how it looks.
    static const MeshPtr chunk = ToMesh(Box({1, 0.8f, 0.9f}, kWhite).Roughened(0.15f, 1));
    auto& debris = AddBurst(host, {}, color, 16);
    debris.Palette = {kWhite, kWhite.Darker(0.15f)};
    debris.Shape = {.Radius = 0.4f, .Spread = 60};
    debris.Lifetime = {0.9f, 1.4f};
    debris.StartSpeed = {4, 8};
    debris.StartSize = {0.14f, 0.36f};
    debris.StartAngle = kAnyAngle;
    debris.Spin = {200, 600};
    debris.Tumble = true;
    debris.Gravity = {0, -18, 0};
    debris.SizeOverLife = kShrinkAtTheEnd;
    debris.Collisions.Radius = 0.1f;
    LookOf(debris).Shape = chunk;
    return debris;
}

ParticleSystem& Splash(Object& host, Color color) {
    auto& drops = AddBurst(host, CloudSprite(), color, 28);
    drops.Shape = {.Radius = 0.3f, .Spread = 32};
    drops.Lifetime = {0.5f, 0.75f};
    drops.StartSpeed = {4, 8};
    drops.StartSize = {0.12f, 0.32f};
    drops.Gravity = {0, -19, 0};
    drops.SizeOverLife = kShrinkAtTheEnd;
    LookOf(drops).Stretch = 0.035f;
    // The ripple needs an object of its own, since lying flat is a setting of the renderer and the
    // drops must not share it.
    Ripple(host.AddChild("ripple"), color.Lighter(0.6f));
    return drops;
}

ParticleSystem& Fire(Object& host) {
    auto& flames = AddStream(host, shapes::Circle(), kWhite, 55);
    flames.Shape = {.Kind = EmitterKind::Sphere, .Radius = 0.25f};
    flames.Lifetime = {0.4f, 0.65f};
    flames.StartSpeed = {0.1f, 0.5f};
    flames.StartSize = {0.5f, 0.85f};
    flames.Gravity = {0, 9, 0};
    flames.Drag = 1.5f;
    flames.SizeOverLife = {0.7f, 1, 0.75f, 0.4f, 0};
    flames.ColorOverLife = {kYellow, kGold, kOrange, kRed, kRed};
    return flames;
}

ParticleSystem& Smoke(Object& host, Color color) {
    auto& smoke = AddStream(host, CloudSprite(), color, 16);
    smoke.Shape = {.Radius = 0.15f, .Spread = 18};
    smoke.Lifetime = {0.9f, 1.4f};
    smoke.StartSpeed = {1, 1.8f};
    smoke.StartSize = {0.5f, 0.85f};
    smoke.SizeOverLife = {0.35f, 0.8f, 1, 0.9f, 0.3f};
    smoke.ColorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0.8f), kFaded};
    return smoke;
}

ParticleSystem& Glitter(Object& host, Color color) {
    auto& glints = Glints(AddStream(host, shapes::Sparkle(), color, 12));
    glints.StartSpeed = {0.2f, 1};
    return glints;
}

ParticleSystem& Snow(Object& host, Vector3 boxSize) {
    auto& snow = AddWeather(host, shapes::Circle(), kWhite, boxSize, 220);
    // Changed field by field, since assigning a new shape would lose the box from `AddWeather`.
    snow.Shape.Axis = kDown;
    snow.Shape.Spread = 20;
    snow.StartSpeed = {0.8f, 1.6f};
    snow.StartSize = {0.06f, 0.16f};
    return snow;
}

ParticleSystem& Motes(Object& host, Vector3 boxSize, Color color) {
    auto& motes = AddWeather(host, shapes::Glow(), color, boxSize, 50);
    motes.Shape.Spread = 80;
    motes.StartSpeed = {0.1f, 0.35f};
    motes.StartSize = {0.15f, 0.4f};
    return motes;
}

// Meant for bursts: a stream loops, so it is not over until something stops it.
ParticleSystem& Spawnable(ParticleSystem& effect) {
    effect.PlayWhenEnabled = true;
    effect.DestroyWhenFinished = true;
    return effect;
}

// Call this after all layers are added, because it visits only the systems that exist by then. The
// scale replaces any set earlier, so choose the size through `pixelsPerUnit`: at 180, a particle
// of 0.5 units spans 90 pixels.
ParticleSystem& OverInterface(ParticleSystem& effect, float pixelsPerUnit) {
    effect.Owner().SetLocalScale(pixelsPerUnit);
    for (const auto& layer : effect.Owner().FindAllInChildren<ParticleSystem>()) {
        // Particles in local space move and scale with the host, and so stay with a panel that
        // slides.
        layer->Space = ParticleSpace::Local;
        layer->IgnoresTimeScale = true;
    }
    return effect;
}

}
