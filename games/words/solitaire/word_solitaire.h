#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "games/words/solitaire/letter_displays.h"

namespace recess::words {

enum class WordSolitaireMode { CLASSIC = 0, ENDLESS_FIRST_FREE = 1, CLEAR_DECK = 2 };

/// The score of a word by its length alone: 7 a letter, doubled from the fourth letter on.
int WordScore(std::size_t letters);

/// The letter-grid word solitaire: letters land on free cells, the taps spell a word, a valid word can be sent.
class WordSolitaire final : public Component {
public:
    static inline Ref<WordSolitaire> Instance;

    WordSolitaireMode GAME_MODE = WordSolitaireMode::CLASSIC;
    int OnStart_DrawnTiles = 5;
    int OnStart_TilesInDeck = 40;
    std::vector<Ref<UILetterDisplayer>> LetterGrid;
    Ref<Slider> LevelSlider;
    Ref<Label> CurrentScoreDisplayer;
    Ref<Label> CurrentWordDisplayer;
    Ref<Label> CurrentWordScoreDisplayer;
    Ref<Button> ValidateButton;
    Ref<Object> LetterGridParent;
    int m_CurrentScore = 0;
    std::vector<Ref<UILetterDisplayer>> SelectedLetters;
    int currentWordScore = 0;
    int lastCurrentWordScore = 0;
    TweenId currentWordScoreDisplayerid = kNoTween;
    bool CurrentWordValid = false;
    std::string currentWordAnimation;
    Color ValidateAvailableColor = kWhite;
    Color ValidateUnavailableColor = kWhite;
    Ref<Image> ValidateButtonImage;
    Ref<Object> ValidateHighlightGO;
    Ref<Label> SendText;

    void InitGrid();
    void InitLetter(const BagLetter* letter, float delay);
    void InitRandomLetter(const BagLetter* letter, float delay);
    void InitLetterFromBottom(const BagLetter* letter, float delay);
    void FillGrid();
    void SelectLetter(UILetterDisplayer& letter);
    void DeselectLetter(UILetterDisplayer& letter);
    void ClearSelection();
    void UpdateCurrentWord();
    void ValidateWord();
    void validateCurrentWordAnimation(float duration);
    void part2();
    void updateLevelProgress(float value);
    void updateCurrentWordScore(float value);
    void EnableValidateButton();
    void DisableValidateButton();

    /// While a sent word's letters are being consumed the cells take no taps.
    bool IsConsuming() const { return m_Consuming; }
    std::string CurrentWord() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void GiveLetter(UILetterDisplayer& cell, const BagLetter* letter, float delay);
    void ShrinkWordText();

    bool m_Consuming = false;
};

/// A goal for a level of the solitaire, which nothing reads yet.
class WordSolitaireLevel final : public Component {
public:
    int ScoreToReach = 0;
    int WordCount = 0;
};

}
