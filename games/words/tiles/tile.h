#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_handler.h"
#include "games/words/word_bank.h"

namespace recess::words {

class TileHolder;
class TileSet;
class TileDeck;

/// A letter tile with its points. It is tapped to be selected and dragged from cell to cell.
class Tile final : public Component, public PointerHandler {
public:
    float CardSelfAnimationSpeed = 0.25f;
    Ref<TileHolder> ParentHolder;
    /// The face: it takes the touches, and its shadow goes when the tile is fixed.
    Ref<Image> FrontCardRaycastTarget;
    int Points = 0;
    char16_t Letter = 0;
    Ref<Label> LetterDisplayer;
    Ref<Label> PointsDisplayer;
    Ref<Object> HighlightGO;
    TweenId tweenSelect = kNoTween;
    TweenId tweenAlphaHighlight = kNoTween;
    TweenId dragTween = kNoTween;
    bool Selected = false;
    Vector3 beginPosition{0};
    Vector3 dragOffset{0};
    bool Dropping = false;
    Ref<Object> originParent;
    /// A tap toggles the selection, where the scene plays by selecting.
    bool SelectOnTap = false;

    static inline Ref<Tile> CurrentlyDragged;

    void Init(const BagLetter& letter);
    void DisplayCardValue();
    static std::string GetValueText(char16_t letter) { return LetterText(letter); }
    static bool CompareByValue(const Tile& first, const Tile& second) { return first.Letter < second.Letter; }
    static bool CompareByColor(const Tile& first, const Tile& second) { return first.Points < second.Points; }

    void Select();
    void Deselect();
    void ToggleSelection();
    void Discard();
    void Lock();
    void DiscardAnimation();
    /// Whether the tile shows as fixed.
    bool IsLocked() const { return m_Locked; }
    /// Whether its own drag is under way, from its begin to its end.
    bool IsDragged() const { return m_Dragging; }

    void SetFaceTakesTouches(bool takes);

private:
    void OnFirstFrame() override { DisplayCardValue(); }
    void OnPress(const PointerEvent&) override;
    void OnDragStart(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override;
    void OnTap(const PointerEvent&) override;
    void OnDrop(const PointerEvent&) override;

    void ShowHighlight(float alpha);
    /// A fixed tile leaves its drags to the table, which scrolls.
    bool TakesDrags() const override;

    bool m_Dragging = false;
    bool m_Locked = false;
};

/// A cell of the hand or of the table, holding at most one tile.
class TileHolder final : public Component, public PointerHandler {
public:
    int X = 0;
    int Y = 0;
    bool Updated = false;
    bool Replaceable = false;
    bool Draggable = true;
    Ref<TileSet> ParentSet;
    Ref<Tile> CurrentCard;
    Ref<TileHolder> OverrideWithAnotherHolder;

    bool Free() const { return !CurrentCard; }
    void SetCard(Tile* card);
    void FixLetter();
    void DiscardCard(Object& discardPosition);
    void MoveCard(TileHolder& receiver);
    void ApplySelectedCard();
    void ApplyDeselectedCard();
    void DeselectCard();
    /// Lets go of its tile without moving it.
    void Empty() { CurrentCard = {}; }

private:
    void OnDrop(const PointerEvent&) override;
    /// A drag that starts on an empty cell scrolls the table.
    bool TakesDrags() const override { return false; }
};

/// An ordered row of cells with one selected cell.
class TileSet final : public Component {
public:
    Ref<TileHolder> Model;
    Ref<TileHolder> SelectedCardHolder;
    std::vector<Ref<TileHolder>> CardHolders;
    int LetterCount = 5;
    bool Vertical = false;
    bool OnlyOneSelected = true;

    void ClearSelection() { SelectedCardHolder = {}; }
    void ApplyCardHolderSelection(TileHolder& holder);
    void ApplyCardDeselect(TileHolder& holder);
    std::string CurrentWord() const;
    int CurrentScore() const;
    void FillCardSet(TileDeck& deck);
    void SortSet();
    void DiscardAll(Object& discardPosition);
    void InitializeDynamic(int letterCount, bool vertical);
    void LinkSetTo(TileSet& otherSet, int otherIndex, int thisIndex);
    void Debug_InitDynamic() { InitializeDynamic(LetterCount, Vertical); }

private:
    void OnCreated() override;
    bool Holds(const TileHolder& holder) const;
};

/// Throws a dragged tile away and refills its cell from the deck.
class DiscardPile final : public Component, public PointerHandler {
    void OnDrop(const PointerEvent&) override;
};

enum class CardHandName { TWO_LETTERS = 0, THREE_LETTERS = 1, FOUR_LETTERS = 2, FIVE_LETTERS = 3, SIX_LETTERS = 4 };

const char* NameOf(CardHandName name);

/// A hand evaluator that was never finished: every hand is four letters.
class TileWord final : public Component {
public:
    std::vector<Ref<Tile>> CardsInHand;

    void SortHand();
    CardHandName GetCardHandName() const;
    CardHandName HandName() const { return GetCardHandName(); }
    int HandValue() const;

private:
    void OnFrame() override;
};

/// A bare element that follows the pointer while it is dragged.
class DraggableTile final : public Component, public PointerHandler {
    void OnDrag(const PointerEvent& event) override;
};

/// Fits the cells of a grid layout into its rectangle. Both counts must be 2 or more.
class GridCellAutoAdjust final : public Component {
public:
    Ref<Layout> G;
    int Rows = 4;
    int Columns = 4;

    void updateSize();

private:
    void OnCreated() override { G = Owner().Find<Layout>(); }
    void OnFrame() override { updateSize(); }
};

}
