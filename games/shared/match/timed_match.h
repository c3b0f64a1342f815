#pragma once

#include "engine/core/component.h"
#include "games/shared/match/io_game_state.h"

namespace recess {

/// Runs one match against the clock: the title, the time banners and one of the two end panels.
/// A game's manager derives from it and brings a class-wide instance and events of its own.
class TimedMatch : public Component {
public:
    float SessionTime = 60;
    IOGameState CurrentGameState = IOGameState::INITIAL_STATE;

    /// The game's class-wide events. The end is raised when it is decided, not when its panel shows.
    virtual Event<>& Started() const = 0;
    virtual Event<>& Ended() const = 0;

    bool InGame() const { return CurrentGameState == IOGameState::IN_GAME; }
    /// 0 outside a match.
    float ElapsedSessionTime() const;
    /// The full length outside a match.
    float RemainingSessionTime() const { return std::max(0.f, SessionTime - ElapsedSessionTime()); }

    void StartSession();
    /// After the human's death the state stays `IN_GAME` for two more seconds. Nothing changes a `TIME_UP`.
    void StopSession(bool humanDead = false);
    void Retry();

protected:
    /// An override sets the game's instance and calls this.
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Runs as the match starts, before the event. By default it schedules the time banners.
    virtual void BeginSession();
    /// The first step of a stop that takes effect.
    virtual void OnStopping(bool /*humanDead*/) {}
    /// Runs once the state is `TIME_UP`, before the event.
    virtual void OnTimeUp() {}
    /// Has the match end that many seconds from now, in place of any earlier end.
    void StopAfter(float seconds);

    float gameStartTime = 0;

private:
    void ScheduleTimeBanner(std::string_view callName, int secondsLeft);
    void delayedKillGameOver();
};

}
