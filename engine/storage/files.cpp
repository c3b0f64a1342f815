/*
 * Reads and writes whole files and hands failures back as values. Read and Write both go through
 * OpenPlainFile, which turns away anything but a regular file; Write has WriteDurably finish a
 * neighbouring file before a rename puts it in place.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/storage/saved_data.h"

namespace recess::Files {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Takes the reason from errno, so call it before anything else can overwrite that.
Failure LastSystemError(const fs::path& file) {
    return {fmt::format("{}: {}", file.string(), std::generic_category().message(errno))};
}

/// Opens a plain file only, and never waits to do so, as opening a pipe would. Null, with the reason, if it cannot.
OpenFile OpenPlainFile(const fs::path& file, int flags, const char* mode, Failure& failure) {
    // O_NONBLOCK is what keeps a pipe from blocking the open.
    const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        failure = LastSystemError(file);
        return nullptr;
    }
    // The type is asked of the open descriptor, not of the path, so the file that was checked is
    // the one that gets used, even if the name changes hands meanwhile.
    struct stat status {};
    OpenFile stream(fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(descriptor, mode) : nullptr);
    if (!stream) {
        failure = {file.string() + ": not a regular file"};
        // Without a stream nothing owns the descriptor yet; with one, FileCloser closes it.
        close(descriptor);
    }
    return stream;
}

bool WriteDurably(const fs::path& file, std::string_view bytes) {
    Failure ignored;
    const OpenFile stream(OpenPlainFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, "wb", ignored));
    // fwrite answers 0 for zero bytes, so empty content must skip it or would count as failed.
    // fflush has to come before fsync, which knows nothing of bytes still in the stream's buffer.
    return stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
}

std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable is not an absolute path either, so it counts as unset.
    if (!value || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

}

const fs::path& DataFolder() {
    return SavedData::Current().Folder();
}

std::optional<fs::path> UserDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME")) return *data / "recess";
    if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/recess";
    return std::nullopt;
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

Result<std::string> Read(const fs::path& file, std::size_t sizeLimit) {
    Failure failure;
    const OpenFile stream(OpenPlainFile(file, O_RDONLY, "rb", failure));
    if (!stream) return failure;
    std::string bytes;
    std::array<char, BUFSIZ> chunk;
    while (!std::feof(stream.get())) {
        bytes.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), stream.get()));
        if (std::ferror(stream.get())) return LastSystemError(file);
        // Checked after each chunk, so a huge file costs at most one chunk beyond the limit. A
        // file of exactly `sizeLimit` bytes passes.
        if (bytes.size() > sizeLimit) return Failure{fmt::format("{}: longer than {} bytes", file.string(), sizeLimit)};
    }
    return bytes;
}

std::optional<Failure> Write(const fs::path& file, std::string_view bytes) {
    std::error_code reportedByWriting;
    fs::create_directories(file.parent_path(), reportedByWriting);
    // For "a.txt" in process 42 this is "a.txt.42.new": in the same folder, since a rename cannot
    // cross file systems, and apart from what other processes write.
    const fs::path aside = fmt::format("{}.{}.new", file.string(), getpid());
    if (WriteDurably(aside, bytes) && std::rename(aside.c_str(), file.c_str()) == 0) return std::nullopt;
    // Built before the removal, which may change errno.
    Failure failure = LastSystemError(file);
    std::remove(aside.c_str());
    return failure;
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / "recess-XXXXXX";
    // mkdtemp puts the real name into `pattern`. On failure m_Path stays empty, and the destructor
    // removes nothing.
    if (!error && mkdtemp(pattern.data())) m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!m_Path.empty()) fs::remove_all(m_Path, ignored);
}

}
