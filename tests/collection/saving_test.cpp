#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>

#include "engine/math/format.h"
#include "engine/storage/saved_data.h"
#include "playtest/monkey.h"
#include "tests/collection/every_scene.h"
#include "tests/support/processes.h"

namespace recess {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Not;

/// Earns by playing well, then spends like a monkey.
Sequence EarnAndSpend(Runtime& runtime) {
    Outcome outcome{};
    co_await AutoPlayer::Perform({Goal::Play, 30}, outcome);
    co_await PlayLikeAMonkey(runtime, 70, 2);
}

/// What the file held from a frame on.
struct Saved {
    std::int64_t Frame;
    PrefValues Values;
};

/// The balance of a wallet, which some keep as text; none where the key holds no number.
std::optional<double> Balance(const PrefValues& values, const std::string& wallet) {
    const auto found = values.find(wallet);
    if (found == values.end()) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&found->second)) return ParseDouble(*text);
    return std::visit(
        [](auto number) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<decltype(number)>) return number;
            return std::nullopt;
        },
        found->second);
}

bool IsPaidFrom(const PrefValues& before, const PrefValues& after, const std::string& wallet) {
    const auto was = Balance(before, wallet), is = Balance(after, wallet);
    return was && is && *is < *was;
}

/// Whether money left the wallet with nothing to show for it.
bool IsHalfAPurchase(const PrefValues& before, PrefValues after, const std::string& wallet) {
    if (!IsPaidFrom(before, after, wallet)) return false;
    after[wallet] = before.at(wallet);
    return after == before;
}

/// A number that a forked process shares with its parent.
class SharedCounter {
public:
    SharedCounter() : m_Page(mmap(nullptr, sizeof(Value), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {}
    ~SharedCounter() { munmap(m_Page, sizeof(Value)); }
    SharedCounter(const SharedCounter&) = delete;

    auto& operator*() { return *static_cast<Value*>(m_Page); }

private:
    using Value = std::atomic<std::int64_t>;

    void* m_Page;
};

// A run replays exactly, so one that is left alone tells what the file may hold at each frame of one that is killed.
TEST_P(EveryScene, KeepsEveryFinishedFrameAndNoHalfPurchaseWhenKilled) {
    const auto onDisk = [this] { return PrefStore(m_Options.DataFolder).Values(); };
    // From what was stored before the launch, as its first frame may pay already.
    std::vector<Saved> history{{0, m_Row.Progress}};
    std::set<std::string> paidFrom;
    const auto note = [&](std::int64_t frame) {
        if (SavedData::Current().Store().Values() == history.back().Values) return;
        history.push_back({frame, onDisk()});
        for (const std::string& wallet : AllWallets()) {
            const PrefValues &before = history.end()[-2].Values, &after = history.back().Values;
            if (IsPaidFrom(before, after, wallet)) paidFrom.insert(wallet);
            EXPECT_FALSE(IsHalfAPurchase(before, after, wallet)) << wallet << " in frame " << frame;
        }
    };
    LaunchAfresh();
    note(Time::Frame());
    for (Sequence script = EarnAndSpend(*m_Runtime); script.Advance(); note(Time::Frame())) {
        note(Time::Frame() + 1);
        Frames();
    }
    for (const std::string& wallet : m_Row.Wallets)
        EXPECT_TRUE(paidFrom.contains(wallet)) << "nothing paid from " << wallet;

    Generator moments(1);
    for (int kills = 0; kills < 4; ++kills) {
        // Killing it as it enters a frame that saves gives the best chance of landing inside the write.
        const std::int64_t moment = std::max<std::int64_t>(history[moments.Int(0, Count(history))].Frame - 1, 1);
        ForgetProgress();
        SharedCounter finished;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            LaunchAfresh();
            *finished = Time::Frame();
            for (Sequence script = EarnAndSpend(*m_Runtime); script.Advance(); *finished = Time::Frame()) Frames();
            _exit(0);
        }
        while (*finished < moment) ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
        usleep(moments.Int(0, 300));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const std::int64_t frame = *finished;
        const auto first = std::ranges::upper_bound(history, frame, {}, &Saved::Frame) - 1;
        const auto last = std::ranges::upper_bound(history, frame + 1, {}, &Saved::Frame);
        EXPECT_NE(std::ranges::find(first, last, onDisk(), &Saved::Values), last) << "killed after frame " << frame;
        Launch(m_Row.Scene);
        EXPECT_THAT(m_Runtime->TakeNotices(), IsEmpty());
    }
}

TEST_P(EveryScene, PlaysOnAndSaysSoWhenItsStoreIsDamaged) {
    const auto file = m_Options.DataFolder / PrefStore::kFileName;
    LaunchAfresh();
    Store("Something", 1);
    EndRun();
    const std::string whole = *Files::Read(file);
    for (const std::string& damaged : {whole.substr(0, whole.size() / 3), std::string(5000, '?')}) {
        ForgetProgress();
        ASSERT_FALSE(Files::Write(file, damaged));
        Launch(m_Row.Scene);
        EXPECT_THAT(m_Runtime->TakeNotices(), Not(IsEmpty()));
        Autoplay(Goal::Play, 3);
    }
}

/// Plays on until the script ends, and answers every key that was set meanwhile, with its last value.
PrefValues KeysSetBy(Sequence script, const std::function<void()>& frame) {
    PrefValues set;
    PrefValues last = SavedData::Current().Store().Values();
    while (script.Advance()) {
        frame();
        const PrefValues& now = SavedData::Current().Store().Values();
        for (const auto& [key, value] : now) {
            const auto was = last.find(key);
            if (was == last.end() || was->second != value) set.insert_or_assign(key, value);
        }
        last = now;
    }
    return set;
}

/// Hands values from a forked process to its parent, through a store of their own.
class Outbox {
public:
    Outbox() { fs::permissions(m_Folder.Path(), fs::perms::all); }

    void Send(const PrefValues& values) const {
        PrefStore store(m_Folder.Path());
        for (const auto& [key, value] : values) store.Set(key, value);
    }
    PrefValues Received() const { return PrefStore(m_Folder.Path()).Values(); }

private:
    Files::TemporaryFolder m_Folder;
};

TEST_P(EveryScene, ShowsItsProgressAndPlaysOnInAFolderItCannotWrite) {
    const fs::path& folder = m_Options.DataFolder;
    LaunchAfresh();
    Autoplay(Goal::Play, 20);
    EndRun();
    const PrefValues earned = PrefStore(folder).Values();

    const Outbox outbox;
    fs::permissions(folder, fs::perms(0555));
    const pid_t game = InAnotherProcess([&] {
        if (!GiveUpPrivileges()) return false;
        Launch(m_Row.Scene);
        outbox.Send(SavedData::Current().Store().Values());
        // The launch itself may set a key, such as the count of sessions, in a game that stores nothing in play.
        const bool setAtLaunch = SavedData::Current().Store().Values() != earned;
        const bool setAny = !KeysSetBy(EarnAndSpend(*m_Runtime), [this] { Frames(); }).empty() || setAtLaunch;
        // The player is told once, as soon as there is something that cannot be kept.
        EXPECT_THAT(m_Runtime->TakeNotices(), testing::SizeIs(setAny ? 1 : 0));
        EXPECT_TRUE(StillPlays());
        EXPECT_THAT(TakeFaults(), IsEmpty());
        return !HasFailure();
    });
    EXPECT_TRUE(Succeeds(game));
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(PrefStore(folder).Values(), earned);

    // Launched where it can write, it must start from just the same progress.
    Launch(m_Row.Scene);
    EXPECT_EQ(outbox.Received(), SavedData::Current().Store().Values());
}

TEST_P(EveryScene, KeepsWhatItCouldNotWriteUntilTheDiskHasRoom) {
    LaunchAfresh();
    const bool setAny = [this] {
        const FullDisk full;
        return !KeysSetBy(EarnAndSpend(*m_Runtime), [this] { Frames(); }).empty();
    }();
    EXPECT_THAT(m_Runtime->TakeNotices(), testing::SizeIs(setAny ? 1 : 0));
    Play(3);
    EXPECT_EQ(PrefStore(m_Options.DataFolder).Values(), SavedData::Current().Store().Values());
}

// Each game writes only what it changed, so neither loses what the other saved while it ran.
TEST_P(EveryScene, SharesItsStoreWithAnotherGameAtTheSameTime) {
    const auto scenes = AllScenes();
    const auto at = std::ranges::find(scenes, m_Row.Scene, &SceneInfo::Name);
    const std::string other = std::next(at) == scenes.end() ? scenes.front().Name : std::next(at)->Name;
    const auto earnAndSpend = [this] {
        PrefValues set = KeysSetBy(EarnAndSpend(*m_Runtime), [this] { Frames(); });
        EXPECT_THAT(m_Runtime->TakeNotices(), IsEmpty());
        return set;
    };
    LaunchAfresh();
    Launch(other);
    earnAndSpend();
    EndRun();

    // The other game starts once this one has read the store, and is closed before this one saves for the last time,
    // without quitting, as a phone closes a game.
    const Outbox outbox;
    SharedCounter launched;
    const pid_t second = InAnotherProcess([&] {
        SCOPED_TRACE(other);
        while (*launched == 0) usleep(100);
        Launch(other);
        outbox.Send(earnAndSpend());
        return !HasFailure();
    });
    Launch(m_Row.Scene);
    *launched = 1;
    PrefValues mine = earnAndSpend();
    ASSERT_TRUE(Succeeds(second)) << other;
    Store("Something", 1);
    Frames();
    const PrefValues& now = SavedData::Current().Store().Values();
    std::erase_if(mine, [&](const auto& entry) { return !now.contains(entry.first); });
    for (auto& [key, value] : mine) value = now.at(key);
    mine["Something"] = 1;

    const PrefValues theirs = outbox.Received();
    const PrefValues saved = PrefStore(m_Options.DataFolder).Values();
    using Both = std::pair<const PrefValues*, const PrefValues*>;
    for (const auto& [changed, alsoChanged] : {Both{&mine, &theirs}, Both{&theirs, &mine}}) {
        for (const auto& [key, value] : *changed) {
            ASSERT_TRUE(saved.contains(key)) << key;
            if (!alsoChanged->contains(key)) {
                EXPECT_EQ(saved.at(key), value) << key;
            }
        }
    }
}

/// Negative, huge, empty, garbage and of the wrong type, for a key that holds something like `usual`.
std::array<PrefValue, 5> HostileValues(const PrefValue& usual) {
    const std::string garbage = "\xff<size=9e9>{0}%s/../\n";
    if (std::holds_alternative<int>(usual)) return {-7, INT_MAX, INT_MIN, 1'000'003, garbage};
    if (std::holds_alternative<float>(usual)) return {-1e30f, 3e38f, kInfinity, NAN, std::string()};
    return {std::string("-7"), std::string(400, '9'), std::string(), garbage, 7};
}

TEST_P(EveryScene, LoadsAndPlaysWhateverAKeyHolds) {
    LaunchAfresh();
    Perform(EarnAndSpend(*m_Runtime));
    PrefValues keys = SavedData::Current().Store().Values();
    keys.insert(SavedData::Current().Store().KeysRead().begin(), SavedData::Current().Store().KeysRead().end());

    std::array<PrefValues, 5> allAtOnce;
    for (const auto& [key, usual] : keys) {
        const auto hostile = HostileValues(usual);
        for (int i = 0; i < Count(hostile); ++i) {
            SCOPED_TRACE(fmt::format("\"{}\" holds {}", key, testing::PrintToString(hostile[i])));
            PrefValues progress = m_Row.Progress;
            allAtOnce[i][key] = progress[key] = hostile[i];
            LaunchWith(progress);
            Autoplay(Goal::Play, 3);
            EXPECT_THAT(TakeFaults(), IsEmpty());
        }
    }
    for (int i = 0; i < Count(allAtOnce); ++i) {
        SCOPED_TRACE(fmt::format("every key holds its hostile value {}", i));
        LaunchWith(allAtOnce[i]);
        Monkey(10);
        EXPECT_TRUE(StillPlays());
        Play(3);
        MoveOn();
        EXPECT_THAT(TakeFaults(), IsEmpty());
    }
}

}
}
