/*
 * Gives the opponents names when a game starts and later fills the ranking on the result panels.
 * The names dealt out in the first frame are kept in opponent order, and both boards look them up
 * by that index. Filling a board sets which rows are visible, copies the board's colours and
 * sprites into each shown row, then gives the row its success or game-over look. Separately, a
 * generator hands random flags and names to decorative labels.
 */
#include "games/rope/leaderboard.h"

#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/text_3d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "games/rope/game_manager.h"
#include "games/rope/opponent.h"
#include "games/rope/player.h"

namespace recess::rope {
namespace {

constexpr Color kRunnerUpInk{0.5f, 0.5f, 0.5f, 1};

}

// Sets the same properties as `MakeGameOverElement`, so a row can change from one look to the
// other with nothing left over.
void LeaderboardElement::MakeSuccessElement(bool player, const std::string& newUsername) {
    crossLine->SetActive(false);
    rankImage->Picture = successRankSprite;
    playerOutline->SetEnabled(player);
    username->Text = newUsername;
    username->Tint = player ? kWhite : kRunnerUpInk;
    banner->Tint = player ? playerSuccessBannerColor : kWhite;
}

void LeaderboardElement::MakeGameOverElement(bool player, const std::string& newUsername) {
    crossLine->SetActive(true);
    banner->Tint = gameOverBannerColor;
    rankImage->Picture = gameOverRankSprite;
    playerOutline->SetEnabled(player);
    username->Text = newUsername;
    username->Tint = kWhite;
}

void LeaderboardManager::OnCreated() {
    Instance = this;
    MatchLeaderboard::Instance = this;
    playerUsername = Prefs::GetText(kPlayerNameKey, std::string(kDefaultPlayerName));
    if (playerNameInput) playerNameInput->SetText(playerUsername);
}

void LeaderboardManager::OnFirstFrame() {
    // Waits for the first frame because it needs the manager's instance and its list of opponents.
    InitializeGame(GameManager_Rinza::Instance->CharacterCountAtStart());
}

void LeaderboardManager::InitializeGame(int totalPlayersNumber) {
    availableUsernames.insert(availableUsernames.end(), usernames.begin(), usernames.end());
    const auto& opponents = GameManager_Rinza::Instance->Opponents();
    oppoCountAtStart = Count(opponents);
    // Stops at the shortest of the three: with 5 opponents but 4 names, the last opponent keeps
    // its label as it was and ranks under an empty name.
    for (int i = 0; i < oppoCountAtStart && i < totalPlayersNumber && !availableUsernames.empty(); ++i) {
        const int drawn = EffectsRandom().Int(0, Count(availableUsernames));
        currentUsernames.push_back(availableUsernames[drawn]);
        opponents[i]->SetName(availableUsernames[drawn]);
        // A drawn name leaves the pool, so two opponents share one only if the list holds it
        // twice.
        availableUsernames.erase(availableUsernames.begin() + drawn);
    }
    for (const auto* rows : {&successLeaderboardElements, &gameOverLeaderboardElements}) {
        for (const auto& row : *rows) row->Owner().SetActive(false);
    }
}

bool LeaderboardManager::ShowRows(const std::vector<Ref<LeaderboardElement>>& rows, int count,
                                  std::string_view missing) const {
    if (rows.empty()) {
        Log::Error(std::string(missing));
        return false;
    }
    for (int i = 0; i < Count(rows); ++i) rows[i]->Owner().SetActive(i < count);
    // Outside the arena the answer is false too, though the rows have been switched by then.
    return GameManager_Rinza::Instance && GameManager_Rinza::Instance->IsIO();
}

// Must run before either `Make` method, which reads the colours and sprites copied here.
LeaderboardElement& LeaderboardManager::Styled(LeaderboardElement& row) const {
    row.playerSuccessBannerColor = playerSuccessBannerColor;
    row.gameOverBannerColor = gameOverBannerColor;
    row.successRankSprite = successRankSprite;
    row.gameOverRankSprite = gameOverRankSprite;
    return row;
}

std::string LeaderboardManager::OpponentName(int i) const {
    return i >= 0 && i < Count(currentUsernames) ? currentUsernames[i] : std::string();
}

bool LeaderboardManager::HasOpponents() {
    return GameManager_Rinza::Instance && GameManager_Rinza::Instance->IsIO();
}

void LeaderboardManager::InitializeSuccessLeaderboard(int totalPlayersNumber) {
    // Alone against the rope, there is nobody to rank.
    if (!HasOpponents()) return;
    const auto& rows = successLeaderboardElements;
    if (!ShowRows(rows, totalPlayersNumber, "No success ledeaderboard elements found")) return;
    // With 8 characters and 6 rows, only the first 6 places are listed.
    const int shown = std::min(totalPlayersNumber, Count(rows));
    for (int i = 0; i < shown; ++i) {
        auto& row = Styled(*rows[i]);
        if (i == 0) {
            row.MakeSuccessElement(true, playerUsername);
        } else {
            // The player takes row 0, so row 1 shows opponent 0, row 2 opponent 1, and so on.
            row.MakeGameOverElement(false, OpponentName(i - 1));
        }
    }
}

void LeaderboardManager::InitializeGameOverLeaderboard(int totalPlayersNumber, int playerPosition) {
    if (!HasOpponents()) return;
    const auto& rows = gameOverLeaderboardElements;
    if (!ShowRows(rows, totalPlayersNumber, "No game over ledeaderboard elements found")) return;
    const int shown = std::min(totalPlayersNumber, Count(rows));
    // From place 3 the player gets row 2: rows 0 and 1 show opponents 0 and 1, and row 3 shows
    // opponent 2, so nobody is skipped or repeated. A place below 1 would break this, listing
    // opponent 0 twice. A place beyond the last row leaves the player unlisted.
    const int playerRow = playerPosition - 1;
    for (int i = 0; i < shown; ++i) {
        auto& row = Styled(*rows[i]);
        if (i == playerRow) {
            row.MakeGameOverElement(true, playerUsername);
        } else if (i == 0) {
            row.MakeSuccessElement(false, OpponentName(0));
        } else if (i < playerRow) {
            row.MakeGameOverElement(false, OpponentName(i));
        } else {
            row.MakeGameOverElement(false, OpponentName(i - 1));
        }
    }
}

void LeaderboardManager::EditPlayerName(const std::string& newPlayerName) {
    // Boards filled from now on show the new name, since they read this field.
    playerUsername = newPlayerName;
    Prefs::SetText(kPlayerNameKey, newPlayerName);
}

void FakeOpponentUIGenerator::OnCreated() {
    if (Instance) {
        // The first generator stays. A later one removes only its own component, not the object
        // that carries it.
        DestroyComponent(this);
        return;
    }
    Instance = this;
}

void FakeOpponentUIGenerator::SetupFakeFlag(SpriteRenderer& flagSprite) const {
    // With no flags to choose from, the renderer keeps the picture it has.
    if (_flagsSprites.empty()) return;
    flagSprite.Picture = _flagsSprites[EffectsRandom().Int(0, Count(_flagsSprites))];
}

std::string FakeOpponentUIGenerator::GetRandomFakeName() const {
    return _names.empty() ? std::string() : _names[EffectsRandom().Int(0, Count(_names))];
}

void FakeIOUI::OnFirstFrame() {
    const auto& generator = FakeOpponentUIGenerator::Instance;
    if (!generator) return;
    generator->SetupFakeFlag(*_flagRenderer);
    _fakeName->Text = generator->GetRandomFakeName();
}

}
