/*
 * Places orbs over the planet's surface and tops them up as they are eaten. OrbBehavior::Die
 * lowers the spawner's count, and OnPhysicsStep answers by placing at most one orb per step until
 * the target is reached again. The two meet through OrbSpawner::Instance, set on the spawner's
 * first frame.
 */
#include "games/arena/snakes/orbs.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "games/shared/planet.h"

namespace recess::snakes {
namespace {

/// One draw in this many may give a special orb.
constexpr int kSpecialDraw = 10;
/// Orbs float this high over the surface.
constexpr float kHover = 1;

}

Ref<OrbBehavior> OrbOf(const Collider& trigger) {
    if (!trigger.HasTag(OrbBehavior::kTag)) return {};
    return trigger.Owner().FindInParents<OrbBehavior>();
}

void OrbBehavior::Die() {
    if (OrbSpawner::Instance) OrbSpawner::Instance->DecreasedAmountOrbsAlive();
    if (dieParticles) Copy(*dieParticles, Owner().Position(), kNoRotation).Owner().SetActive(true);
    Destroy(Owner());
}

void OrbSpawner::OnFirstFrame() {
    Instance = this;
    for (int i = 0; i < nbOrbToSpawn; ++i) PlaceOrb();
}

void OrbSpawner::OnPhysicsStep() {
    if (amountOrbsAlive < nbOrbToSpawn) PlaceOrb();
}

void OrbSpawner::PlaceOrb() {
    if (allOrbTemplates.empty() || !planetLevel) return;
    // True for one value out of 0 to 9. The pick includes the ordinary orb, so with three
    // templates about one orb in fifteen is special.
    const bool special = Random().Int(0, kSpecialDraw) == 1;
    const Ref<OrbBehavior> chosen = special ? Random().Pick(allOrbTemplates) : allOrbTemplates.front();
    if (!chosen) return;
    const Vector3 centre = planetLevel->Position();
    // A planet of width 40 puts orbs 1 + 20 = 21 from its centre.
    const Vector3 p = centre + Random().OnUnitSphere() * (kHover + planetLevel->LocalScale().x * 0.5f);
    OrbBehavior& orb = Copy(*chosen, p, kNoRotation, Owner());
    orb.Owner().SetActive(true);
    if (const auto planet = planetLevel->Find<PlanetScript>()) planet->AlignToPlanet(orb.Owner());
    ++amountOrbsAlive;
}

}
