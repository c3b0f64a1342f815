/*
 * Declares the word islands scene's builder and its how-to-play text.
 */
#pragma once

namespace recess::words {

inline constexpr const char* kIslandsHowToPlay =
    "Tap the letters of each island in the right order to spell its word, then SEND it. Seven islands!";

void BuildWordIslands();

}
