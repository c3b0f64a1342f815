#include "engine/storage/pref_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace recess {
namespace {

constexpr int kOpenPatienceMs = 3000;
/// An extended code of our own beside SQLite's, for a name that is not a plain file.
constexpr int kNotAFile = SQLITE_CANTOPEN | (0xff << 8);
constexpr int kModeSwitchAttempts = 50;
constexpr int kModeSwitchPauseMs = 4;

/// The text, or as much of it as fits in `PrefDatabase::kLongestText` bytes without cutting a character in two.
std::string WithinLimit(std::string text) {
    if (text.size() <= PrefDatabase::kLongestText) return text;
    const auto isContinuation = [&](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80; };
    std::size_t end = PrefDatabase::kLongestText;
    while (end > 0 && isContinuation(end)) --end;
    text.resize(end);
    return text;
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : m_Connection(connection) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
        m_Statement.reset(statement);
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(m_Statement.get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(m_Statement.get(), index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(m_Statement.get(), index, value.c_str(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// Moves to the next row; false when there is none.
    bool Next() {
        const int code = sqlite3_step(m_Statement.get());
        if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
        return code == SQLITE_ROW;
    }

    /// Runs to the end, ready to be bound again.
    void Run() {
        while (Next()) {
        }
        sqlite3_reset(m_Statement.get());
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(m_Statement.get(), column)) : std::string();
    }

    std::optional<PrefValue> Value(int column) const {
        using IntLimits = std::numeric_limits<int>;
        sqlite3_stmt* row = m_Statement.get();
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER:
                return static_cast<int>(
                    std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), IntLimits::min(), IntLimits::max()));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
            case SQLITE_TEXT: return WithinLimit(Text(column));
            default: return std::nullopt;
        }
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(m_Connection));
    }

    sqlite3* m_Connection;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_Statement{nullptr, &sqlite3_finalize};
};

/// The path as an address in which none of its characters has a meaning.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

/// Only a plain file can be a store, if there is anything under its name: opening a pipe waits for a writer, and the
/// side files of a link are made beside its target, outside the data folder.
bool IsPlainFileOrNothing(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

void WriteRows(sqlite3* connection, const PrefChanges& changes) {
    Statement write(connection, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? write : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { write.Bind(2, held); }, *value);
        statement.Run();
    }
}

}

DatabaseError::DatabaseError(int code, const char* message) : std::runtime_error(message), m_Code(code) {}

bool DatabaseError::Damaged() const {
    // The statements are fixed, so a plain error means that the file's tables are not ours.
    return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR;
}

bool DatabaseError::Busy() const {
    return m_Code == SQLITE_BUSY;
}

bool DatabaseError::NotAFile() const {
    return m_Code == kNotAFile;
}

void PrefDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

PrefDatabase::PrefDatabase(const std::filesystem::path& file, Access access) {
    if (!IsPlainFileOrNothing(file)) throw DatabaseError(kNotAFile, "not a regular file");
    const bool snapshot = access == Access::Snapshot;
    const std::string uri = FileUri(file) + (snapshot ? "?immutable=1" : "");
    const int mode = snapshot ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    m_Connection.reset(connection);
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errstr(code));
    sqlite3_busy_timeout(connection, kOpenPatienceMs);
    // Until the file has proved sound, closing must not fold the log into it: a damaged store is kept as found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PrefValues PrefDatabase::ReadAll() {
    sqlite3* connection = m_Connection.get();
    Statement check(connection, "PRAGMA quick_check(1)");
    if (check.Next() && check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file fails its check");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    PrefValues values;
    if (!Statement(connection, "SELECT 1 FROM sqlite_master").Next()) return values;
    Statement rows(connection, "SELECT key, value FROM prefs");
    while (rows.Next()) {
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

void PrefDatabase::Write(const PrefChanges& changes, std::chrono::milliseconds patience) {
    sqlite3* connection = m_Connection.get();
    sqlite3_busy_timeout(connection, static_cast<int>(patience.count()));
    if (!m_ReadyToWrite) PrepareForWriting();
    Statement(connection, "BEGIN IMMEDIATE").Run();
    try {
        WriteRows(connection, changes);
        Statement(connection, "COMMIT").Run();
    } catch (const DatabaseError&) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefDatabase::PrepareForWriting() {
    sqlite3* connection = m_Connection.get();
    // With a write-ahead log a commit is one append that waits for no disk, yet outlives a killed process.
    Statement(connection, "PRAGMA synchronous = NORMAL").Run();
    for (int attempt = 1; attempt < kModeSwitchAttempts; ++attempt) {
        // The switch ignores the busy timeout when two processes create the store at once.
        if (sqlite3_exec(connection, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_BUSY) break;
        sqlite3_sleep(kModeSwitchPauseMs);
    }
    Statement(connection, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID").Run();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    m_ReadyToWrite = true;
}

}
