/*
 * Supplies the aqueduct game's how-to-play text and declares its scene builder.
 */
#pragma once

namespace recess::words {

inline constexpr const char* kAqueductHowToPlay =
    "Tap the pieces of the aqueduct to turn them until the water runs all the way. Keys: A, V, Space.";

void BuildAqueduct();

}
