#pragma once

#include <utility>
#include <vector>

#include "games/shooters/catapult/catapult.h"

namespace recess::catapult {

/// Keeps the guards coming without end: a group that reaches the wall before the catapult runs back to the castle
/// and forms up again, and once every guard is down a fresh wave marches out.
class Siege : public Component {
public:
    /// An inactive object whose children are the groups of a wave.
    Ref<Object> WaveTemplate;
    /// The live copy of it.
    Ref<Object> CurrentWave;
    /// Guards step toward smaller z; none goes past this.
    float WallZ = 3;
    /// Long enough for what flew off the last guards to be cleared away, so that nobody forms up on it.
    float NextWaveDelay = kLitterSeconds + 0.2f;
    /// Copied to where a guard appears; optional.
    Ref<ParticleSystem> FormUpPuff;

    /// Guards knocked down since the start.
    int Knocked() const;
    int Wave() const { return m_Wave; }
    /// How many times a group has reached the wall.
    int Breaches() const { return m_Breaches; }

    void NextWave();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void NoteHomes();
    bool HasReachedTheWall(const Yulma_EnemyGroup& group) const;
    void SendBack(const Yulma_EnemyGroup& group);
    void FormUp(Yulma_Enemy& enemy);

    std::vector<std::pair<Ref<Yulma_Enemy>, Vector3>> m_Homes;
    int m_KnockedBefore = 0;
    int m_Wave = 1;
    int m_Breaches = 0;
};

}
