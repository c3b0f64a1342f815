#include "engine/render/camera.h"
#include "games/words/aqueduct/aqueduct.h"
#include "playtest/auto_player.h"

namespace recess::words {
namespace {

constexpr float kPause = 0.4f;
constexpr int kMostTurns = 4;
constexpr int kMostAdded = 3;
constexpr float kBetweenAdditions = 2;

/// Goes down the level piece by piece, with V to bring each into view, and taps it until its openings face both
/// the piece before it and the piece after it.
class AqueductPlayer final : public AutoPlayer {
    Sequence Play() override {
        co_await LeaveTitle();
        co_await Until([] { return AqueductManager::Instance && AqueductManager::Instance->CurrentLevel; });
        co_await UnscaledSeconds(0.5f);
        const Ref<AqueductLevel> level = AqueductManager::Instance->CurrentLevel;
        const auto& parts = level->PartsInLevel;
        // Space turns the start piece too while it is the current one; turned away, it can only be mended there.
        while (!Faces(0, 1)) {
            if (level->currentPartIndex != 0) {
                // A new player takes over after the reload.
                co_await m_Hand.TapKey(Key::Escape);
                co_await UnscaledSeconds(60);
            }
            co_await m_Hand.TapKey(Key::Space);
            co_await UnscaledSeconds(kPause);
        }
        for (std::size_t k = 1; k < parts.size(); ++k) {
            if (level->currentPartIndex < static_cast<int>(k)) {
                co_await m_Hand.TapKey(Key::V);
                co_await UnscaledSeconds(kPause);
            }
            for (int turn = 0; turn < kMostTurns && !Fits(k); ++turn) {
                co_await m_Hand.Tap(Vector2(Camera::Main()->WorldToScreen(parts[k]->Owner().Position() + kUp * 15.f)));
                co_await UnscaledSeconds(kPause);
            }
        }
        // Then it lengthens the aqueduct a few pieces with A, and starts afresh with another level.
        for (int added = 0; added < kMostAdded; ++added) {
            co_await UnscaledSeconds(kBetweenAdditions);
            co_await m_Hand.TapKey(Key::A);
        }
        co_await UnscaledSeconds(kBetweenAdditions);
        co_await m_Hand.TapKey(Key::Escape);
        co_await UnscaledSeconds(60);
    }

    /// Whether piece `from` has an opening toward piece `to`.
    static bool Faces(std::size_t from, std::size_t to) {
        const auto& parts = AqueductManager::Instance->PartsInLevel;
        const Vector3 way = parts[to]->Owner().Position() - parts[from]->Owner().Position();
        for (const int side : parts[from]->io) {
            const Vector3 opening = AqueductManager::GetOffsetForOrientation(side + parts[from]->CurrentOrientation);
            if (glm::dot(opening, way) > 0.1f) return true;
        }
        return false;
    }

    /// Whether piece k opens toward its neighbours in the chain.
    static bool Fits(std::size_t k) {
        const std::size_t count = AqueductManager::Instance->PartsInLevel.size();
        return Faces(k, k - 1) && (k + 1 == count || Faces(k, k + 1));
    }
};

const PlayerFor<AqueductPlayer> kPlayer{"aqueduct"};

}
}
