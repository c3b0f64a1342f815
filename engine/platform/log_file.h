#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace recess {

/// While it exists, the log also goes to a file in the data folder. A full file replaces the one before it.
/// A folder that cannot be written is not an error.
class LogFile {
public:
    static constexpr std::string_view kFileName = "recess.log";
    static constexpr std::size_t kSizeLimit = 512 << 10;

    /// An empty folder means no file. With `echo`, the log also goes to standard error.
    LogFile(const std::filesystem::path& folder, bool echo);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

}
