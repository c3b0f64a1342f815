/*
 * Runs a scene's registered player as a script, one step per frame, until the panels show an end
 * or the time is up. `Perform` is itself a sequence: in each step it judges the level, advances
 * the player's own script, and yields for the game's frame. A reload clears the scene flag, upon
 * which it builds a new player.
 */
#include "playtest/auto_player.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>

namespace recess {
namespace {

// In order of preference: the first one that can be found is pressed, so consent comes before
// play.
constexpr std::array kWayPastTitle{"consent-accept", "play", "claim", "close"};
constexpr std::array kWinningPanels{"LEVEL_SUCCESS", "IO_SESSION_END"};
constexpr std::array kLosingPanels{"GAME_OVER", "ASK_REVIVE", "IO_DEAD"};
/// Keeps a player's numbers apart from those of a game with the same seed.
constexpr std::uint64_t kPlayerStream = 0x706c61796572;

/// Reads false again once the scene has been reloaded.
SceneScoped<bool> g_SceneHasPlayer;

std::map<std::string, AutoPlayer::Factory, std::less<>>& Factories() {
    // Made on first use, because `PlayerFor` constants register while other static objects are
    // still being set up.
    static std::map<std::string, AutoPlayer::Factory, std::less<>> factories;
    return factories;
}

}

std::string_view ToText(Outcome outcome) {
    return std::array{"playing", "won", "lost"}.at(static_cast<int>(outcome));
}

void AutoPlayer::Register(std::string_view scene, Factory factory) {
    // The first registration of a scene stays; `emplace` ignores a later one.
    Factories().emplace(scene, std::move(factory));
}

bool AutoPlayer::ExistsFor(std::string_view scene) {
    return Factories().contains(scene);
}

Sequence AutoPlayer::Perform(Assignment assignment, Outcome& outcome) {
    // The frame number gives a second player in the same run other numbers, while repeating the
    // same run repeats them.
    Generator seeds(assignment.Seed + kPlayerStream + Time::Frame());
    std::unique_ptr<AutoPlayer> player;
    std::optional<Sequence> script;
    outcome = Outcome::Playing;

    for (int framesLeft = FramesIn(assignment.Seconds);; --framesLeft) {
        if (!player || !*g_SceneHasPlayer) {
            if (player) player->m_Hand.LetGo();
            // The script runs on the old player's members, so it has to go before that player is
            // replaced.
            script.reset();
            player = Factories().at(CurrentScene().Name)();
            player->m_Goal = assignment.Aim;
            player->m_Hand = Hand(assignment.Jitter, seeds.Int(0, INT_MAX));
            player->m_Random = Generator(seeds.Int(0, INT_MAX));
            script = player->Play();
            g_SceneHasPlayer = true;
        }
        const bool sound = Guard(nullptr, "automatic player", [&] {
            outcome = player->Judge();
            // A script that has ended is dropped, and judging goes on without it. At zero frames
            // left the level is judged once more, but the script no longer moves.
            if (outcome == Outcome::Playing && framesLeft > 0 && script && !script->Advance()) script.reset();
        });
        if (!sound || outcome != Outcome::Playing || framesLeft <= 0) break;
        co_await NextFrame();
    }

    const bool touching = player->m_Hand.IsDown();
    player->m_Hand.LetGo();
    // One more frame lets the game see the finger lift.
    if (touching) co_await NextFrame();
}

Outcome AutoPlayer::Judge() const {
    const auto shown = ShownPanels();
    // Wins are looked for first, so a winning panel outweighs a losing one shown with it.
    if (std::ranges::find_first_of(shown, kWinningPanels) != shown.end()) return Outcome::Won;
    if (std::ranges::find_first_of(shown, kLosingPanels) != shown.end()) return Outcome::Lost;
    return Outcome::Playing;
}

Sequence AutoPlayer::LeaveTitle() {
    while (IsPanelShown("TITLE_SCREEN") || FindButton("play")) {
        const auto way =
            std::ranges::find_if(kWayPastTitle, [](const char* name) { return FindButton(name).has_value(); });
        if (way == kWayPastTitle.end()) {
            co_await NextFrame();
        } else {
            co_await m_Hand.Press(*way);
        }
    }
}

}
