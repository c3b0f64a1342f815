#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_settings.h"

namespace recess {

class ParticleCollider;

/// A living particle, in the space that its system simulates in.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Color Tint;
    float Size = 1;
    /// The world scale of the system's object at birth; 1 in local space.
    float Scale = 1;
    float Age = 0;
    float Lifetime = 1;
    /// Degrees about `Axis`, and degrees a second.
    float Angle = 0;
    float Spin = 0;
    Vector3 Axis = kForward;
};

/// Emits and moves particles; a `ParticleRenderer` on the same object draws them.
/// `Play`, `Pause`, `Stop` and `Clear` also reach the systems on the object's descendants.
class ParticleSystem : public Component {
public:
    // When particles are born.
    bool PlayWhenEnabled = false;
    bool Loop = false;
    /// The length of a cycle in seconds.
    float Duration = 1;
    /// Seconds between `Play` and the start of the first cycle, during which it plays without emitting.
    float StartDelay = 0;
    /// A looping system starts as if it had been playing for a lifetime.
    bool Prewarm = false;
    /// Destroys the object once this system and those below it have played and their last particle has died.
    bool DestroyWhenFinished = false;
    /// Switches the rate and the bursts off while the system plays on.
    bool EmissionEnabled = true;
    /// Particles a second, any fraction of one included: 1.5 gives three every two seconds, without drift.
    float Rate = 0;
    std::vector<Burst> Bursts;
    int MaxParticles = 500;

    // How they are born.
    EmitterShape Shape;
    FloatRange Lifetime = 1;
    FloatRange StartSpeed = 0;
    FloatRange StartSize = 1;
    FloatRange StartAngle = 0;
    /// Degrees a second.
    FloatRange Spin = 0;
    /// Each particle spins about an axis of its own instead of in the plane of the picture.
    bool Tumble = false;
    Color StartColor = kWhite;
    /// When not empty, `StartColor` is multiplied by one of these at random.
    std::vector<Color> Palette;

    // How they live.
    ParticleSpace Space = ParticleSpace::World;
    /// In world space, whether the object's scale scales sizes, speeds and gravity. In local space it always does.
    bool FollowsScale = true;
    bool IgnoresTimeScale = false;
    /// An acceleration along the world's axes.
    Vector3 Gravity{0};
    /// Speed falls by this power of e each second.
    float Drag = 0;
    /// Factors at evenly spaced moments from birth to death; empty for none.
    std::vector<float> SizeOverLife;
    std::vector<Color> ColorOverLife;
    ParticleCollisions Collisions;

    /// Resumes a paused system and starts any other anew, keeping its particles. A playing loop is left alone.
    void Play();
    /// Freezes the system and its particles where they are.
    void Pause();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Gives birth to particles at once where the object now stands, playing or not.
    void Emit(int count);

    /// True from `Play` until it is paused or stopped or, without `Loop`, its last particle has died.
    bool IsPlaying() const { return m_Run->Playing && !m_Run->Paused; }
    bool IsPaused() const { return m_Run->Paused; }
    /// Whether this system or one below it still plays or has particles: true from `Play` on, start delay included,
    /// and false once a one-shot and its children have finished.
    bool IsAlive() const;
    int ParticleCount() const { return Count(m_Run->Particles); }
    std::span<const Particle> Particles() const { return m_Run->Particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// The frame loop's step for all systems.
    static void AdvanceAll();

private:
    struct RunState {
        std::vector<Particle> Particles;
        bool Playing = false;
        bool Paused = false;
        /// Whether it has played or emitted since it was enabled, and so can finish.
        bool Begun = false;
        bool Warm = false;
        /// Seconds into the cycle; negative during the start delay.
        float Clock = 0;
        /// The fraction of a particle that the rate still owes. A double, so that whole seconds come out whole.
        double Owed = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override { *m_Run = {}; }

    void Begin();
    void Advance();
    void Simulate(float seconds, ParticleCollider& collider);
    void EmitDue(float seconds);
    Particle NewParticle() const;
    bool IsBusy() const { return m_Run->Playing || !m_Run->Particles.empty(); }
    std::vector<Ref<ParticleSystem>> Family() const;

    NotCopied<RunState> m_Run;
};

}
