#pragma once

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

    explicit PrefDatabase(const std::filesystem::path& file, Access access = Access::Shared);

    /// Checks the file and reads every key.
    PrefValues ReadAll();
    /// Applies all the changes or none.
    void Write(const PrefChanges& changes);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void PrepareForWriting();

    std::unique_ptr<sqlite3, Closer> m_Connection;
    bool m_ReadyToWrite = false;
};

}
