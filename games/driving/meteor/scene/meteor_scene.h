#pragma once

namespace recess::driving {

inline constexpr const char* kMeteorHowToPlay = "Drag to steer round the planet. Dodge the meteors for a minute!";

inline constexpr const char* kMeteorDriftHowToPlay =
    "Slide sideways to drift round the planet. Dodge the meteors for a minute!";

void BuildMeteorScene();
/// The same shower, with a car that drifts.
void BuildMeteorDriftScene();

}
