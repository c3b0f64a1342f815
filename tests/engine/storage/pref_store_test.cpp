/*
 * Puts the store of saved preferences through what can happen to its SQLite file: damage, locks
 * held by others, a full disk, missing permissions, pipes and links in its place, and processes
 * killed while they write. A store collects changes with Set and writes them on Commit or when it
 * is destroyed. The tests therefore often end a store's scope and then read the file through a
 * fresh one. Cases that might hang, or that need fewer rights, run in a process of their own and
 * report back through its result.
 */
#include "engine/storage/pref_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

#include "engine/core/journal.h"
#include "engine/platform/log_file.h"
#include "engine/storage/files.h"
#include "engine/storage/pref_database.h"
#include "engine/storage/saved_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/processes.h"

namespace recess {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class Store : public Test {
protected:
    // Opens a store of its own, so it shows what has reached the file and not what another store
    // still holds in memory.
    PrefValues Saved() const { return PrefStore(m_Folder).Values(); }

    // There is no Commit here; the values are written when the store goes out of scope.
    void Save(const PrefValues& values) const {
        PrefStore store(m_Folder);
        for (const auto& [key, value] : values) store.Set(key, value);
    }

    // Some tests give up their privileges in a child process, which must still be able to create
    // files in here.
    void SetUp() override { fs::permissions(m_Temporary.Path(), fs::perms::all); }

    Files::TemporaryFolder m_Temporary;
    // The characters ?, # and % have a meaning in SQLite's URI file names, so a path passed on
    // unescaped would lead elsewhere. The folder does not exist yet; whatever writes first has to
    // create it.
    fs::path m_Folder = m_Temporary.Path() / "odd? name#%20";
    fs::path m_File = m_Folder / PrefStore::kFileName;
};

TEST_F(Store, KeepsEveryValueWithItsType) {
    // Values that are easily changed on the way: 2.f must not come back as an integer nor "12" as
    // a number, and the last text holds a zero byte and a byte that is not valid UTF-8. The key
    // beside it would break a statement put together from strings.
    const PrefValues values{{"int", INT_MIN}, {"float", 0.1f}, {"whole float", 2.f},
                            {"digits", "12"}, {"", ""},        {"'); DROP TABLE prefs; --", std::string("a\0\xff", 3)}};
    Save(values);
    EXPECT_EQ(Saved(), values);

    // The temporary store ends with the statement, so the change is on disk before the next line
    // reads it.
    PrefStore(m_Folder).Erase("int");
    EXPECT_THAT(Saved(), AllOf(SizeIs(5), Not(Contains(Key("int")))));
    PrefStore(m_Folder).Clear();
    EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(Store, ADamagedFileIsSetAsideUntouched) {
    PrefValues many;
    // Enough entries to make the file longer than 12288 bytes, which the cutting below relies on.
    for (int i = 0; i < 500; ++i) many[fmt::format("a rather long key, number {}", i)] = i;
    Save(many);
    const std::string sound = *Files::Read(m_File);
    // Overwrites bytes 8192 to 12287 only. The header and the size stay right, so the damage shows
    // only when the contents are examined.
    const std::string scribbled = sound.substr(0, 8192) + std::string(4096, 'x') + sound.substr(12288);

    int number = 0;
    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2), scribbled}) {
        // The number goes up with each damaged file, so one set aside earlier is never
        // overwritten.
        const std::string aside = fmt::format("progress.db.damaged-{}", ++number);
        ASSERT_FALSE(Files::Write(m_File, damaged));
        {
            PrefStore store(m_Folder);
            EXPECT_THAT(store.Values(), IsEmpty());
            EXPECT_THAT(store.TakeProblems(), ElementsAre(Field(&StoreProblem::Message, HasSubstr(aside))));
            store.Set("fresh", number);
        }
        // Compared as a bool, so that a failure does not print the whole binary file.
        EXPECT_TRUE(*Files::Read(m_Folder / aside) == damaged) << aside;
        EXPECT_EQ(Saved(), (PrefValues{{"fresh", number}}));
    }
}

TEST_F(Store, ATextIsReadNoLongerThanItsLimitAndNeverCutInsideACharacter) {
    const std::string name = "Zoë" + std::string(200'000, 'x');
    // Each of these takes two bytes, and the limit falls inside one of them.
    const std::string accents = "x" + [] {
        std::string many;
        for (int i = 0; i < 1000; ++i) many += "é";
        return many;
    }();
    Save({{"playerName", name}, {"accents", accents}});
    const PrefValues saved = Saved();
    const auto& shortName = std::get<std::string>(saved.at("playerName"));
    EXPECT_EQ(shortName, name.substr(0, PrefDatabase::kLongestText));
    const auto& shortAccents = std::get<std::string>(saved.at("accents"));
    // One byte short of the limit, because the last character would straddle it. With a limit of
    // 10, the x and four accents fill 9 bytes and the fifth accent would need bytes 10 and 11.
    EXPECT_EQ(shortAccents.size(), PrefDatabase::kLongestText - 1);
    EXPECT_TRUE(accents.starts_with(shortAccents));
}

/// Another program that holds the store's write lock until it is destroyed.
class Holder {
public:
    explicit Holder(const fs::path& file) {
        sqlite3_open(file.c_str(), &m_Connection);
        // BEGIN IMMEDIATE takes the write lock at once, without writing anything, and other
        // connections can still read. It may fail, so a test has to check Held() before it relies
        // on the lock.
        m_Held = sqlite3_exec(m_Connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Holder() {
        sqlite3_exec(m_Connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_Connection);
    }
    // A copy would close the same connection a second time.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool Held() const { return m_Held; }

private:
    sqlite3* m_Connection = nullptr;
    bool m_Held = false;
};

TEST_F(Store, ALockOfAnotherProgramStallsNoFrameAndTheChangesWaitForIt) {
    Save({{"coins", 1}});
    PrefStore store(m_Folder);
    {
        const Holder other(m_File);
        ASSERT_TRUE(other.Held());
        const auto began = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 30; ++frame) {
            store.Set("coins", frame);
            store.Commit();
        }
        // Far below what a wait of even a few milliseconds a frame would come to.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(150));
        EXPECT_THAT(store.TakeProblems(), IsEmpty()) << "a moment is no reason to worry the player";
        // At least 2.5 seconds of waiting, after which the lock is worth a message, and only one
        // although the commits go on failing.
        for (int frame = 0; frame < 250; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            store.Commit();
        }
        EXPECT_THAT(store.TakeProblems(), ElementsAre(Field(&StoreProblem::Message, HasSubstr("Another program"))));
        // Reading works while the lock is held and shows the old value.
        EXPECT_EQ(Saved(), (PrefValues{{"coins", 1}}));
    }
    // A single commit after the release is enough, and it writes the latest value of the 30.
    store.Commit();
    EXPECT_EQ(Saved(), (PrefValues{{"coins", 30}}));
}

TEST_F(Store, AtTheEndItWaitsForALockAndLogsWhatItCouldNotSave) {
    Save({{"level", 4}, {"best", 237}});
    auto holder = std::make_unique<Holder>(m_File);
    ASSERT_TRUE(holder->Held());
    // Declared outside the block on purpose: a future from std::async waits for its task when
    // destroyed. Inside the block it would go before the store does, the lock would already be
    // free, and the store's own waiting would not be tested.
    std::future<void> released;
    {
        PrefStore store(m_Folder);
        store.Set("level", 5);
        store.Set("best", 500);
        // The lambda takes over the holder and is mutable so that it can destroy it, which frees
        // the lock after two seconds.
        released = std::async(std::launch::async, [holder = std::move(holder)]() mutable {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            holder.reset();
        });
    }
    EXPECT_EQ(Saved(), (PrefValues{{"level", 5}, {"best", 500}}));

    Journal::Clear();
    {
        // Declared before the store and so destroyed after it: the disk is still full when the
        // store makes its last attempt to save.
        const FullDisk full;
        PrefStore store(m_Folder);
        store.Set("level", 6);
        store.Set("name", "Zoë");
    }
    EXPECT_THAT(Journal::Lines(),
                Contains(Field(&LogLine::Text, AllOf(HasSubstr("level = 6"), HasSubstr("name = Zoë")))));
    EXPECT_EQ(Saved(), (PrefValues{{"level", 5}, {"best", 500}}));
}

/// Whether the process succeeds within a few seconds; one that is still waiting then is ended.
bool SucceedsSoon(pid_t child) {
    // 500 polls of 10 ms allow about 5 seconds. WNOHANG keeps waitpid from blocking on a child
    // that hangs.
    for (int poll = 0; poll < 500; ++poll) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    return false;
}

TEST_F(Store, OnlyAPlainFileIsOpenedAndNothingWaitsForAPipe) {
    const fs::path elsewhere = m_Temporary.Path() / "elsewhere";
    fs::create_directory(elsewhere);
    PrefStore(elsewhere).Set("coins", 3);
    const std::string stored = *Files::Read(elsewhere / PrefStore::kFileName);
    fs::create_directory(m_Folder);
    ASSERT_EQ(mkfifo((m_Folder / "pipe").c_str(), 0666), 0);

    // Opening a pipe to read blocks until somebody writes to it, so a mistake here would hang the
    // whole test run. The child returns a bool because a failed expectation would be recorded only
    // in its own memory.
    EXPECT_TRUE(SucceedsSoon(InAnotherProcess([&] { return !Files::Read(m_Folder / "pipe"); })));
    EXPECT_TRUE(SucceedsSoon(InAnotherProcess([&] {
        // The pipe takes the log file's name for a moment, so that the log meets it when it opens.
        fs::rename(m_Folder / "pipe", m_Folder / LogFile::kFileName);
        const LogFile log(m_Folder, false);
        Log::Info("nowhere");
        fs::rename(m_Folder / LogFile::kFileName, m_Folder / "pipe");
        return std::ranges::any_of(Journal::Lines(), [](const LogLine& line) {
            return line.Text.find("not a regular file") != std::string::npos;
        });
    })));
    for (const char* how : {"pipe", "link"}) {
        SCOPED_TRACE(how);
        // Does nothing in the first round; in the second it clears away the pipe.
        fs::remove(m_File);
        if (std::string_view(how) == "pipe") {
            ASSERT_EQ(mkfifo(m_File.c_str(), 0666), 0);
        } else {
            fs::create_symlink(elsewhere / PrefStore::kFileName, m_File);
        }
        EXPECT_TRUE(SucceedsSoon(InAnotherProcess([&] {
            PrefStore store(m_Folder);
            store.Set("coins", 1);
            store.Commit();
            const auto problems = store.TakeProblems();
            return problems.size() == 1 && problems[0].Message.find("not in an ordinary file") != std::string::npos;
        })));
    }
    // Byte for byte the same: the store must not have written through the link.
    EXPECT_EQ(*Files::Read(elsewhere / PrefStore::kFileName), stored);
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1) << "no side files beside the link's target";
}

TEST_F(Store, AFullDiskIsReportedOnceAndTheWritesAreRetried) {
    Save({{"coins", 1}});
    PrefStore store(m_Folder);
    {
        const FullDisk full;
        // Set once, before the commits that fail. It must still be saved at the end, so a failed
        // commit may not drop its changes.
        store.Set("hat", 1);
        for (int frame = 1; frame <= 200; ++frame) {
            store.Set("coins", frame);
            store.Commit();
        }
    }
    EXPECT_THAT(store.TakeProblems(), SizeIs(1));
    EXPECT_EQ(Saved(), (PrefValues{{"coins", 1}}));

    // Nothing is set any more, so these commits write only what is left over. There are many of
    // them because a retry need not happen on each one.
    for (int frame = 0; frame < 100; ++frame) store.Commit();
    EXPECT_EQ(Saved(), (PrefValues{{"coins", 200}, {"hat", 1}}));
}

TEST_F(Store, AReadOnlyFolderStillGivesItsProgress) {
    Save({{"coins", 7}});
    // Readable, but no new files can be made in it. Such permissions do not hold back a privileged
    // user, hence the child gives up its privileges first.
    fs::permissions(m_Folder, fs::perms(0555));
    EXPECT_TRUE(Succeeds(InAnotherProcess([&] {
        if (!GiveUpPrivileges()) return false;
        PrefStore store(m_Folder);
        store.Set("hat", 1);
        store.Commit();
        // The new value counts for the running game although it cannot be saved, and the player
        // hears of it once.
        return store.Values() == PrefValues{{"coins", 7}, {"hat", 1}} && store.TakeProblems().size() == 1;
    })));
    // Without write permission the folder could not be emptied when the temporary folder is
    // removed.
    fs::permissions(m_Folder, fs::perms::all);
}

TEST_F(Store, ProgressThatCouldNotBeReadIsNotOverwritten) {
    EXPECT_TRUE(Succeeds(InAnotherProcess([&] {
        if (!GiveUpPrivileges()) return false;
        // Saved after giving up the privileges, so that the file belongs to this user, who may
        // then change its permissions.
        Save({{"coins", 5000}});
        fs::permissions(m_File, fs::perms::none);
        PrefStore store(m_Folder);
        // Writing would succeed again from here on. The store must still hold back, because it
        // never saw the 5000 coins that it would replace.
        fs::permissions(m_File, fs::perms::all);
        store.Set("coins", 1);
        store.Commit();
        return store.TakeProblems().size() == 1;
    })));
    EXPECT_EQ(Saved(), (PrefValues{{"coins", 5000}}));
}

TEST_F(Store, TwoProcessesKeepEachOthersKeys) {
    // Both processes write to one file at the same time. A store that wrote back everything it had
    // read at the start would undo the other's progress, and a short wait for the other's lock
    // must not count as a problem.
    const auto countTo300 = [&](const char* key) {
        PrefStore store(m_Folder);
        for (int i = 1; i <= 300; ++i) {
            store.Set(key, i);
            store.Commit();
        }
        return store.TakeProblems().empty();
    };
    const pid_t first = InAnotherProcess([&] { return countTo300("first"); });
    const pid_t second = InAnotherProcess([&] { return countTo300("second"); });
    EXPECT_TRUE(Succeeds(first));
    EXPECT_TRUE(Succeeds(second));
    EXPECT_EQ(Saved(), (PrefValues{{"first", 300}, {"second", 300}}));
}

TEST_F(Store, AKilledProcessLeavesWholePurchases) {
    Save({{"coins", 0}, {"hats", 0}});
    int hats = 0;
    // Goes on past ten rounds until at least one purchase has been saved; otherwise the checks
    // might never have seen one.
    for (int round = 0; round < 10 || hats == 0; ++round) {
        const pid_t buyer = InAnotherProcess([&] {
            PrefStore store(m_Folder);
            for (int bought = hats + 1;; ++bought) {
                // The two values belong together and go into one commit, so the file must hold
                // both or neither: coins are -10 times hats at whatever moment the process dies.
                store.Set("coins", -10 * bought);
                store.Set("hats", bought);
                store.Commit();
            }
            return false;
        });
        // The delay grows from 3 ms by 2 ms a round, so the kill falls on different moments of
        // opening and writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 2 * round));
        kill(buyer, SIGKILL);
        // Waits until the process is really gone, and its file locks with it, before the file is
        // read.
        waitpid(buyer, nullptr, 0);

        const PrefValues saved = Saved();
        // A saved purchase may not disappear again, so the count can only stay or grow.
        ASSERT_GE(std::get<int>(saved.at("hats")), hats);
        hats = std::get<int>(saved.at("hats"));
        ASSERT_EQ(std::get<int>(saved.at("coins")), -10 * hats);
    }
}

TEST_F(Store, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path file = m_Folder / "record";
    ASSERT_FALSE(Files::Write(file, "first"));
    const bool failed = [&] {
        const FullDisk full;
        // Write returns an error text when it fails and nothing when it succeeds.
        return Files::Write(file, "second").has_value();
    }();
    EXPECT_TRUE(failed);
    EXPECT_EQ(*Files::Read(file), "first");
    // Only the record itself is left; the failed attempt leaves no partly written file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), {}), 1);

    // A missing file, a folder, and a device that never ends, which a plain read to the end would
    // follow forever. The error must name the path.
    for (const fs::path& unreadable : {m_Folder / "missing", m_Folder, fs::path("/dev/zero")}) {
        EXPECT_THAT(Files::Read(unreadable).Error(), HasSubstr(unreadable.string()));
    }
}

}
}
