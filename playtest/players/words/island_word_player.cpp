/*
 * Plays the word islands by tapping tiles where the main camera shows them. It waits for the level
 * and its islands, then works on the island the level names as current, tapping tiles in list
 * order and pressing the validate button. The loop follows the level's own counter, so an island
 * that stays current is tried again.
 */
#include "engine/render/camera.h"
#include "games/words/solitaire/word_islands.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr float kPause = 0.3f;

/// Spells each island's word, tapping its tiles in the word's order, and sends it once the camera has moved on.
class IslandWordPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        co_await Until([] { return WordIslandManager::Instance && FindInScene<WorldIslandLevel>(); });
        const Ref<WorldIslandLevel> level = FindInScene<WorldIslandLevel>();
        co_await Until([&] { return !level->IslandsInLevel.empty(); });
        co_await UnscaledSeconds(0.5f);
        while (level->currentIsland < Count(level->IslandsInLevel)) {
            co_await Until([] { return !WordIslandManager::Instance->IsConsuming(); });
            const Ref<WordIsland> island = level->IslandsInLevel[static_cast<std::size_t>(level->currentIsland)];
            for (const auto& tile : island->TilesInIsland) {
                // Skipping selected tiles matters on a second try at an island, where another tap
                // on them is not wanted.
                if (!tile->IsSet() || tile->Selected) continue;
                co_await m_Hand.Tap(Vector2(Camera::Main()->WorldToScreen(tile->LetterGO->Position())));
                co_await UnscaledSeconds(kPause);
            }
            co_await UnscaledSeconds(1.2f);
            if (FindButton("validate")) co_await m_Hand.Press("validate");
            co_await UnscaledSeconds(1.5f);
        }
    }
};

const PlayerFor<IslandWordPlayer> kPlayer{"word-islands"};

}
}
