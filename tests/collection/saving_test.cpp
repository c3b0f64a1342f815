#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>

#include "engine/storage/saved_data.h"
#include "playtest/monkey.h"
#include "tests/collection/every_scene.h"

namespace recess {
namespace {

using testing::IsEmpty;
using testing::Not;

/// Earns by playing well, then spends like a monkey.
Sequence EarnAndSpend(Runtime& runtime) {
    Outcome outcome{};
    co_await PlayLikeAMonkey(runtime, 10, 1);
    co_await AutoPlayer::Perform({Goal::Play, 30}, outcome);
    co_await PlayLikeAMonkey(runtime, 60, 2);
}

/// What the file held from a frame on.
struct Saved {
    std::int64_t Frame;
    PrefValues Values;
};

/// Whether money left the wallet with nothing to show for it.
bool IsHalfAPurchase(const PrefValues& before, PrefValues after, const std::string& wallet) {
    if (!before.contains(wallet) || !after.contains(wallet) || after.at(wallet) >= before.at(wallet)) return false;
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
    LaunchAfresh();
    std::vector<Saved> history{{Time::Frame(), onDisk()}};
    const auto note = [&](std::int64_t frame) {
        if (SavedData::Current().Store().Values() == history.back().Values) return;
        history.push_back({frame, onDisk()});
        EXPECT_FALSE(IsHalfAPurchase(history.end()[-2].Values, history.back().Values, m_Row.Wallet)) << frame;
    };
    for (Sequence script = EarnAndSpend(*m_Runtime); script.Advance(); note(Time::Frame())) {
        note(Time::Frame() + 1);
        Frames();
    }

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
