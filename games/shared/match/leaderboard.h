#pragma once

#include "engine/core/component.h"

namespace recess {

class Image;
class Label;
class Participant;
class TimedMatch;

/// One row of a leaderboard.
class IOLeaderboardItem : public Component {
public:
    Ref<Participant> DisplayedPlayer;
    Ref<Image> BackgroundImage;
    Ref<Label> RankDisplayer;
    Ref<Object> DeadDisplayerGO;
    Ref<Label> PlayerNameDisplayer;
    Ref<Label> ScoreDisplayer;
    Ref<Object> YouHighlight;

    void SetPlayer(Participant& player);
    /// Shows the score.
    void UpdateDisplay();
    /// Hides the row if its player ranks lower than that; otherwise moves it to the child position of its rank.
    void UpdateRank(int maxDisplayedRank);
};

/// Ranks the participants, drives the live and the result rows, and decides after each death whether the match ends.
class Leaderboard : public Component {
public:
    using Rows = std::vector<Ref<IOLeaderboardItem>>;

    Ref<TimedMatch> Match;
    /// Copied beside itself for the live rows.
    Ref<IOLeaderboardItem> DisplayerModel;
    /// The human first. Each sort puts them in rising order of score.
    std::vector<Ref<Participant>> InGamePlayers;
    /// The live rows: they stay with the players listed first, and show while those are among the best three.
    Rows PlayerScoreDisplayers;
    Ref<IOLeaderboardItem> HumanScoreDisplayer;
    Rows ResultDisplayers;
    /// How many live rows there are, and the lowest rank that the results show.
    int PlayerScoresToDisplay = 3;

    /// Adds a player, and tells it of this board and of its `Match`.
    void Enlist(Participant& player);
    int AliveCount() const;

    virtual void InitLeaderboard();
    virtual void UpdateScoreboard();
    virtual void CheckGameEnd();
    void SortLeaderboard();

protected:
    void OnFirstFrame() override;
    /// Binds rows to the players, best first. Rows beyond the last player are hidden.
    void ShowBest(const Rows& rows);

private:
    void OnGameEnd();
};

}
