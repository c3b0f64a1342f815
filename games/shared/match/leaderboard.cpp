/*
 * Sorts the players by score, gives them ranks from that order, and then lets the rows place
 * themselves. A row stays bound to its player and looks the rank up, so ranks have to be set
 * before rows are updated. `UpdateScoreboard` refreshes scores and ranks at once, and a timer
 * repeats the sort each second. When the match ends, a last sort feeds the result rows.
 */
#include "games/shared/match/leaderboard.h"

#include <algorithm>

#include "engine/math/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/shared/match/announcement_manager.h"
#include "games/shared/match/participant.h"
#include "games/shared/match/timed_match.h"

namespace recess {
namespace {

constexpr float kRowShade = 0.85f;
constexpr int kLiveRanks = 3;
constexpr int kEveryRank = 3000;

}

void IOLeaderboardItem::SetPlayer(Participant& player) {
    DisplayedPlayer = player;
    BackgroundImage->Tint = player.PlayerColor * kRowShade;
    PlayerNameDisplayer->Text = player.PlayerName;
    YouHighlight->SetActive(player.HumanPlayer);
    RankDisplayer->Text = "1";
    DeadDisplayerGO->SetActive(false);
}

void IOLeaderboardItem::UpdateDisplay() {
    ScoreDisplayer->Text = ToText(DisplayedPlayer->CurrentScore());
}

void IOLeaderboardItem::UpdateRank(int maxDisplayedRank) {
    const int rank = DisplayedPlayer->CurrentRank();
    Owner().SetActive(rank <= maxDisplayedRank);
    if (rank > maxDisplayedRank) return;

    const bool alive = DisplayedPlayer->IsAlive;
    // A dead player's number is left alone, as the skull shows instead of it.
    if (alive) RankDisplayer->Text = ToText(rank);
    RankDisplayer->Owner().SetActive(alive);
    DeadDisplayerGO->SetActive(!alive);
    // Rank 1 goes to child 1, so the parent needs something else as child 0. The hidden model
    // fills that place for the live rows, and "RankZero" does for the results.
    Owner().SetSiblingIndex(rank);
}

void Leaderboard::Enlist(Participant& player) {
    InGamePlayers.emplace_back(player);
    player.Board = this;
    player.Match = Match;
}

int Leaderboard::AliveCount() const {
    return static_cast<int>(std::ranges::count_if(InGamePlayers, [](const auto& player) { return player->IsAlive; }));
}

void Leaderboard::OnFirstFrame() {
    // This must come before the first sort, because it takes the front player for the human, and
    // sorting moves players.
    InitLeaderboard();
    CallEvery("SortLeaderboard", 1, 1, &Leaderboard::SortLeaderboard);
    Match->Ended().Add(this, &Leaderboard::OnGameEnd);
}

void Leaderboard::InitLeaderboard() {
    if (InGamePlayers.empty()) return;
    HumanScoreDisplayer->SetPlayer(*InGamePlayers.front());
    for (int i = 0; i < std::min(PlayerScoresToDisplay, Count(InGamePlayers)); ++i) {
        IOLeaderboardItem& row = Copy(*DisplayerModel, DisplayerModel->Owner().Parent());
        row.Owner().SetActive(true);
        row.SetPlayer(*InGamePlayers[i]);
        PlayerScoreDisplayers.emplace_back(row);
    }
}

void Leaderboard::SortLeaderboard() {
    // Rising order means the last player gets rank 1: scores of 5, 9 and 2 become 2, 5, 9 with
    // ranks 3, 2, 1. Equal scores keep their order, so ranks don't flicker between sorts, and at 0
    // all round the human, listed first, ranks last.
    std::ranges::stable_sort(InGamePlayers, {}, [](const auto& player) { return player->CurrentScore(); });
    int rank = Count(InGamePlayers);
    for (const auto& player : InGamePlayers) player->SetRank(rank--);

    // Best first, or a later row would push an earlier one out of its place.
    Rows rows = PlayerScoreDisplayers;
    std::ranges::sort(rows, {}, [](const auto& row) { return row->DisplayedPlayer->CurrentRank(); });
    for (const auto& row : rows) row->UpdateRank(kLiveRanks);
    // The limit is far above any likely rank, so the human's own row stays visible.
    if (HumanScoreDisplayer->DisplayedPlayer) HumanScoreDisplayer->UpdateRank(kEveryRank);
}

void Leaderboard::UpdateScoreboard() {
    if (HumanScoreDisplayer->DisplayedPlayer) HumanScoreDisplayer->UpdateDisplay();
    for (const auto& row : PlayerScoreDisplayers) row->UpdateDisplay();
    SortLeaderboard();
}

void Leaderboard::CheckGameEnd() {
    const int alive = AliveCount();
    const bool humanDead =
        std::ranges::any_of(InGamePlayers, [](const auto& player) { return player->HumanPlayer && !player->IsAlive; });
    // The human's death ends the match however many others are alive. If the human is the last one
    // standing, `StopSession` gets false.
    if (alive < 2 || humanDead) {
        Match->StopSession(humanDead);
    } else {
        Announce(ToText(alive) + " players remaining!", AnnouncementIconName::REMAINING_PLAYERS);
    }
}

void Leaderboard::ShowBest(const Rows& rows) {
    // The list is in rising order, so reading it backwards gives the best player first.
    auto player = InGamePlayers.rbegin();
    for (const auto& row : rows) {
        if (player == InGamePlayers.rend()) {
            row->Owner().SetActive(false);
            continue;
        }
        row->SetPlayer(**player++);
        row->UpdateDisplay();
        row->UpdateRank(PlayerScoresToDisplay);
    }
}

void Leaderboard::OnGameEnd() {
    // Scores may have changed since the last timed sort, and `ShowBest` relies on the order of the
    // list.
    SortLeaderboard();
    ShowBest(ResultDisplayers);
}

}
