/*
 * Offers the pick-up scene's builder and its title hint.
 */
#pragma once

namespace recess::driving {

inline constexpr const char* kPickupHowToPlay = "Pick a steering, then drag to drive. Near a client, tap PICK UP.";

void BuildPickupScene();

}
