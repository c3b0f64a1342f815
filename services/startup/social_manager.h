#pragma once

#include "engine/core/component.h"

namespace recess {

/// Starts analytics, the social network and attribution. The first one of a run is kept across scene loads.
class SocialManager final : public Component {
public:
    static inline Ref<SocialManager> Instance;

    bool EnableAttribution = false;
    bool DEBUG_Attribution = false;
    /// What attribution is launched with. Never log it.
    std::string AttributionDevKey = ConfiguredDevKey();

    void InitializeAttribution();
    void InitCallback();
    /// Stops the game while a window of the social network covers it.
    void OnHideGame(bool isGameShown);

private:
    static std::string ConfiguredDevKey();

    void OnCreated() override;
    void OnFirstFrame() override;
};

}
