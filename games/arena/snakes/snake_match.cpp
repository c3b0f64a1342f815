/*
 * Ties the snakes to the match: who pilots which snake, what the board shows, and how the planet
 * looks at each level. When time runs out with the human in first place, the level goes up, and
 * the level picks the theme. The overrides extend the shared match, board and level classes and
 * call their base versions where those still have work to do.
 */
#include "games/arena/snakes/snake_match.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "framework/settings/vibration_manager.h"
#include "games/arena/snakes/enemy_snake.h"
#include "games/arena/snakes/player_snake.h"

namespace recess::snakes {
namespace {

/// Degrees of field of view for each new segment.
constexpr float kWiderView = 0.1f;

}

void GameManager_Pelko::OnCreated() {
    // Set before the base runs, so that anything it sets off can already find the match.
    Instance = this;
    TimedMatch::OnCreated();
}

void GameManager_Pelko::OnTimeUp() {
    const Ref<PlayerSnake> human = PlayerSnake::Instance;
    // Without a human snake, or before it has a pilot, there is no rank to read and the level
    // stays.
    if (!human || !human->Pilot() || human->Pilot()->CurrentRank() != 1) return;
    if (LevelManager::Instance) LevelManager::Instance->LevelUp();
    VibrationManager::VibrateSuccess();
}

// Waits for the first frame because the scene fills in `ControlledSnake` and `HumanPlayer` only
// after adding this component.
void IOPlayer_Pelko::OnFirstFrame() {
    if (!ControlledSnake) return;
    if (HumanPlayer) {
        if (const auto snake = ControlledSnake->Find<PlayerSnake>()) snake->SetPilot(*this);
    } else if (const auto snake = ControlledSnake->Find<EnemySnake>()) {
        snake->SetPilot(*this);
    }
}

void IOPlayer_Pelko::InitScore(int n) {
    m_CurrentScore = SaturatingAdd(m_CurrentScore, n);
}

void IOPlayer_Pelko::Upgrade() {
    if (HumanPlayer) WidenView(kWiderView);
}

void IOLeaderboard_Pelko::InitLeaderboard() {
    Leaderboard::InitLeaderboard();
    if (playerStillAlive) playerStillAlive->Text = ToText(Count(InGamePlayers));
}

void IOLeaderboard_Pelko::UpdateScoreboard() {
    Leaderboard::UpdateScoreboard();
    ShowBest(LeaderboardInGameDisplayers);
}

void IOLeaderboard_Pelko::CheckGameEnd() {
    // The labels are refreshed before the base check, so the last death is counted even if that
    // check ends the match.
    if (playerStillAlive) playerStillAlive->Text = ToText(AliveCount());
    if (playerKills && PlayerSnake::Instance) playerKills->Text = ToText(PlayerSnake::Instance->GetNbKills());
    Leaderboard::CheckGameEnd();
}

void LevelManager_Pelko::OnCreated() {
    LevelManager::OnCreated();
    ApplyCurrentTheme();
}

void LevelManager_Pelko::ApplyCurrentTheme() {
    // Levels count from 1 and themes from 0, so level 1 wears the first theme.
    ApplyTheme(SaturatingAdd(CurrentLevelIndex, -1));
}

void LevelManager_Pelko::ApplyTheme(int i) {
    if (DEBUG_DontApplyTheme || AvailablePelkoThemes.empty()) return;
    // Wraps round the list: with four themes, level 5 gives index 4 and so the first theme again.
    CurrentThemePelko = AvailablePelkoThemes[Remainder(i, Count(AvailablePelkoThemes))];
    // The theme is remembered even while `OnFire` holds back its look.
    if (!OnFire && CurrentThemePelko) ApplyPelkoTheme(*CurrentThemePelko);
}

void LevelManager_Pelko::ApplyPelkoTheme(const LevelTheme_Pelko& theme) {
    Environment& environment = Environment::Current();
    if (mainCamera) mainCamera->BackgroundColor = theme.skyColor;
    environment.FogColor = theme.hazeColor;
    environment.SkyLight = theme.ambiantLight;
    if (planet && theme.planetMaterial) {
        // Takes a single renderer, the first one found, so the props on the planet keep their own
        // materials.
        if (const auto look = planet->FindInChildren<MeshRenderer>()) look->SetMaterial(theme.planetMaterial);
    }
}

void LevelManager_Pelko::DEBUG_SaveToDEBUGTheme_Pelko() {
    if (!debugTheme_Pelko) return Log::Error("No theme to save on : ");
    if (mainCamera) debugTheme_Pelko->skyColor = mainCamera->BackgroundColor;
    // Fog may have no colour of its own; the sky's colour then stands in for it.
    debugTheme_Pelko->hazeColor = Environment::Current().FogColor.value_or(debugTheme_Pelko->skyColor);
    debugTheme_Pelko->ambiantLight = Environment::Current().SkyLight;
    if (planet) {
        if (const auto look = planet->FindInChildren<MeshRenderer>())
            debugTheme_Pelko->planetMaterial = look->SharedMaterial();
    }
}

}
