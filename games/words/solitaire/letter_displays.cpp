/*
 * Runs the letter cells of the grid and the deck that feeds them, and holds the word score and the
 * letter animations, which the island tiles use too. A cell points to a BagLetter that it does not
 * own, and a null pointer means that it is empty. Taps on a cell change its look and are reported
 * to WordSolitaire; a tap on the deck pops a letter and hands it to WordSolitaire::InitLetter.
 */
#include "games/words/solitaire/letter_displays.h"

#include <fmt/format.h>

#include "framework/settings/vibration_manager.h"
#include "games/words/solitaire/word_solitaire.h"

namespace recess::words {

// Keeps the address of the letter, not a copy, so the BagLetter must stay in place for as long as
// the cell shows it.
void UILetterDisplayer::SetLetter(const BagLetter& letter) {
    displayedLetter = &letter;
    if (LetterDisplayer) LetterDisplayer->Text = CharText(letter.Letter);
    if (ValueDisplayer) ValueDisplayer->Text = fmt::format("{}", letter.Points);
}

void UILetterDisplayer::ReplaceLetter(const BagLetter& letter) {
    SetLetter(letter);
    TweenScale(*LetterGO, Vector3(1), 0.5f).Ease(Ease::OutBack);
}

void UILetterDisplayer::Select() {
    if (HighlightGO) HighlightGO->SetActive(true);
    if (BackgroundImage) BackgroundImage->Tint = LetterBackgroundSelectedColor;
    if (BackgroundShadow) BackgroundShadow->SetEnabled(false);
    Selected = true;
    TurnAndBreathe(*this, *LetterGO, tweenRotateId);
}

void UILetterDisplayer::Deselect() {
    if (HighlightGO) HighlightGO->SetActive(false);
    if (BackgroundImage) BackgroundImage->Tint = LetterBackgroundNormalColor;
    if (BackgroundShadow) BackgroundShadow->SetEnabled(true);
    Selected = false;
    SettleLetter(*this, *LetterGO, tweenRotateId);
}

void UILetterDisplayer::ToggleSelection() {
    WordSolitaire& game = *WordSolitaire::Instance;
    // The cells of a word being consumed are already empty: a word made of them would read letters that are gone.
    if (game.IsConsuming()) return;
    if (!IsSet()) {
        game.ClearSelection();
    } else if (Selected) {
        VibrationManager::VibrateSelection();
        game.DeselectLetter(*this);
        Deselect();
    } else {
        Select();
        VibrationManager::VibrateSelection();
        game.SelectLetter(*this);
    }
}

void UILetterDisplayer::ForceSelect() {
    if (!IsSet() || Selected || WordSolitaire::Instance->IsConsuming()) return;
    Select();
    VibrationManager::VibrateSelection();
    WordSolitaire::Instance->SelectLetter(*this);
}

// The cell counts as empty at once, while its letter is still shrinking in view.
void UILetterDisplayer::ConsumeLetter() {
    displayedLetter = nullptr;
    ShrinkLetter(*LetterGO);
}

void UILetterDisplayer::HideInstantly() {
    HideLetter(*LetterGO);
}

void UILetterDisplayer::Show(float /*delay*/) {
    FlyLetterIn(*LetterGO);
}

void UIDeckDisplayer::InitDeck(int tilesInDeck) {
    for (int i = 0; i < tilesInDeck; ++i) AddLetterToDeck();
    UpdateTileDisplayers();
}

void UIDeckDisplayer::AddLetterToDeck(bool /*instantly*/) {
    LettersInDeck.push_back(&WordBankManager::Instance->RandomBagLetter());
}

// The letter leaves the stack before InitLetter runs, and the pile is refreshed last, so that the
// count shown is what remains.
void UIDeckDisplayer::TryDrawLetter() {
    if (LettersInDeck.empty()) {
        Log::Info("drawnt");
        return;
    }
    Log::Info("draw");
    const BagLetter* letter = LettersInDeck.back();
    LettersInDeck.pop_back();
    WordSolitaire::Instance->InitLetter(letter, 0);
    UpdateTileDisplayers();
}

void UIDeckDisplayer::UpdateTileDisplayers(bool /*instantly*/) {
    const int count = Count(LettersInDeck);
    if (count == 0) {
        TweenScale(Owner(), Vector3(0), 0.1f);
        return;
    }
    // The tile with the count stands for one letter and the pile images for those beneath it,
    // hence count - 1. With 3 letters left, images 0 and 1 show and the rest are hidden.
    for (int i = 0; i < Count(TileDisplayers); ++i) {
        if (TileDisplayers[static_cast<std::size_t>(i)])
            TileDisplayers[static_cast<std::size_t>(i)]->Owner().SetActive(i < count - 1);
    }
    if (RemainingCountDisplayer) RemainingCountDisplayer->Text = fmt::format("{}", count);
}

}

namespace recess::words {

// Each letter adds 7, and from the fourth on the running total is doubled as well: 3 letters give
// 21, 4 give (21 + 7) * 2 = 56, 5 give (56 + 7) * 2 = 126. No letters give 0.
int WordScore(std::size_t letters) {
    int score = 0;
    for (std::size_t i = 0; i < letters; ++i) {
        score += 7;
        if (i >= 3) score *= 2;
    }
    return score;
}

void ShrinkLetter(Object& letter) {
    TweenScale(letter, Vector3(0), 0.15f).Ease(Ease::InBack);
}

// Running tweens are cancelled first, since one still at work could scale the letter up again.
void HideLetter(Object& letter) {
    CancelTweens(letter);
    letter.SetLocalScale(0);
}

void FlyLetterIn(Object& letter) {
    CancelTweens(letter);
    letter.SetLocalScale(1);
    // The letter is put on the deck and then tweened to local zero, its place in its parent.
    // Without a deck it starts from where it is.
    if (UIDeckDisplayer::Instance) letter.SetPosition(UIDeckDisplayer::Instance->Owner().Position());
    letter.SetLocalEuler({0, 0, EffectsRandom().Float(-45, 45)});
    TweenLocalEuler(letter, Vector3(0), 0.24f).Ease(Ease::OutBack);
    TweenLocalPosition(letter, Vector3(0), 0.24f).Ease(Ease::OutBack);
}

// The tween parameter refers to the caller's stored id. The completion writes the second tween's
// id into it, so that a later cancel hits whichever of the two is running. The id must therefore
// outlive the callback; both components here pass a field of their own along with themselves as
// owner.
void TurnAndBreathe(Component& owner, Object& letter, TweenId& tween) {
    CancelTween(tween);
    const float angle = 2.f * static_cast<float>(EffectsRandom().Int(-3, 3));
    const Ref<Object> target = letter;
    tween =
        TweenLocalEuler(letter, Vector3(0, 0, angle), 0.25f).Ease(Ease::OutBack).OnComplete(owner, [target, &tween] {
            if (target) tween = TweenScale(*target, Vector3(1.05f), 0.25f).PingPong();
        });
}

// Cancelling stops the breathing at whatever scale it had reached, so the letter is first brought
// back to 1 and then turned straight.
void SettleLetter(Component& owner, Object& letter, TweenId& tween) {
    CancelTween(tween);
    const Ref<Object> target = letter;
    tween = TweenScale(letter, Vector3(1), 0.1f).OnComplete(owner, [target, &tween] {
        if (target) tween = TweenLocalEuler(*target, Vector3(0), 0.25f).Ease(Ease::OutBack);
    });
}

}
