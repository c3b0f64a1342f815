#pragma once

#include "engine/render/material.h"
#include "framework/flow/level_manager.h"
#include "games/shared/match/leaderboard.h"
#include "games/shared/match/participant.h"
#include "games/shared/match/timed_match.h"

namespace recess {
class Camera;
}

namespace recess::snakes {

/// The snake arena's match. A human who ranks first when the clock runs out goes up a level.
class GameManager_Pelko : public TimedMatch {
public:
    static inline Ref<GameManager_Pelko> Instance;
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameEnded;

    Event<>& Started() const override { return OnGameStarted; }
    Event<>& Ended() const override { return OnGameEnded; }

protected:
    void OnCreated() override;
    void OnTimeUp() override;
};

/// A snake's player. `ControlledSnake` is the snake's root, with its `PlayerSnake` or `EnemySnake`.
class IOPlayer_Pelko : public Participant {
public:
    Ref<Object> ControlledSnake;

    /// Counts whatever the match is doing, and leaves the leaderboard as it is.
    void InitScore(int n);
    /// The human's view widens a little with each new segment.
    void Upgrade();

protected:
    void OnFirstFrame() override;
};

/// Adds rows that always show the best players, and the counts of the living and of the human's kills.
class IOLeaderboard_Pelko : public Leaderboard {
public:
    static inline Ref<IOLeaderboard_Pelko> Instance;

    /// Refreshed at each change of score, best first.
    Rows LeaderboardInGameDisplayers;
    Ref<Label> playerStillAlive;
    Ref<Label> playerKills;

    void InitLeaderboard() override;
    void UpdateScoreboard() override;
    void CheckGameEnd() override;

protected:
    void OnCreated() override { Instance = this; }
};

/// The look of one planet.
class LevelTheme_Pelko : public LevelTheme {
public:
    Color skyColor = kWhite;
    Color hazeColor = kWhite;
    MaterialPtr planetMaterial;
    /// The light that falls from the sky.
    Color ambiantLight = kWhite;
};

/// Dresses the planet for the stored level, one theme after another.
class LevelManager_Pelko : public LevelManager {
public:
    std::vector<Ref<LevelTheme_Pelko>> AvailablePelkoThemes;
    Ref<LevelTheme_Pelko> CurrentThemePelko;
    Ref<LevelTheme_Pelko> debugTheme_Pelko;
    Ref<Camera> mainCamera;
    /// Carries the planet's mesh renderer.
    Ref<Object> planet;

    using LevelManager::ApplyTheme;
    void ApplyCurrentTheme() override;
    void ApplyTheme(int i) override;
    void ApplyPelkoTheme(const LevelTheme_Pelko& theme);
    /// Copies the sky, the light and the planet's material into `debugTheme_Pelko`.
    void DEBUG_SaveToDEBUGTheme_Pelko();

protected:
    void OnCreated() override;
};

}
