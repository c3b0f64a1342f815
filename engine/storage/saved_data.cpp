#include "engine/storage/saved_data.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

#include "engine/core/fault.h"

namespace recess {
namespace {

SavedData* g_Current = nullptr;

/// Each game locks one byte of the lock file, at a place of its own.
off_t PlaceOf(std::string_view game) {
    constexpr std::uint64_t kOffsetBasis = 14695981039346656037u;
    constexpr std::uint64_t kPrime = 1099511628211u;
    std::uint64_t hash = kOffsetBasis;
    for (const unsigned char c : game) hash = (hash ^ c) * kPrime;
    // Locks reach only positive offsets.
    return static_cast<off_t>(hash >> 2);
}

}

GameLock::GameLock(const std::filesystem::path& folder, std::string_view game) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(folder, reportedByOpening);
    const std::filesystem::path file = folder / kFileName;
    m_Descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat status {};
    if (m_Descriptor < 0 || fstat(m_Descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return;
    // A lock of the open file, not of the process, so that two runs within one process see each other too.
    struct flock place {};
    place.l_type = F_WRLCK;
    place.l_whence = SEEK_SET;
    place.l_start = PlaceOf(game);
    place.l_len = 1;
    m_Held = fcntl(m_Descriptor, F_OFD_SETLK, &place) == 0 || (errno != EAGAIN && errno != EACCES);
}

GameLock::~GameLock() {
    if (m_Descriptor >= 0) close(m_Descriptor);
}

SavedData::SavedData(const std::filesystem::path& folder, std::string_view game)
    : m_Folder(folder.empty() ? m_Temporary.emplace().Path() : folder), m_Store(m_Folder) {
    if (!game.empty() && !m_Lock.emplace(m_Folder, game).Held()) {
        m_Store.SaveNothing(
            {"This game is already open in another window, so this one will not be saved.",
             fmt::format("{} holds the place of \"{}\" in {}", GameLock::kFileName, game, m_Folder.string())});
    }
    g_Current = this;
}

SavedData::~SavedData() {
    g_Current = nullptr;
}

SavedData& SavedData::Current() {
    if (!g_Current) RaiseFault("saved progress was used outside a run");
    return *g_Current;
}

}
