#pragma once

namespace recess::driving {

inline constexpr const char* kPickupHowToPlay = "Pick a steering, then drag to drive. Tap PICK UP to stop at a client.";

void BuildPickupScene();

}
