#pragma once

#include "engine/particles/particle_system.h"
#include "kit/palette.h"

// Ready-made particle effects. Each adds a system to `host`, with further layers as its children, and answers it for
// fine tuning. They suit things one or two units tall: scale the host for another size. Up is the host's up.
//
//     player.Sparks = kit::Sparks(body.AddChild("sparks"));                  // played in place
//     player.LandPuff = kit::Spawnable(kit::DustRing(NewTemplate("dust")));  // copied to where it is needed
//     panel.Confetti = kit::OverInterface(kit::Confetti(panel.AddChild("confetti")));
namespace recess::kit {

// These go off once at each `Play`.

/// A cannon of bright paper that flies about five units up and flutters down.
ParticleSystem& Confetti(Object& host);
/// A small round cloud, for jumps and for things that appear or vanish.
ParticleSystem& Puff(Object& host, Color color = kWhite);
/// Dust that rolls outward along the ground, for landings.
ParticleSystem& DustRing(Object& host, Color color = kWhite);
/// A ring that spreads along the ground and fades.
ParticleSystem& Ripple(Object& host, Color color = kWhite);
/// A few twinkling glints, for pickups.
ParticleSystem& Sparkle(Object& host, Color color = kYellow);
/// Streaks flying from an impact.
ParticleSystem& Sparks(Object& host, Color color = kGold);
/// Spinning stars and glints, for a perfect move.
ParticleSystem& StarBurst(Object& host, Color color = kYellow);
/// A flash, a fireball, sparks and smoke, about four units across.
ParticleSystem& Explosion(Object& host);
/// Solid tumbling chunks. Set `Collisions.Plane` to have them bounce on a floor.
ParticleSystem& Debris(Object& host, Color color = kWhite);
/// Drops thrown up over a ripple.
ParticleSystem& Splash(Object& host, Color color = kWater);

// These run from `Play` until `Stop`.

ParticleSystem& Fire(Object& host);
ParticleSystem& Smoke(Object& host, Color color = kSilver);
/// Glints that keep appearing around a prize, or trail behind something that moves.
ParticleSystem& Glitter(Object& host, Color color = kYellow);

// These fill a box around the host, and play by themselves.

ParticleSystem& Snow(Object& host, Vector3 boxSize);
/// Specks of light that drift in the air.
ParticleSystem& Motes(Object& host, Vector3 boxSize, Color color = kWhite);

// Ways to use them.

/// Makes a template of it: each copy plays at once and removes itself when it is over.
ParticleSystem& Spawnable(ParticleSystem& effect);
/// Fits it to a place in a canvas, where it plays on while the game is paused.
ParticleSystem& OverInterface(ParticleSystem& effect, float pixelsPerUnit = 180);

}
