#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/widgets/interface.h"

namespace recess {

class GameManager;

}

// Finished screens for games that need no special ones. Each answers its parts, to wire up and to add to.
namespace recess::kit {

struct TitleParts {
    UIPanel& Panel;
    Label& Logo;
    /// Named "play".
    Button& Play;
};

struct ResultParts {
    UIPanel& Panel;
    Label& Heading;
    /// Holds the rest. Its lower half is taken by the two parts below.
    Object& Card;
    /// A line for a score or a remark.
    Label& Detail;
    /// Named "retry" after a loss and "next" after a win.
    Button& Proceed;
    /// The success screen's three stars, left, middle and right; none on the other screens.
    std::vector<Ref<Image>> Stars;

    /// Keeps `Proceed` from taking presses until the panel has been on screen for `seconds`, and then until every
    /// finger is lifted, so that a touch begun earlier never clicks it. For games played by holding the screen.
    ResultParts ProceedAfter(float seconds = 0.6f) const;
};

// Each of these furnishes a panel, of any class and name, that it is given.

/// Two confetti cannons at the sides of `parent`, which fire each time it is shown.
Object& ConfettiOnShow(ObjectArg parent);

/// The game's name (one or two lines), the play button, how to play and the settings menu.
TitleParts TitleScreen(UIPanel& panel, std::string name, std::string howToPlay);
ResultParts GameOverScreen(UIPanel& panel, std::string heading = "GAME OVER");
/// With stars, rays and confetti. All three stars are lit until `EarnStars` says otherwise.
ResultParts SuccessScreen(UIPanel& panel, std::string heading = "LEVEL COMPLETE");
/// Lights the first `earned` of the success screen's stars, from the left, and dims the others.
void EarnStars(const std::vector<Ref<Image>>& stars, int earned);

struct StandardParts {
    TitleParts Title;
    /// Empty.
    UIPanel& Gameplay;
    ResultParts GameOver;
    ResultParts Success;
};

/// The four panels of a plain level, with their buttons wired to the manager's `StartSession` and `Retry`.
StandardParts StandardPanels(UIController& ui, GameManager& manager, std::string name, std::string howToPlay);

}
