#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace recess::slicing_timing {

/// A block of the tunnel. A normal one bursts and scores when the player hits it; an enemy one kills the player.
/// Anything that knocks a block sets it falling and drifting.
class Jovra_Breakable : public Component {
public:
    bool IsEnemy = false;
    /// Has scored, and never scores again.
    bool Primed = false;
    /// Has burst.
    bool Destroyed = false;
    Ref<ParticleSystem> m_SelfExplosionParticles;
    Ref<Body> m_SelfRigidbody;
    Ref<Collider> m_SelfCollider;
    Ref<MeshRenderer> m_SelfMeshRenderer;
    Vector3 defaultPosition{0};

    void Initialize(bool enemy, const MaterialPtr& material);
    void SetEnemy();
    void SetFriendly();
    void Prime();
    void Explode();
    void AddExplosionForceToNeighboors();
    void FindReferences();

private:
    void OnFirstFrame() override;
    void OnContactEnter(const Contact& contact) override;
};

/// Makes a whole cluster of blocks normal or enemy.
class Jovra_BreakableGroup : public Component {
public:
    bool IsEnemy = false;
    std::vector<Ref<Jovra_Breakable>> BreakablesInGroup;

    void SetEnemy();
    void SetFriendly();
    void InitGroup();
    void FindChildren();
};

}
