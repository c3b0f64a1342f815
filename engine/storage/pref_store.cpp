#include "engine/storage/pref_store.h"

#include <fmt/format.h>

#include <utility>

#include "engine/storage/pref_database.h"

namespace recess {
namespace {

namespace fs = std::filesystem;

constexpr int kCommitsBetweenRetries = 60;
/// Another game holds the file only for moments. Finding it busy this often in a row counts as a failure.
constexpr int kMostBusyAttempts = 10;

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

fs::path UnusedNameForDamaged(const fs::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        fs::path candidate = WithSuffix(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(candidate, ignored)) return candidate;
    }
}

PrefValues ReadStore(const fs::path& file) {
    try {
        return PrefDatabase(file).ReadAll();
    } catch (const DatabaseError& error) {
        // A snapshot does not see the write-ahead log, so it will do only where that holds nothing.
        std::error_code noLog;
        const bool logged = fs::file_size(WithSuffix(file, "-wal"), noLog) > 0 && !noLog;
        if (error.Damaged() || error.Busy() || logged) throw;
        return PrefDatabase(file, PrefDatabase::Access::Snapshot).ReadAll();
    }
}

}

PrefStore::PrefStore(const fs::path& folder) : m_File(folder / kFileName) {
    Load();
}

PrefStore::~PrefStore() {
    m_BusyAttempts = 0;
    do {
        WritePending();
    } while (m_BusyAttempts > 0 && m_BusyAttempts < kMostBusyAttempts);
}

PrefValue PrefStore::Get(std::string_view key, PrefValue fallback) {
    if (!m_KeysRead.contains(key)) m_KeysRead.emplace(key, fallback);
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->second.index() == fallback.index() ? found->second : fallback;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end() && found->second == value) return;
    m_Values.insert_or_assign(std::string(key), value);
    m_Pending.insert_or_assign(std::string(key), std::move(value));
}

void PrefStore::Erase(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    m_Pending.insert_or_assign(found->first, std::nullopt);
    m_Values.erase(found);
}

void PrefStore::Clear() {
    while (!m_Values.empty()) Erase(m_Values.begin()->first);
}

void PrefStore::Commit() {
    if (m_CommitsToSkip > 0) {
        --m_CommitsToSkip;
        return;
    }
    WritePending();
}

std::vector<StoreProblem> PrefStore::TakeProblems() {
    return std::exchange(m_Problems, {});
}

void PrefStore::Load() {
    std::error_code unreachable;
    if (fs::status(m_File, unreachable).type() == fs::file_type::not_found) return;
    try {
        m_Values = ReadStore(m_File);
    } catch (const DatabaseError& error) {
        // Saving a game that began without its progress would overwrite that progress.
        error.Damaged() ? SetAside(error.what()) : StopSaving(error.what());
    }
}

void PrefStore::WritePending() {
    if (m_Pending.empty() || !m_Saving) return;
    const int busyAttempts = std::exchange(m_BusyAttempts, 0);
    try {
        if (!m_Database) {
            std::error_code reportedByOpening;
            fs::create_directories(m_File.parent_path(), reportedByOpening);
            m_Database = std::make_unique<PrefDatabase>(m_File);
        }
        m_Database->Write(m_Pending);
        m_Pending.clear();
    } catch (const DatabaseError& error) {
        if (error.Busy()) m_BusyAttempts = busyAttempts + 1;
        if (error.Busy() && m_BusyAttempts < kMostBusyAttempts) return;
        if (!error.Busy()) m_Database.reset();
        m_CommitsToSkip = kCommitsBetweenRetries;
        error.Damaged() ? SetAside(error.what()) : ReportUnsaved(error.what());
    }
}

void PrefStore::SetAside(const std::string& cause) {
    const fs::path aside = UnusedNameForDamaged(m_File);
    std::error_code error;
    fs::rename(m_File, aside, error);
    if (error) {
        StopSaving(cause);
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::rename(WithSuffix(m_File, suffix), WithSuffix(aside, suffix), error);
    }
    m_Pending = PrefChanges(m_Values.begin(), m_Values.end());
    m_Problems.push_back(
        {fmt::format("Your saved progress was damaged. It has been set aside as {}.", aside.filename().string()),
         fmt::format("{}: {}", m_File.string(), cause)});
}

void PrefStore::StopSaving(const std::string& cause) {
    m_Problems.push_back({"Your saved progress cannot be read. This game will not be saved.",
                          fmt::format("{}: {}", m_File.string(), cause)});
    m_Saving = false;
}

void PrefStore::ReportUnsaved(const std::string& cause) {
    if (std::exchange(m_ReportedUnsaved, true)) return;
    m_Problems.push_back({"Your progress cannot be saved just now. Is the disk full or read-only?",
                          fmt::format("{}: {}", m_File.string(), cause)});
}

}
