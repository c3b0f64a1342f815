#include "games/words/solitaire/word_solitaire.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "framework/settings/vibration_manager.h"
#include "framework/ui/ui_controller.h"

namespace recess::words {

int WordScore(std::size_t letters) {
    int score = 0;
    for (std::size_t i = 0; i < letters; ++i) {
        score += 7;
        if (i >= 3) score *= 2;
    }
    return score;
}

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

void WordSolitaire::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) ReloadScene();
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
    for (int i = 0; i < OnStart_DrawnTiles; ++i) InitLetter(nullptr, static_cast<float>(i) * 0.25f);
}

void WordSolitaire::InitLetter(const BagLetter* letter, float delay) {
    if (GAME_MODE == WordSolitaireMode::ENDLESS_FIRST_FREE) {
        InitLetterFromBottom(letter, delay);
    } else {
        InitRandomLetter(letter, delay);
    }
}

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
    const auto free = std::ranges::count_if(LetterGrid, [](const auto& cell) { return !cell->IsSet(); });
    for (long i = 0; i < free; ++i) UIDeckDisplayer::Instance->TryDrawLetter();
}

void WordSolitaire::SelectLetter(UILetterDisplayer& letter) {
    if (std::ranges::find(SelectedLetters, Ref<UILetterDisplayer>(letter)) == SelectedLetters.end()) {
        SelectedLetters.emplace_back(letter);
    }
    UpdateCurrentWord();
}

void WordSolitaire::DeselectLetter(UILetterDisplayer& letter) {
    const auto found = std::ranges::find(SelectedLetters, Ref<UILetterDisplayer>(letter));
    if (found == SelectedLetters.end()) return;
    SelectedLetters.erase(found);
    UpdateCurrentWord();
}

void WordSolitaire::ClearSelection() {
    if (SelectedLetters.empty()) return;
    VibrationManager::VibrateFailure();
    for (const auto& cell : SelectedLetters) cell->Deselect();
    SelectedLetters.clear();
    UpdateCurrentWord();
    lastCurrentWordScore = currentWordScore;
}

std::string WordSolitaire::CurrentWord() const {
    std::string word;
    for (const auto& cell : SelectedLetters) {
        if (cell->DisplayedLetter()) word += CharText(cell->DisplayedLetter()->Letter);
    }
    return word;
}

void WordSolitaire::UpdateCurrentWord() {
    const std::string word = CurrentWord();
    if (CurrentWordDisplayer) {
        CurrentWordDisplayer->Text = word;
        TweenScale(*CurrentWordDisplayer, Vector3(1.1f), 0.05f).PingPong(1);
    }
    CurrentWordValid = WordBankManager::Instance->CheckWord(word);
    if (CurrentWordValid) {
        EnableValidateButton();
    } else {
        DisableValidateButton();
    }
    if (SelectedLetters.empty() || !CurrentWordValid) {
        currentWordScore = 0;
        // A count still under way would write its number back over the cleared text.
        CancelTween(currentWordScoreDisplayerid);
        if (CurrentWordScoreDisplayer) CurrentWordScoreDisplayer->Text = "";
        return;
    }
    currentWordScore = WordScore(SelectedLetters.size());
    CancelTween(currentWordScoreDisplayerid);
    currentWordScoreDisplayerid =
        TweenValue(Owner(), static_cast<float>(lastCurrentWordScore), static_cast<float>(currentWordScore), 0.5f)
            .OnUpdate(this, &WordSolitaire::updateCurrentWordScore);
    lastCurrentWordScore = currentWordScore;
}

void WordSolitaire::ValidateWord() {
    if (!CurrentWordValid || m_Consuming) return;
    m_CurrentScore += currentWordScore;
    if (currentWordScore > 500) {
        VibrationManager::VibrateHeavy();
    } else if (currentWordScore > 300) {
        VibrationManager::VibrateMedium();
    } else {
        VibrationManager::VibrateSuccess();
    }
    const float from = LevelSlider ? LevelSlider->Value() : 0;
    TweenValue(Owner(), from, static_cast<float>(m_CurrentScore),
               static_cast<float>(currentWordScore) * 0.25f / 100 + 0.5f)
        .Ease(Ease::OutBack)
        .OnUpdate(this, &WordSolitaire::updateLevelProgress);
    for (const auto& cell : SelectedLetters) {
        cell->RemoveLetter();
        cell->Deselect();
    }
    validateCurrentWordAnimation(0);
}

void WordSolitaire::validateCurrentWordAnimation(float /*duration*/) {
    if (ValidateButton) ValidateButton->Interactable = false;
    currentWordAnimation = CurrentWordDisplayer ? CurrentWordDisplayer->Text : "";
    m_Consuming = true;
    part2();
}

void WordSolitaire::part2() {
    if (!SelectedLetters.empty()) {
        const Ref<UILetterDisplayer> first = SelectedLetters.front();
        // A cell that the deck has filled again since keeps its new letter.
        if (!first->IsSet()) first->ConsumeLetter();
        SelectedLetters.erase(SelectedLetters.begin());
        VibrationManager::VibrateLight();
        if (CurrentWordDisplayer) {
            TweenScale(*CurrentWordDisplayer, Vector3(1.25f), 0.1f).OnComplete(this, &WordSolitaire::ShrinkWordText);
        } else {
            CallAfter("part2", 0.2f, &WordSolitaire::part2);
        }
    } else {
        m_Consuming = false;
        UpdateCurrentWord();
    }
    if (GAME_MODE == WordSolitaireMode::CLEAR_DECK) FillGrid();
}

void WordSolitaire::ShrinkWordText() {
    if (!currentWordAnimation.empty()) currentWordAnimation.pop_back();
    CurrentWordDisplayer->Text = currentWordAnimation;
    TweenScale(*CurrentWordDisplayer, Vector3(1), 0.1f).OnComplete(this, &WordSolitaire::part2);
}

void WordSolitaire::updateLevelProgress(float value) {
    if (LevelSlider) LevelSlider->SetValue(value);
    if (CurrentScoreDisplayer) CurrentScoreDisplayer->Text = fmt::format("{}", std::lround(value));
}

void WordSolitaire::updateCurrentWordScore(float value) {
    if (CurrentWordScoreDisplayer) CurrentWordScoreDisplayer->Text = fmt::format("+{}", std::lround(value));
}

void WordSolitaire::EnableValidateButton() {
    if (ValidateButton) ValidateButton->Interactable = true;
    if (ValidateHighlightGO) ValidateHighlightGO->SetActive(true);
    if (ValidateButtonImage) ValidateButtonImage->Tint = ValidateAvailableColor;
}

void WordSolitaire::DisableValidateButton() {
    if (ValidateButton) ValidateButton->Interactable = false;
    if (ValidateHighlightGO) ValidateHighlightGO->SetActive(false);
    if (ValidateButtonImage) ValidateButtonImage->Tint = ValidateUnavailableColor;
}

}
