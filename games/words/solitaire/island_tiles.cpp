/*
 * Handles taps on an island's letter tiles and keeps each tile's letter, selection flag and look
 * in step. A tap clears the whole selection, deselects the tile or selects it, and
 * WordIslandManager is told of the change. Tiles and holders refer to each other, and a holder is
 * free while it refers to no tile.
 */
#include "games/words/solitaire/island_tiles.h"

#include <fmt/format.h>

#include "framework/settings/vibration_manager.h"
#include "games/words/solitaire/letter_displays.h"
#include "games/words/solitaire/word_islands.h"

namespace recess::words {

void Fornu_Tile::OnClick(Vector3 /*hitPosition*/) {
    ToggleSelection();
}

void Fornu_Tile::ToggleSelection() {
    WordIslandManager& manager = *WordIslandManager::Instance;
    // The tiles of a word being consumed are already empty: a word made of them would read letters that are gone.
    if (manager.IsConsuming()) return;
    if (!IsSet()) {
        manager.ClearSelection();
    } else if (Selected) {
        VibrationManager::VibrateSelection();
        manager.DeselectLetter(*this);
        Deselect();
    } else {
        SelectAndTell();
    }
}

void Fornu_Tile::ForceSelect() {
    if (IsSet() && !Selected && !WordIslandManager::Instance->IsConsuming()) SelectAndTell();
}

// The manager must have the letter before the island is checked, because TryValidateIsland
// compares the number of selected letters with the number of tiles.
void Fornu_Tile::SelectAndTell() {
    Select();
    VibrationManager::VibrateSelection();
    WordIslandManager::Instance->SelectLetter(*this);
    if (ParentIsland) ParentIsland->TryValidateIsland();
}

void Fornu_Tile::Select() {
    if (HighlightGO) HighlightGO->SetActive(true);
    Selected = true;
    TurnAndBreathe(*this, *LetterGO, tweenRotateId);
}

void Fornu_Tile::Deselect() {
    if (HighlightGO) HighlightGO->SetActive(false);
    Selected = false;
    SettleLetter(*this, *LetterGO, tweenRotateId);
}

void Fornu_Tile::SetLetter(const BagLetter& letter) {
    m_Letter = letter;
    m_Set = true;
    if (LetterDisplayer) LetterDisplayer->Text = LetterText(letter.Letter);
    if (ValueDisplayer) ValueDisplayer->Text = fmt::format("{}", letter.Points);
}

void Fornu_Tile::ReplaceLetter(const BagLetter& letter) {
    SetLetter(letter);
    TweenScale(*LetterGO, Vector3(1), 0.5f).Ease(Ease::OutBack);
}

// Only the flag is cleared: m_Letter keeps its old value, but DisplayedLetter returns null from
// here on, even while the letter is still shrinking.
void Fornu_Tile::ConsumeLetter() {
    m_Set = false;
    ShrinkLetter(*LetterGO);
}

void Fornu_Tile::HideInstantly() {
    HideLetter(*LetterGO);
}

void Fornu_Tile::Show(float /*delay*/) {
    FlyLetterIn(*LetterGO);
}

std::vector<Ref<Fornu_TileHolder>> Fornu_TileHolder::FreeNeighboors() const {
    std::vector<Ref<Fornu_TileHolder>> free;
    for (const auto& holder : Neighboors) {
        if (holder && holder->Free()) free.push_back(holder);
    }
    return free;
}

// Links both ways, so that FreeNeighboors of the holders around stops offering this one. The tile
// is moved to the holder but keeps its parent object.
void Fornu_TileHolder::SetTile(Fornu_Tile& tile) {
    TileInHolder = tile;
    tile.Owner().SetPosition(Owner().Position());
    tile.ParentHolder = *this;
}

void Fornu_DeselectRaycast::OnClick(Vector3 /*hitPosition*/) {
    WordIslandManager::Instance->ClearSelection();
}

}
