/*
 * Moves letter tiles between cells by drag, drop and tap. A tile and its cell refer to each other
 * through ParentHolder and CurrentCard, and both links have to change together.
 * Tile::CurrentlyDragged is shared: a drag sets it, the drop handlers of tiles, cells and the
 * discard pile read it, and the end of the drag clears it. A drop that is accepted sets Dropping,
 * which has to happen before OnDragEnd runs, or the tile flies back. Selection travels from the
 * tile through its cell to the set, which then calls on the manager.
 */
#include "games/words/tiles/tile.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/ui_tweens.h"
#include "games/words/tiles/tile_deck.h"
#include "games/words/tiles/tile_manager.h"
#include "games/words/tiles/tile_table.h"

namespace recess::words {
namespace {

constexpr float kSelectedScale = 1.25f;

float MoveSeconds() {
    return TileManager::Instance ? TileManager::Instance->CardMoveAnimationSpeed : 0.25f;
}

Ease MoveEase() {
    return TileManager::Instance ? TileManager::Instance->CardMoveAnimationEase : Ease::Linear;
}

Object& TopOf(Object& object) {
    Object* top = &object;
    while (const auto parent = top->Parent()) top = parent.Get();
    return *top;
}

/// The tile being dragged, where there is one and it is not `self`.
Tile* DraggedOtherThan(const Tile* self) {
    Tile* dragged = Tile::CurrentlyDragged.Get();
    return dragged == self ? nullptr : dragged;
}

void AfterDropOnTable() {
    if (TileTable::Instance) TileTable::Instance->PrintTable();
}

}

void Tile::Init(const BagLetter& letter) {
    Letter = letter.Letter;
    Points = letter.Points;
    DisplayCardValue();
}

void Tile::DisplayCardValue() {
    Owner().SetName(fmt::format("TILE {} {}", LetterText(Letter), Points));
    if (LetterDisplayer) LetterDisplayer->Text = GetValueText(Letter);
    if (PointsDisplayer) PointsDisplayer->Text = fmt::format("{}", Points);
}

// Callers cancel tweenAlphaHighlight first: a new fade overwrites the id, and the earlier one
// could then no longer be stopped.
void Tile::ShowHighlight(float alpha) {
    if (!HighlightGO) return;
    if (auto image = HighlightGO->Find<Image>()) tweenAlphaHighlight = TweenAlpha(*image, alpha, 0.15f);
}

void Tile::Select() {
    if (Selected) return;
    Log::Info("Select : " + Name());
    // Set before the cell is told, since a Deselect reached from that call would return at once if
    // this were still false.
    Selected = true;
    CancelTween(tweenSelect);
    CancelTween(tweenAlphaHighlight);
    tweenSelect = TweenScale(Owner(), Vector3(kSelectedScale), 0.25f).Ease(Ease::OutBack);
    ShowHighlight(1);
    if (ParentHolder) ParentHolder->ApplySelectedCard();
}

void Tile::Deselect() {
    // A tile that is not selected stops here, so its set is not told and keeps the selection it
    // has.
    if (!Selected) return;
    Log::Info("Deselect : " + Name());
    Selected = false;
    CancelTween(tweenSelect);
    CancelTween(tweenAlphaHighlight);
    tweenSelect = TweenScale(Owner(), Vector3(1), 0.25f).Ease(Ease::OutBack);
    ShowHighlight(0);
    if (ParentHolder) ParentHolder->ApplyDeselectedCard();
}

void Tile::ToggleSelection() {
    if (Selected) {
        Deselect();
    } else {
        Select();
    }
}

// Unlike Deselect, this does not report to the cell. The tile is deactivated once it has shrunk,
// not destroyed, so the object remains until other code removes it, as ReplaceRefill does.
void Tile::Discard() {
    Log::Info("Discard : " + Name());
    Selected = false;
    CancelTween(tweenSelect);
    CancelTween(tweenAlphaHighlight);
    tweenSelect = TweenScale(Owner(), Vector3(0), 0.25f).Ease(Ease::OutBack).ThenDeactivate();
    ShowHighlight(0);
}

// Sets the mark and the look only; it is FixLetter that closes the cell to drags and swaps.
void Tile::Lock() {
    m_Locked = true;
    if (FrontCardRaycastTarget) {
        if (auto shadow = FrontCardRaycastTarget->Owner().Find<DropShadow>()) shadow->SetEnabled(false);
    }
    // Scaled to nothing rather than faded, so a later Select can raise the ring's alpha without
    // the ring showing.
    if (HighlightGO) TweenScale(*HighlightGO, Vector3(0), 0.25f).Ease(Ease::InBack);
}

void Tile::DiscardAnimation() {
    TweenScale(Owner(), Vector3(0), 0.5f).Ease(Ease::InBounce);
}

void Tile::SetFaceTakesTouches(bool takes) {
    if (FrontCardRaycastTarget) FrontCardRaycastTarget->TakesTouches = takes;
}

// A tile without a cell, such as a discarded one, cannot be dragged.
bool Tile::TakesDrags() const {
    return ParentHolder && ParentHolder->Draggable;
}

void Tile::OnPress(const PointerEvent&) {
    Log::Info("Pointer Down ");
    // Taken before the drag moves the tile; OnDragEnd sends it back to this point when nothing
    // accepted it.
    beginPosition = Owner().Position();
}

void Tile::OnDragStart(const PointerEvent&) {
    originParent = Owner().Parent();
    m_Dragging = ParentHolder && ParentHolder->Draggable;
    if (!m_Dragging) return;
    // Under the root the tile no longer moves with its cell or with a scrolling table.
    Owner().SetParent(TopOf(Owner()), Keep::WorldPose);
    // Opens the source cell for an exchange: Tile::OnDrop swaps the two tiles when the dragged
    // one's cell is replaceable.
    ParentHolder->Replaceable = true;
    Dropping = false;
    // The face follows the pointer and would otherwise catch the drop itself instead of the cell
    // or tile underneath.
    SetFaceTakesTouches(false);
    Log::Info("Begin Drag ");
    CancelTween(dragTween);
    CurrentlyDragged = *this;
    if (TileManager::Instance && TileManager::Instance->GAMEPLAY == GameplayMode::REPLACE_LETTERS &&
        TileManager::Instance->TableCards) {
        TileManager::Instance->TableCards->ClearSelection();
    }
}

void Tile::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    Owner().SetPosition(Vector3(event.Position, 0));
}

void Tile::OnDragEnd(const PointerEvent&) {
    if (!m_Dragging) return;
    m_Dragging = false;
    // The drag left ParentHolder and the cell's CurrentCard alone, so only the position and the
    // parent object have to be restored.
    if (!Dropping) {
        CancelTween(dragTween);
        dragTween = TweenPosition(Owner(), beginPosition, 0.25f).Ease(Ease::OutBack);
        Owner().SetParent(originParent, Keep::WorldPose);
    }
    Deselect();
    SetFaceTakesTouches(true);
    CurrentlyDragged = {};
}

void Tile::OnTap(const PointerEvent&) {
    Dropping = false;
    if (SelectOnTap) ToggleSelection();
}

// Puts the dragged tile in this tile's cell. If the dragged tile's cell is replaceable, this tile
// goes there in exchange; otherwise it is discarded and the manager is asked to fill the hand.
// With no cell, or one that is not replaceable, nothing happens and the dragged tile flies back.
void Tile::OnDrop(const PointerEvent&) {
    Log::Error("try drop on: " + Name());
    Tile* dragged = DraggedOtherThan(this);
    if (!ParentHolder || !ParentHolder->Replaceable || !dragged) return;
    dragged->Dropping = true;
    const Ref<TileHolder> mine = ParentHolder;
    const Ref<TileHolder> theirs = dragged->ParentHolder;
    if (theirs && theirs->Replaceable) {
        Log::Error("Switch with table tile : ");
        // Emptied first, because SetCard refuses a cell that still has a tile.
        mine->Empty();
        mine->SetCard(dragged);
        theirs->SetCard(this);
        theirs->Replaceable = false;
    } else {
        Log::Error("Overridden by hand tile : ");
        Discard();
        mine->Empty();
        mine->SetCard(dragged);
        if (TileManager::Instance) TileManager::Instance->FillHandCards();
    }
    AfterDropOnTable();
    dragged->SetFaceTakesTouches(true);
    CurrentlyDragged = {};
}

// Takes a tile into an empty cell, releases it from its former one and flies it here. A full cell
// or a null tile is logged and changes nothing.
void TileHolder::SetCard(Tile* card) {
    if (CurrentCard) {
        Log::Error("Already a card here : ");
        return;
    }
    if (!card) {
        Log::Error("No card to fill with : card is null");
        return;
    }
    card->Owner().SetActive(true);
    // The former cell is emptied only while it still holds this tile. When A from cell 1 is
    // dropped on B in cell 2, A enters cell 2 and cell 1 is emptied; B then goes to cell 1, and
    // cell 2 must keep A although B's ParentHolder may still name it.
    if (const auto previous = card->ParentHolder; previous && previous.Get() != this && previous->CurrentCard == card) {
        previous->Empty();
    }
    CurrentCard = *card;
    // Keeping the world pose leaves the tile where it is seen, so the tweens below start from
    // there.
    card->Owner().SetParent(Owner(), Keep::WorldPose);
    card->ParentHolder = *this;
    TweenPosition(card->Owner(), Owner().Position(), MoveSeconds()).Ease(MoveEase());
    TweenEuler(card->Owner(), Owner().Euler(), MoveSeconds()).Ease(MoveEase());
}

void TileHolder::FixLetter() {
    if (!CurrentCard) {
        Log::Error("No letter to fix");
        return;
    }
    // With Replaceable off Tile::OnDrop turns other tiles away, and with Draggable off OnDragStart
    // does not pick this one up.
    Replaceable = false;
    Draggable = false;
    CurrentCard->Lock();
}

void TileHolder::DiscardCard(Object& discardPosition) {
    if (!CurrentCard) {
        Log::Error("No card to discard here : ");
        return;
    }
    Tile& card = *CurrentCard;
    // The pile is only a place to fly to, not a cell, so the tile ends up with no ParentHolder.
    card.Owner().SetParent(discardPosition, Keep::WorldPose);
    card.ParentHolder = {};
    TweenPosition(card.Owner(), discardPosition.Position(), MoveSeconds()).Ease(MoveEase());
    const Vector3 tilted = discardPosition.Euler() + Vector3(0, 0, EffectsRandom().Float(-10, 10));
    TweenEuler(card.Owner(), tilted, MoveSeconds()).Ease(MoveEase());
    card.Discard();
    CurrentCard = {};
}

void TileHolder::MoveCard(TileHolder& receiver) {
    if (!CurrentCard) {
        Log::Error("No card to move here : ");
        return;
    }
    if (receiver.CurrentCard) {
        Log::Error("Receiver is already full : ");
        return;
    }
    Tile& card = *CurrentCard;
    card.Owner().SetParent(receiver.Owner(), Keep::WorldPose);
    receiver.CurrentCard = card;
    card.ParentHolder = receiver;
    TweenPosition(card.Owner(), receiver.Owner().Position(), MoveSeconds()).Ease(MoveEase());
    TweenEuler(card.Owner(), receiver.Owner().Euler(), MoveSeconds()).Ease(MoveEase());
    CurrentCard = {};
    // ParentHolder is the receiver by now, so the deselection is reported to the receiver's set.
    card.Deselect();
}

void TileHolder::ApplySelectedCard() {
    if (ParentSet) ParentSet->ApplyCardHolderSelection(*this);
}

void TileHolder::ApplyDeselectedCard() {
    if (ParentSet) ParentSet->ApplyCardDeselect(*this);
}

void TileHolder::DeselectCard() {
    if (CurrentCard) CurrentCard->Deselect();
}

// An empty cell takes the dragged tile, and a replaceable one exchanges tiles with the cell it
// came from. A full cell that is not replaceable leaves Dropping false, so OnDragEnd returns the
// tile.
void TileHolder::OnDrop(const PointerEvent&) {
    Tile* dragged = Tile::CurrentlyDragged.Get();
    if (!dragged) return;
    if (!CurrentCard) {
        Updated = true;
        // Only cells of the table make up a move: a tile taken back to the hand is no longer part of it.
        if (TileTable::Instance && TileTable::Instance->Holds(*this)) {
            TileTable::Instance->ModifiedHolders.emplace_back(*this);
        }
        dragged->Dropping = true;
        dragged->SetFaceTakesTouches(true);
        SetCard(dragged);
        // Closed to swaps once filled; OnDragStart opens the cell again when its tile is picked
        // up.
        Replaceable = false;
        Tile::CurrentlyDragged = {};
    } else if (Replaceable) {
        Log::Error("Switch from holder : ");
        dragged->Dropping = true;
        dragged->SetFaceTakesTouches(true);
        const Ref<Tile> former = CurrentCard;
        const Ref<TileHolder> theirs = dragged->ParentHolder;
        Empty();
        SetCard(dragged);
        // A tile dropped on its own cell is both `dragged` and `former`; SetCard has just put it
        // back, and a second call would find the cell full.
        if (theirs && theirs.Get() != this) theirs->SetCard(former.Get());
    }
    AfterDropOnTable();
    if (Jalto_TileManager::Instance) {
        Jalto_TileManager::Instance->FillHand();
        Jalto_TileManager::Instance->CheckTable();
    }
}

// Links the cells listed so far; those that InitializeDynamic adds get their ParentSet there.
void TileSet::OnCreated() {
    for (const auto& holder : CardHolders) {
        if (holder) holder->ParentSet = *this;
    }
}

bool TileSet::Holds(const TileHolder& holder) const {
    return std::ranges::any_of(CardHolders, [&](const Ref<TileHolder>& cell) { return cell.Get() == &holder; });
}

void TileSet::ApplyCardHolderSelection(TileHolder& holder) {
    if (!Holds(holder)) {
        Log::Error("This holder is not in the set. : " + holder.Name());
        return;
    }
    if (OnlyOneSelected) {
        for (const auto& cell : CardHolders) {
            if (cell && cell.Get() != &holder) cell->DeselectCard();
        }
        // Set after the loop, because every tile deselected there comes back through
        // ApplyCardDeselect, which clears this field.
        SelectedCardHolder = holder;
    }
    if (TileManager::Instance) TileManager::Instance->TrySendHandCardToTable();
}

void TileSet::ApplyCardDeselect(TileHolder& holder) {
    if (!Holds(holder)) {
        Log::Error("This holder is not in the set. : " + holder.Name());
        return;
    }
    SelectedCardHolder = {};
}

// Empty cells are skipped, not marked: C, empty, A, T reads as CAT.
std::string TileSet::CurrentWord() const {
    std::string word;
    for (const auto& cell : CardHolders) {
        if (cell && cell->CurrentCard) word += LetterText(cell->CurrentCard->Letter);
    }
    return word;
}

int TileSet::CurrentScore() const {
    int score = 0;
    for (const auto& cell : CardHolders) {
        if (cell && cell->CurrentCard) score += cell->CurrentCard->Points;
    }
    return score;
}

void TileSet::FillCardSet(TileDeck& deck) {
    for (const auto& cell : CardHolders) {
        if (cell && cell->Free()) cell->SetCard(deck.DrawCard());
    }
}

// Takes all tiles out first, so that every cell can accept one, then deals them from the first
// cell on, smallest letter first. C, empty, A, B becomes A, B, C, empty. Equal letters keep their
// order, as min_element returns the first of them.
void TileSet::SortSet() {
    std::vector<Ref<Tile>> remaining;
    for (const auto& cell : CardHolders) {
        if (!cell || !cell->CurrentCard) continue;
        remaining.push_back(cell->CurrentCard);
        cell->Empty();
    }
    std::size_t k = 0;
    while (!remaining.empty()) {
        const auto smallest =
            std::ranges::min_element(remaining, {}, [](const Ref<Tile>& tile) { return tile->Letter; });
        const Ref<Tile> tile = *smallest;
        remaining.erase(smallest);
        CardHolders[k++]->SetCard(tile.Get());
    }
}

void TileSet::DiscardAll(Object& discardPosition) {
    for (const auto& cell : CardHolders) {
        if (cell && cell->CurrentCard) cell->DiscardCard(discardPosition);
    }
}

void TileSet::InitializeDynamic(int letterCount, bool vertical) {
    Vertical = vertical;
    UIRect& rect = RectOf(Owner());
    const float length = static_cast<float>(letterCount) * 160;
    Layout* layout = Owner().Find<Layout>().Get();
    if (!layout) layout = &Owner().Add<Layout>();
    layout->Spacing = Vector2(5);
    layout->Alignment = Anchor::kCenter;
    // Half a slot as a share of the length, which puts the pivot in the middle of an end slot: 4
    // letters give 640 and 0.125, so 80 of a slot's 160. The max avoids a division by zero for an
    // empty word.
    const float share = 0.5f / static_cast<float>(std::max(letterCount, 1));
    if (vertical) {
        rect.SetSize({rect.Size().x, length});
        layout->Columns = 1;
        layout->Arrange();
        rect.SetPivot({0.5f, share});
    } else {
        rect.SetSize({length, rect.Size().y});
        layout->Columns = Layout::kOneRow;
        rect.SetPivot({share, 0.5f});
        layout->Arrange();
    }
    if (!Model) return;
    for (int i = 0; i < letterCount; ++i) {
        TileHolder& cell = Copy(*Model, Owner());
        cell.Owner().SetActive(true);
        cell.ParentSet = *this;
        CardHolders.emplace_back(cell);
    }
    // Arranged again, as the new cells were not there the first time.
    layout->Arrange();
}

void TileSet::LinkSetTo(TileSet& otherSet, int otherIndex, int /*thisIndex*/) {
    Log::Info(fmt::format("Linking to : {}", otherIndex));
    // An index outside the other set leaves this one where it is.
    if (otherIndex < 0 || otherIndex >= Count(otherSet.CardHolders)) return;
    Owner().SetPosition(otherSet.CardHolders[static_cast<std::size_t>(otherIndex)]->Owner().Position());
}

void DiscardPile::OnDrop(const PointerEvent&) {
    Tile* dragged = Tile::CurrentlyDragged.Get();
    if (!dragged) return;
    Log::Error("drop : " + Name());
    Log::Error("Discarding letter");
    // Kept before the link is cut, since this cell receives the replacement from the deck.
    const Ref<TileHolder> cell = dragged->ParentHolder;
    if (cell) cell->Empty();
    // OnDragEnd still deselects the tile afterwards; without a ParentHolder that reaches no set.
    dragged->ParentHolder = {};
    dragged->Dropping = true;
    dragged->SetFaceTakesTouches(true);
    if (cell && TileManager::Instance && TileManager::Instance->CurrentDeck) {
        cell->SetCard(TileManager::Instance->CurrentDeck->DrawCard());
    }
    dragged->DiscardAnimation();
    Tile::CurrentlyDragged = {};
}

const char* NameOf(CardHandName name) {
    switch (name) {
        case CardHandName::TWO_LETTERS: return "TWO_LETTERS";
        case CardHandName::THREE_LETTERS: return "THREE_LETTERS";
        case CardHandName::FOUR_LETTERS: return "FOUR_LETTERS";
        case CardHandName::FIVE_LETTERS: return "FIVE_LETTERS";
        case CardHandName::SIX_LETTERS: return "SIX_LETTERS";
    }
    return "";
}

// Reorders the list only and moves no tile on screen; equal letters keep their order.
void TileWord::SortHand() {
    std::ranges::stable_sort(CardsInHand, [](const Ref<Tile>& a, const Ref<Tile>& b) { return a->Letter < b->Letter; });
}

CardHandName TileWord::GetCardHandName() const {
    Log::Error("TODO : Check word : ");
    return CardHandName::FOUR_LETTERS;
}

int TileWord::HandValue() const {
    GetCardHandName();
    return 2;
}

void TileWord::OnFrame() {
    if (Input::KeyPressed(Key::Space)) Log::Info(std::string("Hand : ") + NameOf(GetCardHandName()));
}

void DraggableTile::OnDrag(const PointerEvent& event) {
    Owner().SetPosition(Vector3(event.Position, 0));
}

void GridCellAutoAdjust::updateSize() {
    if (!G) return;
    const Vector2 size = RectOf(Owner()).Size();
    const Vector2 cell{size.x / static_cast<float>(Columns) - G->Spacing.x / static_cast<float>(Columns - 1),
                       size.y / static_cast<float>(Rows) - G->Spacing.y / static_cast<float>(Rows - 1)};
    Log::Info(fmt::format("cellsize : ({:.2f}, {:.2f})", cell.x, cell.y));
    G->CellSize = cell;
}

}
