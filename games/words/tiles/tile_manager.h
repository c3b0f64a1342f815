/*
 * Declares two managers, each reached through a static Instance that is set when the component is
 * created, so code that runs earlier finds it empty. TileManager ties the deck, the hand and the
 * table to the score labels, and most of its references are optional and tested before use.
 * Jalto_TileManager works from a tile model and a list of cells, and fills them on its first
 * frame.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "games/words/tiles/tile.h"
#include "games/words/tiles/tile_deck.h"

namespace recess::words {

enum class GameplayMode { CROSSWORD_CLASSIC = 0, REPLACE_LETTERS = 1, ENDLESS_CROSSWORD = 2 };

/// The settings of every tile move, the score and its feedback, the deck and the two sets of the tile game.
class TileManager final : public Component {
public:
    static inline Ref<TileManager> Instance;

    GameplayMode GAMEPLAY = GameplayMode::CROSSWORD_CLASSIC;
    bool AutoSort = false;
    bool AutoCheck = false;
    bool CheckAlreadyPlayed = false;
    // A duration in seconds despite its name: FillSet derives its sorting delay from it, so a
    // larger value means a longer wait.
    float CardMoveAnimationSpeed = 0.25f;
    Ease CardMoveAnimationEase = Ease::OutQuad;
    Color Black = kBlack;
    Color Red{1, 0, 0, 1};
    Ref<Tile> TileModel;
    Ref<TileDeck> CurrentDeck;
    Ref<TileSet> HandCards;
    Ref<TileSet> TableCards;
    Ref<Object> TableCardsGO;
    Ref<Label> HandDisplayer;
    Ref<Label> FeedbackDisplayer;
    Ref<Label> ScoreBonusDisplayer;
    Ref<Label> ScoreDisplayer;
    Ref<TileSet> DynamicSetModel;
    Ref<Object> EndlessCrosswordParent;
    Ref<Object> DiscardPile;
    // Holds the new total as soon as points are added, while the label is still counting towards
    // it.
    int CurrentScore = 0;
    // The dynamic set spawned last, to which the next one is linked; empty until the first spawn.
    Ref<TileSet> CurrentSet;
    // Kept so that a new word can stop a count that is still running.
    TweenId scoreTween = kNoTween;
    // The total before the latest points, from which the count starts.
    int oldscore = 0;

    void AddScore(int score);
    void AddWordToScore(const std::string& word, int score);
    void updateScore(float value);
    void hideScoreAnimation();
    void FillHandCards();
    void FillTableCards();
    void SortCardSets();
    void DrawHandCard();
    void FillTableWithWord();
    void CheckTableHand();
    void TrySendHandCardToTable();
    void SpawnNextDynamicSet();
    static std::string CardHandNameReadable(CardHandName name);

private:
    void OnCreated() override { Instance = *this; }
    void OnFrame() override;

    void PopFeedback();
    void StartScoreCount();
    void ScheduleHide();
    void FillSet(TileSet& set);
};

/// Keeps the hand full of random letters from the bag, and logs the table's words after every drop.
class Jalto_TileManager final : public Component {
public:
    static inline Ref<Jalto_TileManager> Instance;

    Ref<Tile> TileModel;
    std::vector<Ref<TileHolder>> HandHolders;

    void FillHand();
    Tile& SpawnTile();
    void CheckTable();

private:
    void OnCreated() override { Instance = *this; }
    void OnFirstFrame() override { FillHand(); }
};

}
