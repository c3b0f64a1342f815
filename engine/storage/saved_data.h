#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/pref_store.h"

namespace recess {

/// The data folder of a run and the store in it. While it exists, `Prefs` and `Files::DataFolder` refer to it.
class SavedData {
public:
    /// Without a folder, a temporary one is used.
    explicit SavedData(const std::filesystem::path& folder);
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
    PrefStore m_Store;
};

}
