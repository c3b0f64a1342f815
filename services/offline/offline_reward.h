#pragma once

#include "engine/core/component.h"

namespace recess {

/// The clock of the offline earnings. It stores the moment of the last collection as seconds of the year.
class OfflineReward final : public Component {
public:
    static constexpr std::string_view Key_LastChangeTime = "Offline_LastChangeTime";
    static inline Ref<OfflineReward> Instance;

    /// A clock that was set back counts as time gone by.
    int SecondsSinceLastCollection();
    /// Restarts the clock.
    void CollectReward() { Save(); }
    void Initialize() { Save(); }
    void Save();

private:
    void OnCreated() override;
};

}
