#pragma once

#include "games/shared/match/displayers.h"
#include "games/shared/match/leaderboard.h"
#include "kit/widgets/standard_panels.h"
#include "kit/widgets/widgets.h"

// What a match looks like. Set the board's `Match` and enlist its players first.
//
//     auto& ui = kit::Interface();
//     AddMatchTimer(ui, match);
//     kit::TitleScreen(kit::Panel(ui, UIPanelName::TITLE_SCREEN), name, howToPlay).Play.OnClick(match, ...);
//     AddLiveRows(kit::Panel(ui, UIPanelName::GAMEPLAY), board);
//     ResultsScreen(kit::Panel(ui, UIPanelName::IO_SESSION_END), board);
//     DeathScreen(kit::Panel(ui, UIPanelName::IO_DEAD), match, "Have another go!");
//     AddAnnouncements(ui);

namespace recess {

inline constexpr Vector2 kLiveRowSize{360, 64};

/// A row for a column or a spot of its own. Its texts and marks follow its height.
IOLeaderboardItem& AddLeaderboardRow(ObjectArg parent, kit::Spot spot = {}, Vector2 size = kLiveRowSize);
/// The best three in the top right corner and the human's own row in the top left.
/// It raises `PlayerScoresToDisplay` to the number of players, so that any of them can show among the three.
void AddLiveRows(ObjectArg panel, Leaderboard& board);
/// The countdown at the top of the screen, under the panels made after it.
IOTimerDisplayer& AddMatchTimer(UIController& ui, TimedMatch& match);
/// The banner and its manager, over the panels made before it.
void AddAnnouncements(UIController& ui);

/// A row for each player and a button named "next" that plays again, with confetti for a human who came first.
void ResultsScreen(UIPanel& panel, Leaderboard& board);
/// Its button, named "retry", plays again.
kit::ResultParts DeathScreen(UIPanel& panel, TimedMatch& match, std::string remark);

/// A tag that stays turned to the camera, about 4 units wide and 2 high above its origin at a scale of 1.
IOInfoDisplayer3D& AddNameTag(Object& parent, Vector3 position, float scale = 1);

/// A floating joystick for a touch zone on that surface.
struct JoystickParts {
    UIRect& Base;
    UIRect& Head;
};
JoystickParts AddJoystick(Object& surface);

}
