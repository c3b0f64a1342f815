/*
 * Declares the snake arena's builder and the instructions its title shows.
 */
#pragma once

namespace recess::snakes {

inline constexpr const char* kSnakeHowToPlay = "Drag to steer. Eat orbs to grow, and let the others bump into you!";

void BuildSnakeArena();

}
