/*
 * Checks the guards' groups each frame and answers two cases: a group that reaches the wall is put
 * back at its noted starting places, and once no group is alive a delayed call replaces the wave
 * with a new copy of the template. All of it works on the lists held by Yulma_EnemyManager, which
 * NextWave refills. SendBack relies on the homes noted for the wave, so they must be taken before
 * its guards step.
 */
#include "games/shooters/catapult/siege.h"

#include <cmath>

#include "engine/core/scene.h"
#include "kit/sounds/sound_setup.h"

namespace recess::catapult {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Two guards this far apart along both x and z cannot touch.
constexpr float kRoom = 1;
constexpr float kFarthestBack = 4;

int Fallen(const std::vector<Ref<Yulma_Enemy>>& enemies) {
    return static_cast<int>(std::ranges::count_if(enemies, [](const auto& enemy) { return enemy && !enemy->IsAlive; }));
}

}

int Siege::Knocked() const {
    // Fallen covers just the present wave, so NextWave adds its count to m_KnockedBefore; with 12
    // from earlier waves and 3 down now this gives 15.
    return m_KnockedBefore + Fallen(Yulma_EnemyManager::Instance->EnemiesInPlay);
}

void Siege::OnFirstFrame() {
    NoteHomes();
}

void Siege::NoteHomes() {
    m_Homes.clear();
    for (const auto& enemy : Yulma_EnemyManager::Instance->EnemiesInPlay) {
        if (enemy) m_Homes.emplace_back(enemy, enemy->Owner().Position());
    }
}

void Siege::OnFrame() {
    const auto& groups = Yulma_EnemyManager::Instance->EnemyGroupsInGame;
    const bool anyStanding = std::ranges::any_of(groups, [](const auto& group) { return group && group->IsAlive(); });
    if (!anyStanding) {
        // The delay spans many frames, and without the pending check each of them would queue
        // another wave.
        if (!IsCallPending("NextWave")) CallAfter("NextWave", NextWaveDelay, &Siege::NextWave);
        return;
    }
    for (const auto& group : groups) {
        if (group && HasReachedTheWall(*group)) SendBack(*group);
    }
}

// One living guard at or past WallZ is enough, but a single living guard still in a tween holds
// the answer at false for the whole group.
bool Siege::HasReachedTheWall(const Yulma_EnemyGroup& group) const {
    bool reached = false;
    for (const auto& enemy : group.EnemiesInGroup) {
        if (!enemy || !enemy->IsAlive) continue;
        // Only once the step is over, so that the run home is not undone by the rest of it.
        if (HasTweens(enemy->Owner())) return false;
        reached |= enemy->Owner().Position().z <= WallZ;
    }
    return reached;
}

void Siege::SendBack(const Yulma_EnemyGroup& group) {
    ++m_Breaches;
    kit::PlaySound(kit::Sound::Refuse);
    std::vector<std::pair<Ref<Yulma_Enemy>, Vector3>> runners, others;
    for (const auto& [enemy, home] : m_Homes) {
        if (!enemy || !enemy->IsAlive) continue;
        const bool member = std::ranges::find(group.EnemiesInGroup, enemy) != group.EnemiesInGroup.end();
        (member ? runners : others).emplace_back(enemy, member ? home : enemy->Owner().Position());
    }
    // Home, or as little farther back as leaves room, since another group may be passing there by now.
    const auto crowded = [&](float back) {
        return std::ranges::any_of(runners, [&](const auto& runner) {
            return std::ranges::any_of(others, [&](const auto& other) {
                const Vector3 gap = runner.second + Vector3(0, 0, back) - other.second;
                return std::abs(gap.x) < kRoom && std::abs(gap.z) < kRoom;
            });
        });
    };
    // The whole group shifts by one amount, which keeps its formation. A home at z 8 with an
    // outsider at the same x and z 8.3 is crowded at 0 and 1 (gaps 0.3 and 0.7) and clear at 2. A
    // shift of 4 is taken untested.
    float back = 0;
    while (back < kFarthestBack && crowded(back)) back += kRoom;
    for (const auto& [enemy, home] : runners) {
        enemy->Owner().SetPosition(home + Vector3(0, 0, back));
        FormUp(*enemy);
    }
}

void Siege::FormUp(Yulma_Enemy& enemy) {
    if (FormUpPuff) Copy(FormUpPuff->Owner(), enemy.Owner().Position(), kNoRotation).SetActive(true);
    if (!enemy.ModelGO) return;
    CancelTweens(enemy.ModelGO);
    enemy.ModelGO->SetLocalPosition(Vector3(0));
    enemy.ModelGO->SetLocalScale(0);
    TweenScale(enemy.ModelGO, Vector3(1), kPopSeconds).Ease(Ease::OutBack);
}

void Siege::NextWave() {
    auto& manager = *Yulma_EnemyManager::Instance;
    // Counted before the old wave is destroyed, since Fallen skips references that have gone null.
    m_KnockedBefore += Fallen(manager.EnemiesInPlay);
    if (CurrentWave) Destroy(CurrentWave);
    CurrentWave = Copy(*WaveTemplate);
    CurrentWave->SetActive(true);
    manager.EnemyGroupsInGame = CurrentWave->FindAllInChildren<Yulma_EnemyGroup>();
    manager.GatherEnemies();
    NoteHomes();
    for (const auto& enemy : manager.EnemiesInPlay) FormUp(*enemy);
    kit::PlaySound(kit::Sound::Go);
    ++m_Wave;
}

}
