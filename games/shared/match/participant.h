#pragma once

#include "engine/core/component.h"

namespace recess {

class Leaderboard;
class TimedMatch;

/// One player of a match, human or not. A game's class adds what it drives.
class Participant : public Component {
public:
    bool HumanPlayer = false;
    bool IsAlive = true;
    Color PlayerColor = kWhite;
    /// A bot draws its own when it is created.
    std::string PlayerName;
    /// `Leaderboard::Enlist` sets both. Points count without a board too.
    Ref<TimedMatch> Match;
    Ref<Leaderboard> Board;

    int CurrentScore() const { return m_CurrentScore; }
    /// 1 is the best.
    int CurrentRank() const { return m_CurrentRank; }
    void SetRank(int i) { m_CurrentRank = i; }

    /// Points count only while the match runs.
    void AddScore(int n);
    /// For good. The leaderboard then decides whether the match goes on.
    void Die();

protected:
    void OnCreated() override;
    /// Runs after points have counted and the leaderboard shows them.
    virtual void OnScored() {}
    /// Eases the main camera's field of view wider over a second.
    void WidenView(float degrees);

    int m_CurrentScore = 0;

private:
    void updateCamSize(float t);

    int m_CurrentRank = 6;
};

}
