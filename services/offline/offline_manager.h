#pragma once

#include <filesystem>

#include "engine/core/component.h"
#include "engine/math/date_time.h"

namespace recess {

/// Keeps the moment at which a reward was last collected, in a file of its own.
class OfflineManager final : public Component {
public:
    static constexpr std::string_view saveFilename = "dr.sec";
    static inline Ref<OfflineManager> Instance;

    /// The earliest date, after a file that could not be read.
    DateTime LastRewardCollectionTime;

    static std::filesystem::path GetSaveFilePath();

    int MinutesSinceLastReward() const;
    void CollectReward();

private:
    void OnCreated() override;

    void Load();
};

}
