#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "framework/flow/roles.h"

namespace recess {

class Image;
class Label;
class Outline;
class SpriteRenderer;
class Text3D;
class TextField;

}

namespace recess::rope {

/// One row of a result panel's ranking.
class LeaderboardElement : public Component {
public:
    Ref<Image> banner, rankImage;
    /// Drawn across the row of someone who dropped out.
    Ref<Object> crossLine;
    Ref<Label> username;
    /// Marks the player's own row.
    Ref<Outline> playerOutline;
    /// Filled in by the board that holds the row.
    Color playerSuccessBannerColor = kWhite, gameOverBannerColor = kWhite;
    Sprite successRankSprite, gameOverRankSprite;

    void MakeSuccessElement(bool player, const std::string& newUsername);
    void MakeGameOverElement(bool player, const std::string& newUsername);
};

/// Passes the opponents off as other players: it names them, and ranks everyone on the result panels.
class LeaderboardManager : public Component, public MatchLeaderboard {
public:
    static inline Ref<LeaderboardManager> Instance;

    /// What the opponents may be called; at least one name for each of them.
    std::vector<std::string> usernames;
    std::vector<std::string> availableUsernames;
    /// In the order of the manager's opponents.
    std::vector<std::string> currentUsernames;
    std::string playerUsername;
    Ref<TextField> playerNameInput;
    /// Top row first; at least as many as there are characters.
    std::vector<Ref<LeaderboardElement>> successLeaderboardElements, gameOverLeaderboardElements;
    Color playerSuccessBannerColor = kWhite, gameOverBannerColor = kWhite;
    Sprite successRankSprite, gameOverRankSprite;
    int oppoCountAtStart = 0;

    /// Names the opponents and hides every row.
    void InitializeGame(int totalPlayersNumber);
    /// Both boards fill only in the arena.
    void InitializeSuccessLeaderboard(int totalPlayersNumber) override;
    /// `playerPosition` counts from 1, the winner.
    void InitializeGameOverLeaderboard(int totalPlayersNumber, int playerPosition) override;
    /// Stored at once; the player's label shows it from the next load.
    void EditPlayerName(const std::string& newPlayerName);

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    static bool HasOpponents();
    /// Shows rows 0 to `count` - 1 of the list, and hides the rest; answers false for an empty list.
    bool ShowRows(const std::vector<Ref<LeaderboardElement>>& rows, int count, std::string_view missing) const;
    LeaderboardElement& Styled(LeaderboardElement& row) const;
    /// The name given to opponent `i`, or an empty one.
    std::string OpponentName(int i) const;
};

/// Hands out flags and names to labels, at random.
class FakeOpponentUIGenerator : public Component {
public:
    static inline Ref<FakeOpponentUIGenerator> Instance;

    std::vector<Sprite> _flagsSprites;
    std::vector<std::string> _names;

    void SetupFakeFlag(SpriteRenderer& flagSprite) const;
    std::string GetRandomFakeName() const;

private:
    void OnCreated() override;
};

/// A label with a made-up player's flag and name. Two labels may show the same name.
class FakeIOUI : public Component {
public:
    Ref<SpriteRenderer> _flagRenderer;
    Ref<Text3D> _fakeName;

private:
    void OnFirstFrame() override;
};

}
