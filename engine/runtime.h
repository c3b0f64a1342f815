#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/devices.h"
#include "engine/platform/json_fields.h"

namespace recess {

class SavedData;

struct RunOptions {
    std::uint64_t Seed = 1;
    /// The seed of the looks' own numbers; unset, one made from `Seed`.
    std::optional<std::uint64_t> EffectsSeed;
    /// Where progress is kept; without one, a temporary folder.
    std::filesystem::path DataFolder;
    /// Laid over the shipped settings.
    JsonFields Settings;
    Devices Desktop;
};

/// One run of one scene, from launch to quit. Only one exists at a time; the next starts from a clean slate.
class Runtime {
public:
    /// Builds the scene and runs its created steps.
    explicit Runtime(SceneInfo scene, RunOptions options = {});
    /// Sends the quit step, destroys everything and saves.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Plays one frame.
    void Frame();
    void SetFocus(bool focused);

    bool QuitRequested() const;
    /// What the player should be told since the last call, such as that progress cannot be saved.
    std::vector<std::string> TakeNotices() { return std::exchange(m_Notices, {}); }
    /// How long the machine took over the last scene load.
    double LastLoadMilliseconds() const { return m_LastLoadMilliseconds; }

private:
    void LoadScene();
    void Save();

    std::unique_ptr<SavedData> m_SavedData;
    double m_LastLoadMilliseconds = 0;
    bool m_Focused = true;
    std::vector<std::string> m_Notices;
};

}
