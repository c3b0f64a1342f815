#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/words/word_bank.h"

namespace recess::words {

/// A cell of the letter grid: holds at most one letter, is tapped to be selected, and flies its letter in and out.
class UILetterDisplayer final : public Component {
public:
    Ref<Object> LetterGO;
    Color LetterBackgroundSelectedColor = kWhite;
    Color LetterBackgroundNormalColor = kWhite;
    Ref<Object> HighlightGO;
    Ref<Image> BackgroundImage;
    Ref<DropShadow> BackgroundShadow;
    Ref<Label> LetterDisplayer;
    Ref<Label> ValueDisplayer;
    const BagLetter* displayedLetter = nullptr;
    TweenId tweenRotateId = kNoTween;
    bool Selected = false;

    bool IsSet() const { return displayedLetter != nullptr; }
    const BagLetter* DisplayedLetter() const { return displayedLetter; }

    void SetLetter(const BagLetter& letter);
    void ReplaceLetter(const BagLetter& letter);
    void RemoveLetter() { displayedLetter = nullptr; }
    void Select();
    void Deselect();
    void ToggleSelection();
    void ForceSelect();
    void ConsumeLetter();
    void HideInstantly();
    void Show(float delay);
};

/// Shrinks a used letter away.
void ShrinkLetter(Object& letter);
/// Hides a letter at once.
void HideLetter(Object& letter);
/// Flies a new letter in from the deck, turning it straight on the way.
void FlyLetterIn(Object& letter);

/// One tile image of the deck's pile.
class UIDeckLetterDisplayer final : public Component {
public:
    Ref<Image> TileBackground;
};

/// A stack of letters drawn from the bag beforehand, with its count and its pile.
class UIDeckDisplayer final : public Component {
public:
    static inline Ref<UIDeckDisplayer> Instance;

    std::vector<Ref<UIDeckLetterDisplayer>> TileDisplayers;
    /// The top is the back.
    std::vector<const BagLetter*> LettersInDeck;
    Ref<Label> RemainingCountDisplayer;

    void InitDeck(int tilesInDeck);
    void AddLetterToDeck(bool instantly = false);
    void TryDrawLetter();
    void UpdateTileDisplayers(bool instantly = false);

private:
    void OnCreated() override { Instance = *this; }
};

}
