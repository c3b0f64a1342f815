#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace recess {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
/// Keys to write, or to erase where there is no value.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

class PrefDatabase;

/// Something that went wrong with the store: a sentence for the player and the cause for the log.
struct StoreProblem {
    std::string Message;
    std::string Cause;
};

/// The values behind `Prefs`, and the file that keeps them. Only changed keys are ever written,
/// so several processes can share one file.
class PrefStore {
public:
    static constexpr std::string_view kFileName = "progress.db";

    /// Reads the store in `folder`; nothing is created before the first commit.
    explicit PrefStore(const std::filesystem::path& folder);
    ~PrefStore();

    const PrefValues& Values() const { return m_Values; }
    /// The value under `key` if it is of the fallback's type, else the fallback.
    PrefValue Get(std::string_view key, PrefValue fallback);
    /// Every key that `Get` was asked for, with its first fallback: what a damaged store could spoil.
    const PrefValues& KeysRead() const { return m_KeysRead; }
    void Set(std::string_view key, PrefValue value);
    void Erase(std::string_view key);
    void Clear();

    /// Writes all changes as one transaction, without waiting for another process that holds the file. After a failure
    /// they stay pending and are retried now and then; what is still pending when the store goes is logged.
    void Commit();
    /// From now on nothing is written, and the player is told why.
    void SaveNothing(StoreProblem reason);
    /// The problems met since the last call. A lasting one is given once.
    std::vector<StoreProblem> TakeProblems();

private:
    void Load();
    void WritePending(std::chrono::milliseconds patience);
    void SetAside(const std::string& cause);
    void ReportUnsaved(const std::string& message, const std::string& cause);

    std::filesystem::path m_File;
    bool m_Saving = true;
    std::unique_ptr<PrefDatabase> m_Database;
    PrefValues m_Values;
    PrefValues m_KeysRead;
    PrefChanges m_Pending;
    std::vector<StoreProblem> m_Problems;
    int m_CommitsToSkip = 0;
    /// Since when another process has held the file, if it does.
    std::optional<std::chrono::steady_clock::time_point> m_BusySince;
    bool m_ReportedUnsaved = false;
};

}
