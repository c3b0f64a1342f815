#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/storage/pref_store.h"

struct sqlite3;

namespace recess {

/// A failed operation on a `PrefDatabase`.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const char* message);

    /// Whether the file is not a sound store, as opposed to out of reach.
    bool Damaged() const;
    /// Whether another process merely held the file for too long.
    bool Busy() const;
    /// Whether the store's name belongs to something other than a plain file, such as a pipe or a link.
    bool NotAFile() const;

private:
    int m_Code;
};

/// One connection to the file of a `PrefStore`. Every failure is a `DatabaseError`.
class PrefDatabase {
public:
    enum class Access {
        Shared,
        /// Takes no locks and makes no side files, for a folder that cannot be written.
        Snapshot,
    };

    /// The longest text that is read, in bytes. A longer one is cut short: every label that shows a stored text,
    /// whatever was put in the file, must stay cheap to draw.
    static constexpr std::size_t kLongestText = 1024;

    explicit PrefDatabase(const std::filesystem::path& file, Access access = Access::Shared);

    /// Checks the file and reads every key.
    PrefValues ReadAll();
    /// Applies all the changes or none, waiting no longer than `patience` for another process to let go of the file.
    void Write(const PrefChanges& changes, std::chrono::milliseconds patience);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void PrepareForWriting();

    std::unique_ptr<sqlite3, Closer> m_Connection;
    bool m_ReadyToWrite = false;
};

}
