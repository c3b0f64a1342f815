#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "playtest/hand.h"
#include "playtest/inspection.h"

namespace recess {

enum class Goal { Win, Lose, Play };
enum class Outcome { Playing, Won, Lost };

/// "playing", "won" or "lost".
std::string_view ToText(Outcome outcome);

/// What an automatic player is asked to do.
struct Assignment {
    Goal Aim = Goal::Win;
    float Seconds = 120;
    /// Each gesture begins up to this many seconds late.
    float Jitter = 0;
    std::uint64_t Seed = 1;
};

/// Plays one scene. It may look at anything, but acts only through `m_Hand`.
///
///     class BellPlayer : public AutoPlayer {
///         Sequence Play() override {
///             co_await LeaveTitle();
///             const Ref<Ball> ball = FindInScene<Ball>();
///             while (!WantsToLose()) {
///                 co_await Until([&] { return ball->IsUnderBell(); });
///                 co_await m_Hand.Tap();
///             }
///         }
///     };
///     const PlayerFor<BellPlayer> kPlayer{"bell", "bell-endless"};
///
/// The script runs between frames. It is stopped when the level ends, and the game plays on if it ends first.
/// After a reload a new player begins, so a `Ref` found at the start stays good.
class AutoPlayer {
public:
    using Factory = std::function<std::unique_ptr<AutoPlayer>()>;

    virtual ~AutoPlayer() = default;

    static void Register(std::string_view scene, Factory factory);
    static bool ExistsFor(std::string_view scene);
    /// Has the current scene's player play until the level ends or the time is up; then `outcome` tells which.
    static Sequence Perform(Assignment assignment, Outcome& outcome);

protected:
    /// It may begin at the title or in the middle of a level, as after a revive.
    virtual Sequence Play() = 0;
    /// Asked before every frame. By default the panels tell: success and the end of a session are a win;
    /// game over, the revive offer and death are a loss.
    virtual Outcome Judge() const;

    /// Presses `play`, and whatever stands before it, for as long as the title screen shows.
    Sequence LeaveTitle();
    bool WantsToLose() const { return m_Goal == Goal::Lose; }

    Goal m_Goal = Goal::Win;
    Hand m_Hand;
    /// Draw from this, never from `Random()`, which belongs to the game.
    Generator m_Random;
};

/// Makes `Player` the automatic player of the named scenes.
template <class Player>
struct PlayerFor {
    PlayerFor(std::initializer_list<std::string_view> scenes) {
        for (const auto scene : scenes) AutoPlayer::Register(scene, [] { return std::make_unique<Player>(); });
    }
};

}
