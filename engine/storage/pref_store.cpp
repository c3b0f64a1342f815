/*
 * Keeps the values in memory and carries changes to the database file. Set and Erase alter
 * m_Values and note the key in m_Pending; Commit passes the pending changes on through
 * WritePending, which forgets them only once they are written. A damaged file is set aside by
 * SetAside, whether loading or writing finds it, while one that cannot be read for another reason
 * turns saving off. Problems gather in m_Problems until TakeProblems collects them.
 */
#include "engine/storage/pref_store.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/journal.h"
#include "engine/storage/pref_database.h"

namespace recess {
namespace {

namespace fs = std::filesystem;

using std::chrono::milliseconds;

// After a failure other than a busy file, the next 60 calls of Commit do nothing and the 61st
// tries again.
constexpr int kCommitsBetweenRetries = 60;
/// A commit happens within a frame, which must not wait for another program: the changes are kept and tried again
/// on the next frame.
constexpr milliseconds kFramePatience{0};
/// At the end nothing comes later, so it is worth waiting a while.
constexpr milliseconds kQuitPatience{5000};
/// Another game holds the file only for moments, and may do so on many frames in a row. Finding it busy for this long
/// is worth telling.
constexpr std::chrono::seconds kBusyBorne{2};

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

// Takes the first free number: with ".damaged-1" present, the answer ends in ".damaged-2". An
// error while looking counts as free, which ends the loop.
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
        // For a missing log file_size answers the largest possible number, so the size alone would
        // look like a full log; noLog tells the two apart.
        const bool logged = fs::file_size(WithSuffix(file, "-wal"), noLog) > 0 && !noLog;
        if (error.Damaged() || error.Busy() || error.NotAFile() || logged) throw;
        return PrefDatabase(file, PrefDatabase::Access::Snapshot).ReadAll();
    }
}

}

PrefStore::PrefStore(const fs::path& folder) : m_File(folder / kFileName) {
    Load();
}

PrefStore::~PrefStore() {
    // Ignores m_CommitsToSkip, which only Commit heeds, so a recent failure does not prevent this
    // last try.
    WritePending(kQuitPatience);
    if (m_Pending.empty()) return;
    std::string lost;
    for (const auto& [key, value] : m_Pending) {
        lost += fmt::format("{}{}", lost.empty() ? "" : ", ", key);
        // An erased key has no value and is listed by its name alone, as in "level = 3, sound".
        if (value) std::visit([&](const auto& held) { lost += fmt::format(" = {}", held); }, *value);
    }
    Log::Error(fmt::format("These changes to {} were not saved: {}", m_File.string(), lost));
}

PrefValue PrefStore::Get(std::string_view key, PrefValue fallback) {
    if (!m_KeysRead.contains(key)) m_KeysRead.emplace(key, fallback);
    const auto found = m_Values.find(key);
    // The types must match exactly: a stored int 3 asked for with the fallback 0.5f gives 0.5f.
    return found != m_Values.end() && found->second.index() == fallback.index() ? found->second : fallback;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    const auto found = m_Values.find(key);
    if (found != m_Values.end() && found->second == value) return;
    // Copies the value here and moves it on the next line; the other way round, m_Values would
    // receive a moved-from value.
    m_Values.insert_or_assign(std::string(key), value);
    m_Pending.insert_or_assign(std::string(key), std::move(value));
}

void PrefStore::Erase(std::string_view key) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return;
    // Must come before the erase, which destroys the key that `found` refers to. `key` itself may
    // point into that entry, as it does when Clear calls.
    m_Pending.insert_or_assign(found->first, std::nullopt);
    m_Values.erase(found);
}

// Erases only the keys known in memory, so a key that another process has added to the file since
// loading stays there.
void PrefStore::Clear() {
    while (!m_Values.empty()) Erase(m_Values.begin()->first);
}

void PrefStore::Commit() {
    if (m_CommitsToSkip > 0) {
        --m_CommitsToSkip;
        return;
    }
    WritePending(kFramePatience);
}

// Nothing turns m_Saving on again. Later changes still gather in m_Pending, and the destructor
// logs them as lost.
void PrefStore::SaveNothing(StoreProblem reason) {
    m_Problems.push_back(std::move(reason));
    m_Saving = false;
}

std::vector<StoreProblem> PrefStore::TakeProblems() {
    return std::exchange(m_Problems, {});
}

void PrefStore::Load() {
    std::error_code unreachable;
    // Only a file that is surely missing means a fresh start. Any other trouble goes on to
    // ReadStore, so that it is reported.
    if (fs::status(m_File, unreachable).type() == fs::file_type::not_found) return;
    try {
        m_Values = ReadStore(m_File);
    } catch (const DatabaseError& error) {
        // Saving a game that began without its progress would overwrite that progress.
        if (error.Damaged()) {
            SetAside(error.what());
        } else {
            const char* message = error.NotAFile()
                                      ? "Your saved progress is not in an ordinary file. This game will not be saved."
                                      : "Your saved progress cannot be read. This game will not be saved.";
            SaveNothing({message, fmt::format("{}: {}", m_File.string(), error.what())});
        }
    }
}

void PrefStore::WritePending(milliseconds patience) {
    if (m_Pending.empty() || !m_Saving) return;
    try {
        if (!m_Database) {
            std::error_code reportedByOpening;
            fs::create_directories(m_File.parent_path(), reportedByOpening);
            m_Database = std::make_unique<PrefDatabase>(m_File);
        }
        m_Database->Write(m_Pending, patience);
        // Reached only if Write did not throw; otherwise the changes stay for the next try.
        m_Pending.clear();
        m_BusySince.reset();
    } catch (const DatabaseError& error) {
        if (error.Busy()) {
            const auto now = std::chrono::steady_clock::now();
            // The first busy try counts as zero seconds, since value_or falls back to `now`. Busy
            // since second 10, a try at 12.5 has waited 2.5 and reports.
            if (now - m_BusySince.value_or(now) >= kBusyBorne) {
                ReportUnsaved("Another program is holding your saved progress. The game keeps trying to save it.",
                              error.what());
            }
            m_BusySince = m_BusySince.value_or(now);
            // Keeps the connection and skips no commits, so the very next one tries again.
            return;
        }
        // Closed before SetAside renames the file, as an open connection would stay with the
        // renamed one. The next write opens a new connection.
        m_Database.reset();
        m_CommitsToSkip = kCommitsBetweenRetries;
        if (error.Damaged()) {
            SetAside(error.what());
        } else {
            ReportUnsaved("Your progress cannot be saved just now. Is the disk full or read-only?", error.what());
        }
    }
}

void PrefStore::SetAside(const std::string& cause) {
    const fs::path aside = UnusedNameForDamaged(m_File);
    std::error_code error;
    fs::rename(m_File, aside, error);
    if (error) {
        // With the damaged file still under the store's name, later commits would go to it, so
        // saving ends here.
        SaveNothing({"Your saved progress cannot be read. This game will not be saved.",
                     fmt::format("{}: {}", m_File.string(), cause)});
        return;
    }
    // The side files follow under matching names, so the old store keeps its log and a new one
    // does not find it. Some may not exist, hence the unchecked error.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::rename(WithSuffix(m_File, suffix), WithSuffix(aside, suffix), error);
    }
    // The new file starts empty, so it needs every value and not just the recent changes; erasures
    // can be dropped. During Load m_Values is still empty, and nothing becomes pending.
    m_Pending = PrefChanges(m_Values.begin(), m_Values.end());
    m_Problems.push_back(
        {fmt::format("Your saved progress was damaged. It has been set aside as {}.", aside.filename().string()),
         fmt::format("{}: {}", m_File.string(), cause)});
}

void PrefStore::ReportUnsaved(const std::string& message, const std::string& cause) {
    // The flag is never cleared and both callers share it: once a busy file has been reported, a
    // later full disk is not.
    if (std::exchange(m_ReportedUnsaved, true)) return;
    m_Problems.push_back({message, fmt::format("{}: {}", m_File.string(), cause)});
}

}
