#pragma once

namespace recess::driving {

inline constexpr const char* kMeteorHowToPlay = "Drag to steer round the planet. Dodge the meteors for a minute!";

void BuildMeteorScene();

}
