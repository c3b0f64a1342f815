/*
 * Declares a builder for each of three word games, endless table, deck and letter swap, with the
 * instructions that its title screen shows.
 */
#pragma once

namespace recess::words {

inline constexpr const char* kWordTableHowToPlay =
    "Drag letters onto the table to spell words across or down, then press CHECK.";
inline constexpr const char* kWordTableDeckHowToPlay =
    "Spell words on the table from a deck of 98 letters. Drag, press CHECK, sort your hand.";

inline constexpr const char* kWordReplaceHowToPlay =
    "Tap a letter of your hand, then a letter of the word, to make a new word.";

void BuildWordTable();
void BuildWordReplace();
void BuildWordTableDeck();

}
