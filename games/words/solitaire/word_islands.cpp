/*
 * Lays out the islands of a trip and moves the camera along them as their words are spelt. The
 * level asks the bank for random words, and each island spreads the letters of its word over
 * adjoining holders, one copied tile per letter. Selecting a tile leads to TryValidateIsland,
 * which advances the level once a valid selection uses as many letters as the island has tiles.
 * The level then watches each frame for the end of the trip.
 */
#include "games/words/solitaire/word_islands.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/ui/ui_controller.h"

namespace recess::words {

void WordIslandManager::OnFirstFrame() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    UpdateCurrentWord();
}

// The whole trip is laid out up front; NextIsland only counts on and moves the camera.
void WorldIslandLevel::OnFirstFrame() {
    for (int i = 0; i < kIslands; ++i) InitIsland(WordBankManager::Instance->GetRandomWordFixedLength());
}

void WorldIslandLevel::OnFrame() {
    if (!WordIslandManager::Instance) return;
    const WordIslandManager& manager = *WordIslandManager::Instance;
    // The last island is passed as soon as its word is selected, before it is sent. The checks on
    // the selection and on consuming hold the end back until both are over, and m_Finished keeps
    // the event from being raised again on later frames.
    if (m_Finished || currentIsland < Count(IslandsInLevel) || !manager.SelectedLetters.empty() ||
        manager.IsConsuming()) {
        return;
    }
    m_Finished = true;
    Finished.Raise();
}

void WorldIslandLevel::InitIsland(const std::string& word) {
    std::string spelt = word;
    for (int attempt = 0;; ++attempt) {
        Log::Info("Word is : " + spelt);
        WordIsland& island = Copy(*WordIslandManager::Instance->IslandModel, Owner());
        island.Owner().SetActive(true);
        const bool placed = island.InitIsland(spelt);
        // A failed island already holds some tiles, so it is destroyed whole and a fresh copy
        // starts with another word. The limit on attempts keeps the loop from running on for ever.
        if (!placed && attempt + 1 < kMostWords) {
            // The word does not fit the island's holders: try another.
            DestroyNow(island.Owner());
            spelt = WordBankManager::Instance->GetRandomWordFixedLength();
            continue;
        }
        // The island is not in the list yet, so the size is its own index: the first lies at 0,
        // the second one kSpacing further on.
        island.Owner().SetLocalPosition(kForward * kSpacing * static_cast<float>(IslandsInLevel.size()));
        IslandsInLevel.emplace_back(island);
        return;
    }
}

void WorldIslandLevel::NextIsland() {
    ++currentIsland;
    // After the last island currentIsland equals the count, which OnFrame takes as the sign that
    // the trip is over.
    if (currentIsland >= Count(IslandsInLevel)) return;
    // The camera moves by the distance between the two islands, not to the island itself, and so
    // keeps its height and its view.
    const Vector3 step = IslandsInLevel[static_cast<std::size_t>(currentIsland)]->Owner().Position() -
                         IslandsInLevel[static_cast<std::size_t>(currentIsland - 1)]->Owner().Position();
    Object& camera = Camera::Main()->Owner();
    TweenPosition(camera, camera.Position() + step, 1).Ease(Ease::InOutSine);
}

// Grows the word as one connected patch. The first letter takes a random holder, and each later
// one a free holder beside any tile already placed, not necessarily the previous letter's. On
// false the tiles placed so far remain, and the caller discards the island.
bool WordIsland::InitIsland(const std::string& word) {
    const WordIslandManager& manager = *WordIslandManager::Instance;
    for (const char c : word) {
        Ref<Fornu_TileHolder> holder;
        if (TilesInIsland.empty()) {
            if (TileHolders.empty()) return false;
            // The upper bound of Int has to be exclusive here, since Count is one past the last
            // index.
            holder = TileHolders[static_cast<std::size_t>(Random().Int(0, Count(TileHolders)))];
        } else {
            // Only tiles with a free holder beside them can take the next letter; without any it cannot go on.
            std::vector<Ref<Fornu_Tile>> open;
            for (const auto& tile : TilesInIsland) {
                if (!tile->ParentHolder->FreeNeighboors().empty()) open.push_back(tile);
            }
            if (open.empty()) return false;
            const auto free =
                open[static_cast<std::size_t>(Random().Int(0, Count(open)))]->ParentHolder->FreeNeighboors();
            holder = free[static_cast<std::size_t>(Random().Int(0, Count(free)))];
        }
        Fornu_Tile& tile = Copy(*manager.TileModel, Owner());
        tile.Owner().SetActive(true);
        // Going through unsigned char keeps a byte above 127 from being sign-extended where char
        // is signed: 0xE9 becomes 0x00E9, not 0xFFE9.
        tile.SetLetter(BagLetter(static_cast<char16_t>(static_cast<unsigned char>(c))));
        // Takes the holder before the next letter looks for a free one, so that no two tiles share
        // a place.
        holder->SetTile(tile);
        TilesInIsland.emplace_back(tile);
        tile.ParentIsland = *this;
    }
    return true;
}

void WordIsland::TryValidateIsland() {
    const WordIslandManager& manager = *WordIslandManager::Instance;
    // A valid word shorter than the island does not move the trip on. The word the island was
    // built from is not compared, only validity and length.
    if (manager.CurrentWordValid && manager.SelectedLetters.size() == TilesInIsland.size()) ParentLevel->NextIsland();
}

// Makes a 5 by 5 grid of holders, 5 units apart, beside the model under its parent; without a
// model it does nothing. Links are made in a second pass, when every holder exists.
void WordIsland::SpawnHolderGrid() {
    if (!HolderModel) return;
    constexpr int kSide = 5;
    HolderGrid.assign(kSide, std::vector<Ref<Fornu_TileHolder>>(kSide));
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            Fornu_TileHolder& holder = Copy(*HolderModel, HolderModel->Owner().Parent());
            holder.Owner().SetActive(true);
            holder.Owner().SetLocalPosition({5.f * i, 0, 5.f * j});
            HolderGrid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = holder;
        }
    }
    for (int a = 0; a < kSide; ++a) {
        for (int b = 0; b < kSide; ++b) {
            auto& neighbours = HolderGrid[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]->Neighboors;
            for (const auto& [x, y] :
                 {std::pair{a - 1, b}, std::pair{a + 1, b}, std::pair{a, b - 1}, std::pair{a, b + 1}}) {
                // Drops the places beyond the edge: of the four around corner (0, 0), only (1, 0)
                // and (0, 1) remain.
                if (x >= 0 && y >= 0 && x < kSide && y < kSide) {
                    neighbours.push_back(HolderGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
                }
            }
        }
    }
}

}
