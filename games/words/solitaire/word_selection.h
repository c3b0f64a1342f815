#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/settings/vibration_manager.h"
#include "games/words/word_bank.h"

namespace recess::words {

/// The score of a word by its length alone: 7 a letter, doubled from the fourth letter on.
int WordScore(std::size_t letters);

/// Turns a selected letter a little and lets it breathe; the tween running now goes to `tween`.
void TurnAndBreathe(Component& owner, Object& letter, TweenId& tween);
/// Brings a deselected letter back to rest.
void SettleLetter(Component& owner, Object& letter, TweenId& tween);

/// A word as its tiles show it, whatever the case of the list that it came from.
inline std::string InCapitals(std::string word) {
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return word;
}

/// The selection of letters that spells a word, its score with its count, the validate button and the consume
/// animation of a sent word, over cells of type `Cell` (with `DisplayedLetter`, `RemoveLetter`, `Deselect` and
/// `ConsumeLetter`).
template <class Cell>
class WordSelection : public Component {
public:
    Ref<Slider> LevelSlider;
    Ref<Label> CurrentScoreDisplayer;
    Ref<Label> CurrentWordDisplayer;
    Ref<Label> CurrentWordScoreDisplayer;
    Ref<Button> ValidateButton;
    Ref<Object> LetterGridParent;
    int m_CurrentScore = 0;
    std::vector<Ref<Cell>> SelectedLetters;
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

    void SelectLetter(Cell& letter) {
        if (std::ranges::find(SelectedLetters, Ref<Cell>(letter)) == SelectedLetters.end()) {
            SelectedLetters.emplace_back(letter);
        }
        UpdateCurrentWord();
    }

    void DeselectLetter(Cell& letter) {
        const auto found = std::ranges::find(SelectedLetters, Ref<Cell>(letter));
        if (found == SelectedLetters.end()) return;
        SelectedLetters.erase(found);
        UpdateCurrentWord();
    }

    void ClearSelection() {
        // While a sent word is consumed its cells are still listed, to be shrunk one by one.
        if (SelectedLetters.empty() || m_Consuming) return;
        VibrationManager::VibrateFailure();
        for (const auto& cell : SelectedLetters) cell->Deselect();
        SelectedLetters.clear();
        UpdateCurrentWord();
        lastCurrentWordScore = currentWordScore;
    }

    std::string CurrentWord() const {
        std::string word;
        for (const auto& cell : SelectedLetters) {
            if (cell->DisplayedLetter()) word += CharText(cell->DisplayedLetter()->Letter);
        }
        return word;
    }

    void UpdateCurrentWord() {
        if (!CurrentWordDisplayer) {
            Log::Error("No word displayer");
            return;
        }
        const std::string word = CurrentWord();
        CurrentWordDisplayer->Text = InCapitals(word);
        TweenScale(*CurrentWordDisplayer, Vector3(1.1f), 0.05f).PingPong(1);
        CurrentWordValid = WordBankManager::Instance->CheckWord(word);
        if (CurrentWordValid) {
            EnableValidateButton();
        } else {
            DisableValidateButton();
        }
        // A count still under way would write its number back over a cleared text.
        CancelTween(currentWordScoreDisplayerid);
        if (SelectedLetters.empty() || !CurrentWordValid) {
            currentWordScore = 0;
            if (CurrentWordScoreDisplayer) CurrentWordScoreDisplayer->Text = "";
            return;
        }
        currentWordScore = WordScore(SelectedLetters.size());
        currentWordScoreDisplayerid = TweenValue(this->Owner(), static_cast<float>(lastCurrentWordScore),
                                                 static_cast<float>(currentWordScore), 0.5f)
                                          .OnUpdate(this, &WordSelection::updateCurrentWordScore);
        lastCurrentWordScore = currentWordScore;
    }

    void ValidateWord() {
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
        TweenValue(this->Owner(), from, static_cast<float>(m_CurrentScore),
                   static_cast<float>(currentWordScore) * 0.25f / 100 + 0.5f)
            .Ease(Ease::OutBack)
            .OnUpdate(this, &WordSelection::updateLevelProgress);
        for (const auto& cell : SelectedLetters) {
            cell->RemoveLetter();
            cell->Deselect();
        }
        validateCurrentWordAnimation(0);
    }

    void validateCurrentWordAnimation(float /*duration*/) {
        if (ValidateButton) ValidateButton->Interactable = false;
        currentWordAnimation = CurrentWordDisplayer ? CurrentWordDisplayer->Text : "";
        m_Consuming = true;
        part2();
    }

    void part2() {
        if (!SelectedLetters.empty()) {
            const Ref<Cell> first = SelectedLetters.front();
            // A cell that has been given a letter again since keeps it.
            if (!first->DisplayedLetter()) first->ConsumeLetter();
            SelectedLetters.erase(SelectedLetters.begin());
            VibrationManager::VibrateLight();
            if (CurrentWordDisplayer) {
                TweenScale(*CurrentWordDisplayer, Vector3(1.25f), 0.1f)
                    .OnComplete(this, &WordSelection::ShrinkWordText);
            } else {
                this->CallAfter("part2", 0.2f, [this] { part2(); });
            }
        } else {
            m_Consuming = false;
            UpdateCurrentWord();
        }
        AfterConsumeStep();
    }

    void updateLevelProgress(float value) {
        if (LevelSlider) LevelSlider->SetValue(value);
        if (CurrentScoreDisplayer) CurrentScoreDisplayer->Text = fmt::format("{}", std::lround(value));
    }

    void updateCurrentWordScore(float value) {
        if (CurrentWordScoreDisplayer) CurrentWordScoreDisplayer->Text = fmt::format("+{}", std::lround(value));
    }

    void EnableValidateButton() { SetValidateButton(true); }
    void DisableValidateButton() { SetValidateButton(false); }

    /// While a sent word's letters are being consumed the cells take no taps.
    bool IsConsuming() const { return m_Consuming; }

protected:
    virtual void AfterConsumeStep() {}

    void OnFrame() override {
        if (Input::KeyPressed(Key::Escape)) ReloadScene();
    }

private:
    void SetValidateButton(bool on) {
        if (!ValidateButton) return;
        ValidateButton->Interactable = on;
        if (ValidateHighlightGO) ValidateHighlightGO->SetActive(on);
        if (ValidateButtonImage) ValidateButtonImage->Tint = on ? ValidateAvailableColor : ValidateUnavailableColor;
    }

    void ShrinkWordText() {
        if (!currentWordAnimation.empty()) currentWordAnimation.pop_back();
        CurrentWordDisplayer->Text = currentWordAnimation;
        TweenScale(*CurrentWordDisplayer, Vector3(1), 0.1f).OnComplete(this, &WordSelection::part2);
    }

    bool m_Consuming = false;
};

}
