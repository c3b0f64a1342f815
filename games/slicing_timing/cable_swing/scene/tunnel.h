#pragma once

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "games/slicing_timing/cable_swing/spawn_manager.h"
#include "kit/models/shape.h"

// The tunnel that the swinging games fly through.
namespace recess::slicing_timing {

inline constexpr float kCeilingHeight = 13;
/// Strong enough that a bounce off the ground stays clear of the roof.
inline constexpr float kGravity = 18;

/// What the shot cable can hold on to.
Layer CeilingLayer();

/// Shared by every slab and block of a kind, so that a theme recolours them all.
struct TunnelMaterials {
    MaterialPtr GroundA = MakeMaterial({.Gloss = 0});
    MaterialPtr GroundB = MakeMaterial({.Gloss = 0});
    MaterialPtr Normal = MakeMaterial({.Gloss = 0.5f});
    MaterialPtr Enemy = MakeMaterial({.Gloss = 0.5f});
};

/// With its themes.
Jovra_LevelManager& AddLevels(const TunnelMaterials& materials);
/// A floor tagged "Ground" at height 0 and a roof tagged "Ceiling" at `kCeilingHeight`, well past the end of a track.
void AddTunnel(const TunnelMaterials& materials);
/// A round rider with goggles, 0.6 in radius.
kit::Shape RiderShape();
/// An inactive anchor with a hook, for a joint that holds the cable's upper end.
Object& CableAnchor();
/// A thin dark line of two points, hidden.
LineRenderer& CableLine();
/// Looks at the tunnel from its side and follows `target` along it. It can be shaken.
Camera& AddSideCamera(Object& target);

}
