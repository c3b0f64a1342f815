/*
 * Runs the blocks of the tunnel from contact to burst and lets a group recolour its blocks
 * together. A contact first knocks the block loose; then a player's hit either kills the player or
 * primes the block, which scores, flashes white and explodes when the flash ends. Primed and
 * Destroyed each go from false to true once, so repeated contacts neither score nor burst twice.
 * Component references are tested before use, so a block lacking one skips that effect.
 */
#include "games/slicing_timing/cable_swing/breakable.h"

#include "engine/core/journal.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/settings/vibration_manager.h"
#include "games/slicing_timing/cable_swing/player_control_hinge.h"
#include "games/slicing_timing/cable_swing/spawn_manager.h"

namespace recess::slicing_timing {
namespace {

/// Contacts while the scene settles in are not the player's.
constexpr float kSettleSeconds = 0.3f;
constexpr float kDrift = 20;
constexpr float kFlashSeconds = 0.25f;
constexpr float kBlastRadius = 2;
constexpr float kBlastForce = 10;
constexpr int kLastLevelWithoutEnemies = 2;

}

// Sets the flag and the material together, so a block's look matches what it does on contact.
void Jovra_Breakable::Initialize(bool enemy, const MaterialPtr& material) {
    IsEnemy = enemy;
    if (m_SelfMeshRenderer) m_SelfMeshRenderer->SetMaterial(material);
}

void Jovra_Breakable::SetEnemy() {
    Initialize(true, Jovra_SpawnManager::Instance()->EnemyBreakableColor);
}

void Jovra_Breakable::SetFriendly() {
    Initialize(false, Jovra_SpawnManager::Instance()->NormalBreakableColor);
}

void Jovra_Breakable::FindReferences() {
    m_SelfExplosionParticles = Owner().Find<ParticleSystem>();
    m_SelfRigidbody = Owner().Find<Body>();
    m_SelfCollider = Owner().Find<Collider>();
    m_SelfMeshRenderer = Owner().FindInChildren<MeshRenderer>();
}

void Jovra_Breakable::OnFirstFrame() {
    defaultPosition = Owner().Position();
    // IsEnemy must be settled before the first frame for this to catch the block: an enemy at
    // level index 2 is switched off, at index 3 it stays.
    if (LevelManager::Instance && LevelManager::Instance->CurrentLevelIndex <= kLastLevelWithoutEnemies && IsEnemy) {
        Owner().SetActive(false);
    }
}

void Jovra_Breakable::OnContactEnter(const Contact& contact) {
    if (Time::SinceLoad() < kSettleSeconds) return;
    if (m_SelfRigidbody) {
        m_SelfRigidbody->UseGravity = true;
        // Comes before the tag tests, so a block struck by another block also falls and drifts,
        // though it neither scores nor kills.
        m_SelfRigidbody->AddForce(kRight * Random().Float(-kDrift, kDrift));
    }
    const Object& other = contact.Other;
    if (other.Tag() == Owner().Tag()) return;
    if (!other.HasTag("Player")) return;
    if (IsEnemy) {
        Jovra_PlayerControlHinge::Instance->Die();
        if (m_SelfRigidbody) {
            m_SelfRigidbody->SetKinematic(true);
            m_SelfRigidbody->UseGravity = false;
        }
    } else {
        Prime();
    }
}

void Jovra_Breakable::Prime() {
    if (Primed) return;
    VibrationManager::VibrateLight();
    // Set at once, because the collider stays on during the 0.25 s flash and more contacts can
    // arrive.
    Primed = true;
    GameManager::Instance->AddScore(1);
    if (IsEnemy || !m_SelfMeshRenderer) return;
    TweenProperty(*m_SelfMeshRenderer, &MeshRenderer::Tint, &MeshRenderer::SetTint, kWhite, kFlashSeconds)
        .OnComplete(this, &Jovra_Breakable::Explode);
}

void Jovra_Breakable::Explode() {
    if (Destroyed) return;
    Destroyed = true;
    if (m_SelfExplosionParticles) m_SelfExplosionParticles->Play();
    // Only the mesh is hidden. The object stays active because the particle system sits on it and
    // has to keep playing.
    if (m_SelfMeshRenderer) m_SelfMeshRenderer->SetEnabled(false);
    if (m_SelfRigidbody) m_SelfRigidbody->SetKinematic(true).SetVelocity(Vector3(0));
    if (m_SelfCollider) m_SelfCollider->SetEnabled(false);
}

void Jovra_Breakable::AddExplosionForceToNeighboors() {
    for (const Ref<Collider>& near : Physics::OverlapSphere(Owner().Position(), kBlastRadius)) {
        const Ref<Body> body = near->AttachedBody();
        if (!body) continue;
        Log::Info("addexpl : " + near->Owner().Name());
        // A kinematic body ignores forces, so it is released before the blast. A body with several
        // colliders in the sphere is pushed once for each.
        body->SetKinematic(false);
        body->UseGravity = true;
        body->AddExplosionForce(kBlastForce, Owner().Position(), kBlastRadius);
    }
}

void Jovra_BreakableGroup::SetEnemy() {
    IsEnemy = true;
    InitGroup();
}

void Jovra_BreakableGroup::SetFriendly() {
    IsEnemy = false;
    InitGroup();
}

void Jovra_BreakableGroup::InitGroup() {
    const Jovra_SpawnManager& spawner = *Jovra_SpawnManager::Instance();
    // Reads IsEnemy, so the setters store it before calling. An empty list changes nothing;
    // FindChildren fills it.
    for (const Ref<Jovra_Breakable>& block : BreakablesInGroup) {
        block->Initialize(IsEnemy, IsEnemy ? spawner.EnemyBreakableColor : spawner.NormalBreakableColor);
    }
}

void Jovra_BreakableGroup::FindChildren() {
    // Includes inactive blocks, so those switched off are recoloured with the rest.
    BreakablesInGroup = Owner().FindAllInChildren<Jovra_Breakable>(Search::IncludeInactive);
}

}
