#pragma once

#include <vector>

#include "engine/ui/clip_player.h"

namespace recess {

class Label;

struct CrossPromoGameInfos {
    std::string GameTitle;
    /// The address of the game's page.
    std::string GetURL;
    Film VideoPreview;
};

/// Shows one other game at a time. The games take turns from one scene load to the next.
class CrossPromoManager final : public Component {
public:
    static inline RunScoped<int> CurrentGameDisplayedIndex;

    Ref<Label> GameTitleDisplayer;
    Ref<ClipPlayer> PreviewPlayer;
    std::vector<CrossPromoGameInfos> AvailableGames;

    /// Null when there is none.
    const CrossPromoGameInfos* CurrentGameDisplayed() const;

    void DisplayNextGame();
    void DisplayGame(int i);
    /// Opens the page of the game that is shown, and moves on.
    void Action();

private:
    void OnFirstFrame() override { DisplayNextGame(); }
};

/// Turns its object about its own up axis.
class spin final : public Component {
public:
    /// In degrees a second.
    float RotationSpeed = 0;

private:
    void OnFrame() override { Owner().Turn({0, RotationSpeed * Time::Delta(), 0}); }
};

}
