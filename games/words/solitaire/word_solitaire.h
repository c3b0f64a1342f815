#pragma once

#include <vector>

#include "games/words/solitaire/letter_displays.h"
#include "games/words/solitaire/word_selection.h"

namespace recess::words {

enum class WordSolitaireMode { CLASSIC = 0, ENDLESS_FIRST_FREE = 1, CLEAR_DECK = 2 };

/// The letter-grid word solitaire: letters land on free cells, the taps spell a word, a valid word can be sent.
class WordSolitaire final : public WordSelection<UILetterDisplayer> {
public:
    static inline Ref<WordSolitaire> Instance;

    WordSolitaireMode GAME_MODE = WordSolitaireMode::CLASSIC;
    int OnStart_DrawnTiles = 5;
    int OnStart_TilesInDeck = 40;
    std::vector<Ref<UILetterDisplayer>> LetterGrid;

    void InitGrid();
    void InitLetter(const BagLetter* letter, float delay);
    void InitRandomLetter(const BagLetter* letter, float delay);
    void InitLetterFromBottom(const BagLetter* letter, float delay);
    void FillGrid();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void AfterConsumeStep() override;

    void GiveLetter(UILetterDisplayer& cell, const BagLetter* letter, float delay);
};

/// A goal for a level of the solitaire, which nothing reads yet.
class WordSolitaireLevel final : public Component {
public:
    int ScoreToReach = 0;
    int WordCount = 0;
};

}
