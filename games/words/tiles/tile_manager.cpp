/*
 * Runs the score display, fills and sorts the two tile sets, and checks the word laid on the
 * table. A valid word goes from CheckTableHand to AddWordToScore, which changes CurrentScore at
 * once and lets the labels catch up: the word pops in, the score counts up, then the word shrinks
 * away. The count reads oldscore, so that is saved before the points are added. Jalto_TileManager
 * is a separate, simpler path that fills a hand with random letters and has no deck.
 */
#include "games/words/tiles/tile_manager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/input.h"
#include "games/words/tiles/tile_table.h"

namespace recess::words {
namespace {

constexpr const char* kHide = "hideScoreAnimation";
constexpr const char* kSort = "SortCardSets";
constexpr int kDynamicSetLength = 5;

struct LengthBonus {
    int Points;
    const char* Text;
};

// The bonus is added to the tile points, so a word of 5 worth 8 scores 18.
LengthBonus BonusFor(std::size_t length) {
    if (length >= 6) return {20, "+20\nLONG WORD!"};
    if (length == 5) return {10, "+10\nGOOD WORD!"};
    if (length == 4) return {5, "+5\nFOUR LETTERS"};
    return {0, "SMALL WORD"};
}

void Show(const Ref<Label>& label, std::string text) {
    if (!label) return;
    label->Owner().SetActive(true);
    label->Text = std::move(text);
}

}

void TileManager::OnFrame() {
    if (Input::KeyPressed(Key::Escape)) ReloadScene();
}

void TileManager::PopFeedback() {
    if (!HandDisplayer) return;
    // The count is chained to the end of the pop, so without HandDisplayer the sequence stops
    // here.
    TweenScale(*HandDisplayer, Vector3(1), 0.5f).Ease(Ease::OutBack).OnComplete(this, &TileManager::StartScoreCount);
}

void TileManager::StartScoreCount() {
    // The tween needs an object to run on; the manager's own stands in when there is no score
    // label.
    const Ref<Object> owner = ScoreDisplayer ? Ref<Object>(ScoreDisplayer->Owner()) : Ref<Object>(Owner());
    scoreTween = TweenValue(*owner, static_cast<float>(oldscore), static_cast<float>(CurrentScore), 2)
                     .Ease(Ease::InOutCubic)
                     .OnUpdate(this, &TileManager::updateScore);
}

void TileManager::ScheduleHide() {
    // Drops the pending call first, so a second score within the delay gets its full display time
    // instead of being hidden by the earlier timer.
    CancelCalls(kHide);
    // The delay equals the 0.5 s pop plus the 2 s count, so the word starts to shrink about when
    // the count ends.
    CallAfter(kHide, 2.5f, &TileManager::hideScoreAnimation);
}

void TileManager::AddScore(int score) {
    oldscore = CurrentScore;
    Show(FeedbackDisplayer, "NICE!");
    CurrentScore += score;
    Show(HandDisplayer, "FANTASTIC");
    Show(ScoreBonusDisplayer, fmt::format("+{}", score));
    PopFeedback();
    ScheduleHide();
}

void TileManager::AddWordToScore(const std::string& word, int score) {
    oldscore = CurrentScore;
    if (HandDisplayer) {
        // Scale zero makes the pop start from nothing, and cancelling the label's tweens keeps an
        // earlier pop or shrink from pulling on the same scale.
        HandDisplayer->Owner().SetLocalScale(0);
        CancelTweens(*HandDisplayer);
    }
    // A count still running from the last word would otherwise write to the same labels as the new
    // one.
    CancelTween(scoreTween);
    const LengthBonus bonus = BonusFor(word.size());
    Show(FeedbackDisplayer, bonus.Text);
    score += bonus.Points;
    CurrentScore += score;
    Show(HandDisplayer, word);
    Show(ScoreBonusDisplayer, fmt::format("+{}", score));
    PopFeedback();
    ScheduleHide();
    Log::Error("Discard all : ");
    if (!TableCardsGO) return;
    // The table swells to 1.2, is emptied at the peak, then returns to 1. The references are
    // tested again inside the callback because it runs half a second later.
    TweenScale(*TableCardsGO, Vector3(1.2f), 0.5f).Ease(Ease::OutBack).OnComplete(this, [this] {
        if (TableCards && DiscardPile) TableCards->DiscardAll(*DiscardPile);
        if (TableCardsGO) TweenScale(*TableCardsGO, Vector3(1), 0.5f).Ease(Ease::InBack);
    });
}

// The two labels share the total: with CurrentScore at 48 and value at 35.6 they show 36 and +12.
// Once less than 1 is left the bonus goes blank.
void TileManager::updateScore(float value) {
    if (ScoreDisplayer) ScoreDisplayer->Text = fmt::format("{}", std::lround(value));
    const float left = static_cast<float>(CurrentScore) - value;
    if (ScoreBonusDisplayer) ScoreBonusDisplayer->Text = left >= 1 ? fmt::format("+{}", std::lround(left)) : "";
}

void TileManager::hideScoreAnimation() {
    if (!HandDisplayer) return;
    CancelTweens(*HandDisplayer);
    TweenScale(*HandDisplayer, Vector3(0), 0.25f).Ease(Ease::InBack);
}

void TileManager::FillSet(TileSet& set) {
    if (CurrentDeck) set.FillCardSet(*CurrentDeck);
    // Waits 10% longer than one tile move, 0.275 s at the default 0.25, so the sort does not start
    // in the middle of the deal.
    if (AutoSort) CallAfter(kSort, CardMoveAnimationSpeed * 1.1f, &TileManager::SortCardSets);
}

void TileManager::FillHandCards() {
    if (HandCards) FillSet(*HandCards);
}

void TileManager::FillTableCards() {
    if (TableCards) FillSet(*TableCards);
}

void TileManager::SortCardSets() {
    if (HandCards) HandCards->SortSet();
    if (TableCards) TableCards->SortSet();
}

void TileManager::DrawHandCard() {
    if (!HandCards || !CurrentDeck) return;
    for (const auto& cell : HandCards->CardHolders) {
        if (!cell || !cell->Free()) continue;
        cell->SetCard(CurrentDeck->DrawCard());
        // One call fills one cell, the first free one in row order.
        return;
    }
}

void TileManager::FillTableWithWord() {
    std::string word = WordBankManager::Instance->GetRandomWordFixedLength();
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    Log::Info("word is  : " + word);
    if (!TableCards || !CurrentDeck) return;
    // Letter i belongs to cell i, so a taken or missing cell skips its letter rather than shifting
    // the rest, and letters beyond the last cell are dropped.
    for (std::size_t i = 0; i < word.size() && i < TableCards->CardHolders.size(); ++i) {
        TileHolder* cell = TableCards->CardHolders[i].Get();
        // A tile drawn for a taken cell would be lost to both the deck and the table.
        if (!cell || !cell->Free()) continue;
        cell->SetCard(CurrentDeck->GetTileWithLetter(static_cast<unsigned char>(word[i])));
    }
}

void TileManager::CheckTableHand() {
    if (!TableCards) return;
    const std::string word = TableCards->CurrentWord();
    Log::Error("Checkwing word : " + word);
    const bool valid = WordBankManager::Instance->CheckWord(word);
    Log::Error(std::string("valide : ") + (valid ? "True" : "False"));
    // An invalid word changes nothing: the tiles stay and no score is added.
    if (valid) AddWordToScore(word, TableCards->CurrentScore());
}

void TileManager::TrySendHandCardToTable() {
    if (!TableCards || !HandCards || !TableCards->SelectedCardHolder || !HandCards->SelectedCardHolder) {
        Log::Warning("One of the set has no selected holder : ");
        return;
    }
    // These copies keep both cells reachable once ClearSelection has emptied the fields.
    const Ref<TileHolder> table = TableCards->SelectedCardHolder;
    const Ref<TileHolder> hand = HandCards->SelectedCardHolder;
    TableCards->ClearSelection();
    HandCards->ClearSelection();
    // The table cell holds at most one tile, so its old one goes to the discard pile before the
    // new one arrives.
    if (DiscardPile) table->DiscardCard(*DiscardPile);
    hand->MoveCard(*table);
    TableCards->ClearSelection();
    HandCards->ClearSelection();
    if (AutoCheck) {
        CheckTableHand();
    } else {
        FillHandCards();
    }
}

void TileManager::SpawnNextDynamicSet() {
    if (!DynamicSetModel) return;
    TileSet& set = Copy(*DynamicSetModel, EndlessCrosswordParent);
    set.Owner().SetActive(true);
    set.Owner().SetLocalScale(1);
    if (!CurrentSet) {
        set.Owner().SetPosition(Vector3(0));
        set.InitializeDynamic(kDynamicSetLength, false);
    } else {
        // Each new set runs across the previous one, and its cell 0 is linked to a random cell of
        // that set.
        set.InitializeDynamic(kDynamicSetLength, !CurrentSet->Vertical);
        set.LinkSetTo(*CurrentSet, Random().Int(0, kDynamicSetLength), 0);
    }
    // Assigned last, because the code above still needs CurrentSet to mean the previous set.
    CurrentSet = set;
}

std::string TileManager::CardHandNameReadable(CardHandName /*name*/) {
    return "NICE WORD!";
}

void Jalto_TileManager::FillHand() {
    for (const auto& cell : HandHolders) {
        // Taken cells are skipped, so calling this again only tops the hand up.
        if (cell && cell->Free()) cell->SetCard(&SpawnTile());
    }
}

Tile& Jalto_TileManager::SpawnTile() {
    // The copy goes under the model's own parent, and no pile shrinks, so nothing here limits how
    // many tiles are made.
    Tile& tile = Copy(*TileModel, TileModel->Owner().Parent());
    tile.Owner().SetActive(true);
    tile.Init(WordBankManager::Instance->RandomBagLetter());
    return tile;
}

void Jalto_TileManager::CheckTable() {
    if (TileTable::Instance) TileTable::Instance->CheckWordsOnTable();
}

}
