#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"

namespace recess {

/// Held by the copy of a game that saves on a data folder, for as long as it lasts. A lock on the file is let go of
/// by the system when the process ends in any way, so no killed game keeps its place.
class GameLock {
public:
    static constexpr std::string_view kFileName = "progress.lock";

    /// Tries to take the place of `game` on `folder`; answers through `Held` whether it did.
    GameLock(const std::filesystem::path& folder, std::string_view game);
    ~GameLock();
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    /// False only when another copy of the game holds its place. A folder that cannot hold the lock holds no store
    /// either, so nothing is lost there by going on.
    bool Held() const { return m_Held; }

private:
    int m_Descriptor = -1;
    bool m_Held = true;
};

/// The data folder of a run and the store in it. While it exists, `Prefs` and `Files::DataFolder` refer to it.
class SavedData {
public:
    /// Without a folder, a temporary one is used. With the name of a game, a second copy of that game on the same
    /// folder plays on what is stored but saves nothing, since each would undo what the other saved.
    explicit SavedData(const std::filesystem::path& folder, std::string_view game = {});
    ~SavedData();
    SavedData(const SavedData&) = delete;
    SavedData& operator=(const SavedData&) = delete;

    /// Outside a run this is an engine fault.
    static SavedData& Current();

    const std::filesystem::path& Folder() const { return m_Folder; }
    PrefStore& Store() { return m_Store; }

private:
    std::optional<Files::TemporaryFolder> m_Temporary;
    std::filesystem::path m_Folder;
    std::optional<GameLock> m_Lock;
    PrefStore m_Store;
};

}
