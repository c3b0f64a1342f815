#include "games/arena/snakes/scene/snake_models.h"
#include "games/arena/snakes/scene/snake_scene.h"
#include "games/arena/snakes/snake_match.h"
#include "games/shared/joystick.h"
#include "games/shared/match/match_screens.h"
#include "kit/widgets/meters.h"

namespace recess::snakes {
namespace {

using namespace kit;

constexpr float kMargin = 20, kTop = 58;

/// The best three in the top right corner, and the human's own row in the top left.
void AddBestRows(UIPanel& gameplay, IOLeaderboard_Pelko& board) {
    Object& column = Column(gameplay, AtTopRight(kMargin, kTop), 12);
    RectOf(column).SetPivot(Anchor::kTopRight);
    // Ranks count from 1, and a row takes the child position of its rank.
    column.AddChild("RankZero");
    constexpr int kBest = 3;
    for (int i = 0; i < kBest; ++i) {
        IOLeaderboardItem& row = AddLeaderboardRow(column);
        row.Owner().SetActive(false);
        board.LeaderboardInGameDisplayers.emplace_back(row);
    }
    // Rows that stay with the players listed first; the best rows above take their place on the screen.
    board.DisplayerModel = AddLeaderboardRow(Hidden(Group(gameplay, "Roster")));

    constexpr Vector2 kOwnSize{350, 84};
    Object& corner = Group(gameplay, "OwnScore", AtTopLeft(kMargin + kOwnSize.x / 2, kTop + kOwnSize.y / 2));
    board.HumanScoreDisplayer = AddLeaderboardRow(corner, {}, kOwnSize);
}

void AddCounts(UIPanel& gameplay, IOLeaderboard_Pelko& board) {
    board.playerStillAlive = Counter(gameplay, Icon::Heart, "0", AtTopLeft(140, 200), 220);
    board.playerKills = Counter(gameplay, Icon::Skull, "0", AtTopLeft(390, 200), 220);
}

}

void AddSnakeInterface(GameManager_Pelko& match, IOLeaderboard_Pelko& board) {
    UIController& ui = Interface();
    AddMatchTimer(ui, match);
    TitleScreen(Panel(ui, UIPanelName::TITLE_SCREEN), "SNAKE\nPLANET", kSnakeHowToPlay)
        .Play.OnClick(match, &TimedMatch::StartSession);

    UIPanel& gameplay = Panel(ui, UIPanelName::GAMEPLAY);
    auto& zone = TouchSurface(gameplay).Add<JoystickController>();
    zone.MaxPixelAmplitude = {220, 220};
    AddFloatingJoystick(zone);
    AddBestRows(gameplay, board);
    AddCounts(gameplay, board);

    ResultsScreen(Panel(ui, UIPanelName::IO_SESSION_END), board);
    DeathScreen(Panel(ui, UIPanelName::IO_DEAD), match, "You ran into another snake. Have another go!");
    AddAnnouncements(ui);
}

}
