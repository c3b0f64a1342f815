/*
 * Deals letters onto the free cells of a grid, while the base selection spells, scores and sends
 * the words. The first frame builds the deck before the grid is dealt, because in CLEAR_DECK mode
 * the grid is filled by draws from that deck. In the other modes a set number of letters is dealt
 * one by one, onto the first free cell or a random one.
 */
#include "games/words/solitaire/word_solitaire.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"

namespace recess::words {

void WordSolitaire::OnCreated() {
    Instance = *this;
    if (!LetterGridParent) return;
    for (const auto& cell : LetterGridParent->FindAllInChildren<UILetterDisplayer>()) LetterGrid.push_back(cell);
}

void WordSolitaire::OnFirstFrame() {
    UIController::Instance->ShowPanel(UIPanelName::GAMEPLAY);
    UIDeckDisplayer::Instance->InitDeck(OnStart_TilesInDeck);
    InitGrid();
    UpdateCurrentWord();
}

void WordSolitaire::InitGrid() {
    for (const auto& cell : LetterGrid) {
        cell->Deselect();
        cell->HideInstantly();
    }
    if (GAME_MODE == WordSolitaireMode::CLEAR_DECK) {
        FillGrid();
        return;
    }
    // With the default of 5 tiles the delays run 0, 0.25, 0.5, 0.75 and 1.
    for (int i = 0; i < OnStart_DrawnTiles; ++i) InitLetter(nullptr, static_cast<float>(i) * 0.25f);
}

void WordSolitaire::InitLetter(const BagLetter* letter, float delay) {
    if (GAME_MODE == WordSolitaireMode::ENDLESS_FIRST_FREE) {
        InitLetterFromBottom(letter, delay);
    } else {
        InitRandomLetter(letter, delay);
    }
}

// A null `letter` asks for a random one from the word bank.
void WordSolitaire::GiveLetter(UILetterDisplayer& cell, const BagLetter* letter, float delay) {
    cell.SetLetter(letter ? *letter : WordBankManager::Instance->RandomBagLetter());
    cell.Show(delay);
}

void WordSolitaire::InitRandomLetter(const BagLetter* letter, float delay) {
    std::vector<Ref<UILetterDisplayer>> free;
    for (const auto& cell : LetterGrid) {
        if (!cell->IsSet()) free.push_back(cell);
    }
    if (free.empty()) return;
    GiveLetter(*free[static_cast<std::size_t>(Random().Int(0, Count(free)))], letter, delay);
}

void WordSolitaire::InitLetterFromBottom(const BagLetter* letter, float delay) {
    const auto free = std::ranges::find_if(LetterGrid, [](const auto& cell) { return !cell->IsSet(); });
    if (free != LetterGrid.end()) GiveLetter(**free, letter, delay);
}

void WordSolitaire::FillGrid() {
    // Counted once before drawing, as each draw may change which cells are free.
    const auto free = std::ranges::count_if(LetterGrid, [](const auto& cell) { return !cell->IsSet(); });
    for (long i = 0; i < free; ++i) UIDeckDisplayer::Instance->TryDrawLetter();
}

// Runs after each consumed letter, so cells refill while the rest of the word is still listed;
// part2 leaves a refilled cell its new letter.
void WordSolitaire::AfterConsumeStep() {
    if (GAME_MODE == WordSolitaireMode::CLEAR_DECK) FillGrid();
}

}
