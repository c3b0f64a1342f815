/*
 * Runs the life of particles from birth to removal. Enabled systems join a roster that AdvanceAll
 * walks; each Advance warms up if asked, simulates one step, reports bullet hits and may then
 * destroy its object. Within a step, emission comes first, then motion and collision, then removal
 * of the dead. Clock, debt of particles and play flags live in m_Run, which Play, Pause, Stop and
 * Clear change for the whole family.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/roster.h"
#include "engine/particles/particle_collisions.h"

namespace recess {
namespace {

constexpr float kWarmUpStep = 0.1f;
/// The share of a particle by which sums of frame times may fall short of a whole one.
constexpr double kRounding = 1e-4;

RunScoped<Roster<ParticleSystem>> g_Systems;

float Draw(FloatRange range, Generator& random) {
    return random.Float(range.Min, range.Max);
}

/// The value at `t`, from 0 to 1, of evenly spaced keys.
template <class T>
T Sample(const std::vector<T>& keys, float t, T neutral) {
    if (keys.empty()) return neutral;
    const int last = Count(keys) - 1;
    // With keys 1, 0.5 and 0 and t = 0.75, place is 1.5, halfway between the second and third
    // keys, which gives 0.25. At t = 1 there is no next key, hence the min below.
    const float place = Clamp01(t) * static_cast<float>(last);
    const int before = static_cast<int>(place);
    return Lerp(keys[before], keys[std::min(before + 1, last)], place - static_cast<float>(before));
}

/// A direction drawn evenly from those within `degrees` of `direction`.
Vector3 Stray(Vector3 direction, float degrees, Generator& random) {
    if (degrees <= 0) return direction;
    // Drawing the cosine evenly spreads directions evenly over the cap; drawing the angle evenly
    // would crowd them around the middle. For 60 degrees it ranges from 0.5 to 1.
    const float ahead = random.Float(std::cos(Radians(degrees)), 1);
    const Vector2 aside = Rotated({std::sqrt(std::max(0.f, 1 - ahead * ahead)), 0}, random.Float(0, 360));
    return Facing(direction) * Vector3(aside, ahead);
}

/// Where a particle is born and the way it faces, before it strays.
Ray Launch(const EmitterShape& shape, Generator& random) {
    const Vector3 axis = Unit(shape.Axis);
    switch (shape.Kind) {
        case EmitterKind::Sphere: {
            const Vector3 outward = random.OnUnitSphere();
            // The cube root fills the ball evenly. Half the radius encloses an eighth of the
            // volume, and a draw of 0.125 lands exactly there.
            return {outward * shape.Radius * std::cbrt(random.Float()), outward};
        }
        case EmitterKind::Ring: {
            const Vector3 outward = Facing(axis) * Vector3(Rotated({1, 0}, random.Float(0, 360)), 0);
            return {outward * shape.Radius, outward};
        }
        case EmitterKind::Box:
            // The box keeps to the object's axes whatever Axis is; Axis only sets the direction of
            // flight.
            return {Vector3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)} * shape.BoxSize / 2.f, axis};
        default: return {Facing(axis) * Vector3(random.InUnitCircle() * shape.Radius, 0), axis};
    }
}

}

void ParticleSystem::Play() {
    for (const auto& system : Family()) system->Begin();
}

void ParticleSystem::Pause() {
    // An idle system is not marked as paused, since it has nothing to freeze.
    for (const auto& system : Family()) system->m_Run->Paused = system->IsBusy();
}

void ParticleSystem::Stop() {
    // Clearing Paused as well lets the particles of a paused system move again and die out.
    for (const auto& system : Family()) system->m_Run->Playing = system->m_Run->Paused = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family()) system->m_Run->Particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsLive() || count <= 0) return;
    // Advance skips a system that has not begun, so without this, particles emitted without Play
    // would hang still.
    m_Run->Begun = true;
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) m_Run->Particles.push_back(NewParticle());
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Family(), [](const auto& system) { return system->IsLive() && system->IsBusy(); });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.Size * particle.Scale * Sample(SizeOverLife, Ratio(particle.Age, particle.Lifetime), 1.f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.Tint * Sample(ColorOverLife, Ratio(particle.Age, particle.Lifetime), kWhite);
}

void ParticleSystem::AdvanceAll() {
    g_Systems->ForEach([](ParticleSystem& system) { Guard(&system, "particles", [&] { system.Advance(); }); });
}

void ParticleSystem::OnEnabled() {
    g_Systems->Add(*this);
    if (PlayWhenEnabled) Play();
}

void ParticleSystem::Begin() {
    RunState& run = *m_Run;
    // A one-shot that is still playing starts over, while a playing loop keeps its clock.
    const bool carriesOn = run.Playing && (run.Paused || Loop);
    if (!carriesOn) {
        // Fields not named here return to their defaults, so the system owes nothing and may
        // prewarm again. The particles are moved into the new state before it replaces the old
        // one. A StartDelay of 2 sets the clock to -2, and emission begins at 0.
        run = {
            .Particles = std::move(run.Particles), .Playing = true, .Begun = true, .Clock = -std::max(StartDelay, 0.f)};
    }
    run.Paused = false;
}

void ParticleSystem::Advance() {
    // This also keeps a system that has never played or emitted from counting as finished and
    // being destroyed below.
    if (!m_Run->Begun || m_Run->Paused) return;
    // One collider for the whole frame, so that each object struck hears of it once.
    ParticleCollider collider(*this);
    // The exchange comes last in the condition, so Warm is set only when the warm-up really runs,
    // once per start. A longest lifetime of 0.25 seconds takes three steps.
    if (Prewarm && Loop && m_Run->Playing && !std::exchange(m_Run->Warm, true)) {
        for (int i = CeilToInt(Lifetime.Max / kWarmUpStep); i > 0; --i) Simulate(kWarmUpStep, collider);
    }
    const float seconds = IgnoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (IsBusy() && seconds > 0) Simulate(seconds, collider);

    // Last, because a handler may do anything to this system.
    collider.ReportHits();
    if (DestroyWhenFinished && IsLive() && !IsAlive()) Destroy(Owner());
}

void ParticleSystem::Simulate(float seconds, ParticleCollider& collider) {
    // Before the motion, so newborn particles move and age by the full step in which they are
    // born.
    if (m_Run->Playing) EmitDue(seconds);

    const Vector3 gravity = Space == ParticleSpace::Local ? Owner().DirectionToLocal(Gravity) : Gravity;
    // Exponential, so two half steps slow a particle as much as one whole step. A Drag of 1 leaves
    // about 37% of the speed after a second.
    const float slowing = std::exp(-Drag * seconds);
    for (Particle& particle : m_Run->Particles) {
        const Vector3 from = particle.Position;
        particle.Velocity = (particle.Velocity + gravity * particle.Scale * seconds) * slowing;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
        collider.Collide(particle, from);
    }
    std::erase_if(m_Run->Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    // A one-shot counts as playing until its cycle is over and its last particle is gone.
    if (!Loop && m_Run->Clock >= Duration && m_Run->Particles.empty()) m_Run->Playing = false;
}

void ParticleSystem::EmitDue(float seconds) {
    RunState& run = *m_Run;
    const float from = run.Clock;
    run.Clock += seconds;
    const float to = run.Clock;
    const bool wraps = Loop && to >= Duration;
    if (wraps) run.Clock = Wrap(to, Duration);
    // The clock has already moved on, so bursts that fall due while emission is off are skipped,
    // not made up later.
    if (!EmissionEnabled) return;

    for (const Burst& burst : Bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once. With a Duration of 1, a looping step from 0.9 to 1.1 wraps the clock to 0.1 and
        // fires bursts at 0.95 and at 0.
        if ((from <= burst.At && burst.At < to) || (wraps && burst.At < run.Clock)) Emit(burst.Count);
    }
    // Only the part of the step that lies within the cycle emits: not the start delay, nor what follows a one-shot.
    const float emitting = (Loop ? to : std::min(to, Duration)) - std::max(from, 0.f);
    run.Owed += static_cast<double>(std::max(0.f, Rate)) * std::max(0.f, emitting);
    // Ten steps that add up to 0.99999 still give a whole particle. The debt then turns slightly
    // negative, so the early birth is paid back and the rate does not drift.
    const double due = std::floor(run.Owed + kRounding);
    // No step emits more than the system can hold; what a rate owes beyond that is dropped, not saved up.
    Emit(static_cast<int>(std::min(due, static_cast<double>(std::max(MaxParticles, 0)))));
    run.Owed = due > MaxParticles ? 0 : run.Owed - due;
}

Particle ParticleSystem::NewParticle() const {
    // Bullets decide the game, so they must not depend on how many other effects have played.
    Generator& random = Collisions.Bullets ? Random() : EffectsRandom();
    const Ray launch = Launch(Shape, random);
    const Vector3 direction = Stray(launch.Direction, Shape.Spread, random);
    // Initialisers run in the order written, so the order of fields fixes the order of random
    // draws; changing it changes what a given generator state produces.
    Particle particle{.Position = launch.Origin,
                      .Velocity = direction * Draw(StartSpeed, random),
                      .Tint = Palette.empty() ? StartColor : StartColor * random.Pick(Palette),
                      .Size = Draw(StartSize, random),
                      .Lifetime = Draw(Lifetime, random),
                      .Angle = Draw(StartAngle, random),
                      .Spin = Draw(Spin, random),
                      .Axis = Tumble ? random.OnUnitSphere() : kForward};
    if (Space == ParticleSpace::World) {
        // The root mean square of the three scales: (2, 2, 2) gives 2, and (1, 1, 5) gives 3.
        if (FollowsScale) particle.Scale = Length(Owner().Scale()) / Length(Vector3(1));
        particle.Position = Owner().Position() + Owner().DirectionToWorld(particle.Position) * particle.Scale;
        particle.Velocity = Owner().DirectionToWorld(particle.Velocity) * particle.Scale;
    }
    return particle;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family() const {
    // Includes this system itself, which Play and the others rely on, as they act only through
    // this list.
    return Owner().FindAllInChildren<ParticleSystem>();
}

}
