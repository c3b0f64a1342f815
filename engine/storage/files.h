#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/result.h"

/// Small files, read and written whole. Nothing here throws.
namespace recess::Files {

constexpr std::size_t kDefaultSizeLimit = 1 << 20;

/// Where the current run keeps its saved progress and its log.
const std::filesystem::path& DataFolder();
/// The data folder of the user who runs the program, or none if they have no home.
std::optional<std::filesystem::path> UserDataFolder();

bool Exists(const std::filesystem::path& file);
/// The bytes of a file; a longer one than `sizeLimit` is refused.
Result<std::string> Read(const std::filesystem::path& file, std::size_t sizeLimit = kDefaultSizeLimit);
/// Writes beside `file`, then renames over it, so that it is never seen half written. Answers what went wrong, if
/// anything.
[[nodiscard]] std::optional<Failure> Write(const std::filesystem::path& file, std::string_view bytes);

/// A new folder that is removed, with all in it, along with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Empty if no folder could be made.
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}
