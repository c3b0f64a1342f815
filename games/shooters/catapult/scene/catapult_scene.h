#pragma once

namespace recess::catapult {

inline constexpr const char* kCatapultHowToPlay = "Pull back and let go to throw. Knock down the castle's guards!";
/// Shown in play when the settings ask to hold to charge instead.
inline constexpr const char* kHoldHowToPlay =
    "Hold to charge a throw where you press, let go to fire. Knock down the guards!";

void BuildCatapultScene();

}
