/*
 * Declares the builders of the three letter grid scenes and a how-to-play text for each, in the
 * same order: classic, endless and deck.
 */
#pragma once

namespace recess::words {

inline constexpr const char* kSolitaireHowToPlay =
    "Tap letters to spell a word, then SEND it. Tap the deck for more letters.";
inline constexpr const char* kSolitaireEndlessHowToPlay =
    "New letters fill the grid from the top. Tap letters in order and SEND words.";
inline constexpr const char* kSolitaireDeckHowToPlay =
    "Spell words from the grid and SEND them; the deck refills every empty cell.";

void BuildWordSolitaire();
void BuildWordSolitaireEndless();
void BuildWordSolitaireDeck();

}
