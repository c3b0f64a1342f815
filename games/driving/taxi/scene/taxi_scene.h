/*
 * Offers the taxi scene's builder and its instruction text.
 */
#pragma once

namespace recess::driving {

inline constexpr const char* kTaxiHowToPlay = "Hold to change lanes, lane after lane. Reach the exit and touch no car!";

void BuildTaxiScene();

}
