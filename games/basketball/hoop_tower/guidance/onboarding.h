#pragma once

#include "engine/core/component.h"

namespace recess::hoop_tower {

/// Reports how new players get through their first games.
class OnboardingManager final : public Component {
public:
    /// Marks an event that carries no value.
    static constexpr float kNoValue = -117;

    /// Sends a design event once per installation, under the name of the key that remembers it.
    static void SendOnboardingEvent(const std::string& eventDescription, float value = kNoValue);
};

}
