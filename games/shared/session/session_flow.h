#pragma once

#include "engine/core/component.h"
#include "games/shared/match/io_game_state.h"

namespace recess {

/// Runs one level as a session: the title when the scene starts, the gameplay panel once play starts, the end panel
/// and a raised level when it is won, a reload to play again. A game's manager derives from `SessionManager<T>`,
/// which brings its class-wide instance and events.
///
/// Nothing guards a stop: every won stop writes the title, shows the panel and raises the level once more, so a game
/// stops its session once.
class SessionFlow : public Component {
public:
    IOGameState CurrentGameState = IOGameState::INITIAL_STATE;

    bool InGame() const { return CurrentGameState == IOGameState::IN_GAME; }

    /// What the play button calls. By default it starts the session.
    virtual void InitGame() { StartSession(); }
    /// Does nothing during play.
    void StartSession();
    /// A win writes the level's title, shows `IO_SESSION_END` and raises the level; a loss shows `IO_DEAD` and leaves
    /// the HUD and the level as they are.
    void StopSession(bool win = true);
    void Retry();

    virtual Event<>& Started() const = 0;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The Escape key reloads the scene, whatever the state.
    void OnFrame() override;

    /// The game's own steps as the session starts, before the event.
    virtual void BeginSession() {}
    /// Writes the won level's title on the game's HUD, with the level before it is raised.
    virtual void SetFinalLevelComplete() = 0;
};

/// A session manager with class-wide members of its own: `class GameManager_X : public SessionManager<GameManager_X>`.
template <class Self>
class SessionManager : public SessionFlow {
public:
    static inline Ref<Self> Instance;
    static inline Event<> OnGameStarted;
    /// Declared for subscribers; no step of the session raises it.
    static inline Event<> OnGameEnded;

    Event<>& Started() const override { return OnGameStarted; }

protected:
    void OnCreated() override {
        SessionFlow::OnCreated();
        Instance = static_cast<Self*>(this);
    }
};

}
