/*
 * Checks two separate clocks for time away from the game: one keeps seconds in an integer
 * preference, the other keeps a date in a binary file. The tests set the calendar by hand, collect
 * or relaunch, and compare the elapsed time. Between the two fixtures, plain tests pin the file
 * format itself, and the reference stream they use is also what the file on disk is compared with.
 */
#include <climits>

#include "services/offline/date_file.h"
#include "services/offline/offline_manager.h"
#include "services/offline/offline_reward.h"
#include "tests/support/play_test.h"

namespace recess {
namespace {

using testing::Contains;
using testing::StartsWith;

class OfflineClock : public PlayTest {
protected:
    void Open() {
        Launch([] { NewObject("Clock").Add<OfflineReward>(); });
    }
};

TEST_F(OfflineClock, CountsTheSecondsSinceTheLastCollection) {
    // Each case is the collection, the present and the seconds between. In the second the calendar
    // went back an hour, which counts as 3600 and not as a negative. The next two cross the end of
    // a 365-day and a 366-day year, and the last spans 365 - 31 = 334 days.
    const std::tuple<DateTime, DateTime, int> cases[] = {
        {{2027, 3, 10, 12}, {2027, 3, 10, 12, 10}, 600}, {{2027, 3, 10, 12}, {2027, 3, 10, 11}, 3600},
        {{2026, 12, 31, 23}, {2027, 1, 1, 1}, 7200},     {{2028, 12, 31, 23}, {2029, 1, 1, 1}, 7200},
        {{2027, 1, 1}, {2027, 12, 1}, 334 * 86400},
    };
    for (const auto& [collected, now, seconds] : cases) {
        Open();
        Calendar::Set(collected);
        OfflineReward::Instance->CollectReward();
        EXPECT_EQ(OfflineReward::Instance->SecondsSinceLastCollection(), 0);
        Calendar::Set(now);
        EXPECT_EQ(OfflineReward::Instance->SecondsSinceLastCollection(), seconds) << ToText(now);
    }
}

TEST_F(OfflineClock, StartsAtTheFirstRunAndSurvivesAnyStoredNumber) {
    Calendar::Set({2027, 3, 10, 12});
    Open();
    // The stored number is the second within the year, with days counted from one: 10 March is day
    // 31 + 28 + 10 = 69.
    EXPECT_EQ(Prefs::GetInt("Offline_LastChangeTime"), 69 * 86400 + 12 * 3600);
    // The extremes of int would overflow a plain int subtraction, yet the answer has to stay
    // positive.
    for (const int stored : {INT_MIN, INT_MAX}) {
        Store("Offline_LastChangeTime", stored);
        EXPECT_GT(OfflineReward::Instance->SecondsSinceLastCollection(), 0);
    }
}

/// Midnight on 1 January 2000, local time, which is 630822816000000000 ticks.
const DateTime kMillennium(2000, 1, 1);

// Bytes above 127 are character literals because a brace list refuses to narrow an int that does
// not fit a signed char.
std::string MillenniumStream() {
    // clang-format off
    return {
        0, 1, 0, 0, 0, '\xff', '\xff', '\xff', '\xff', 1, 0, 0, 0, 0, 0, 0, 0,            // serialization header
        4, 1, 0, 0, 0,                                                                    // system class, object 1
        15, 'S', 'y', 's', 't', 'e', 'm', '.', 'D', 'a', 't', 'e', 'T', 'i', 'm', 'e',
        2, 0, 0, 0, 5, 't', 'i', 'c', 'k', 's', 8, 'd', 'a', 't', 'e', 'D', 'a', 't', 'a',
        0, 0, 9, 16,                                                                      // primitives: Int64, UInt64
        0x00, 0x40, '\xe4', 0x47, 0x02, 0x22, '\xc1', 0x08,
        0x00, 0x40, '\xe4', 0x47, 0x02, 0x22, '\xc1', '\x88',
        11,                                                                               // message end
    };
    // clang-format on
}

TEST(DateFile, MatchesTheFormatByteForByte) {
    EXPECT_EQ(EncodeDateFile(kMillennium), MillenniumStream());
    EXPECT_EQ(*DecodeDateFile(MillenniumStream()), kMillennium);
}

TEST(DateFile, EveryTruncationAndMutationIsRefusedOrReadsTheSameDate) {
    const std::string stream = MillenniumStream();
    EXPECT_FALSE(DecodeDateFile(stream + stream));
    int accepted = 0;
    for (std::size_t i = 0; i < stream.size(); ++i) {
        EXPECT_FALSE(DecodeDateFile(stream.substr(0, i))) << "cut at " << i;
        // Starts at 1, since flipping with 0 would leave the byte as it was.
        for (int flip = 1; flip < 256; ++flip) {
            std::string mutated = stream;
            mutated[i] ^= static_cast<char>(flip);
            const auto time = DecodeDateFile(mutated);
            if (!time) continue;
            ++accepted;
            EXPECT_EQ(*time, kMillennium) << "byte " << i;
        }
    }
    // The kind sits in the top two bits of the last date byte. Of its four values one is the
    // original, which leaves three.
    EXPECT_EQ(accepted, 3) << "only the other kinds of time";

    std::string beyondYear9999 = stream;
    // Changes the top byte of both copies of the time alike, so that they agree and only the range
    // can be the reason for refusal.
    beyondYear9999[stream.size() - 10] = beyondYear9999[stream.size() - 2] = 0x3f;
    EXPECT_FALSE(DecodeDateFile(beyondYear9999));
}

class RewardTimeFile : public PlayTest {
protected:
    void SetUp() override {
        // Set before the launch, because the launch writes the missing file with the present time.
        Calendar::Set(kMillennium);
        Launch([] { NewObject("Offline").Add<OfflineManager>(); });
        m_File = Files::DataFolder() / "dr.sec";
    }
    static int Minutes() { return OfflineManager::Instance->MinutesSinceLastReward(); }

    std::filesystem::path m_File;
};

TEST_F(RewardTimeFile, IsWrittenWhenMissingAndReadOnTheNextRun) {
    EXPECT_THAT(Logged(LogLevel::Warning), Contains("No file to load at path : " + m_File.string()));
    EXPECT_EQ(*Files::Read(m_File), MillenniumStream());
    Calendar::Set({2000, 1, 1, 1, 30, 50});
    Relaunch();
    EXPECT_EQ(Minutes(), 90);
}

TEST_F(RewardTimeFile, ADamagedOneMeansLongAgoUntilTheNextCollection) {
    ASSERT_FALSE(Files::Write(m_File, "rubbish"));
    // INT_MAX minutes are about 4083 years, so only a calendar this far ahead shows the count
    // being capped.
    Calendar::Set({9000, 1, 1});
    Relaunch();
    EXPECT_THAT(Logged(LogLevel::Info), Contains(StartsWith("Unable to deserialize Daily infos: ")));
    EXPECT_EQ(Minutes(), INT_MAX);
    OfflineManager::Instance->CollectReward();
    Relaunch();
    EXPECT_EQ(Minutes(), 0);
}

TEST_F(RewardTimeFile, AFailedSaveIsLoggedAndTheTimeKept) {
    std::filesystem::remove(m_File);
    // A folder that is not empty now holds the file's place, so the save cannot succeed.
    std::filesystem::create_directories(m_File / "in-the-way");
    Calendar::Set({2001, 1, 1});
    OfflineManager::Instance->CollectReward();
    EXPECT_THAT(Logged(LogLevel::Error), Contains(StartsWith("Unable to save")));
    EXPECT_EQ(Minutes(), 0);
}

}
}
