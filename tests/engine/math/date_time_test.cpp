/*
 * Checks dates as tick counts, their texts in both directions, and the Calendar that the game
 * reads the time from. Expected values are fixed dates, except for the last check, which reads the
 * device's clock.
 */
#include "engine/math/date_time.h"

#include <gtest/gtest.h>

namespace recess {
namespace {

TEST(DateTime, CountsTicksAndDaysFromTheYearOne) {
    // A tick is 100 nanoseconds: 719162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2027, 3, 10, 12).DayOfYear(), 69);
    EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);

    const DateTime now(2026, 12, 31, 21, 0, 1);
    const DateTime midnight = now.Date() + TimeSpan::FromDays(1);
    EXPECT_EQ(ToIsoText(midnight), "2027-01-01T00:00:00");
    EXPECT_EQ(ToClockText(midnight - now), "02:59:59");
    EXPECT_DOUBLE_EQ((now - midnight).TotalSeconds(), -10799);
}

TEST(DateTime, SaturatesInsteadOfOverflowing) {
    EXPECT_EQ(ToText(DateTime(2026, 1, 1) + TimeSpan::FromDays(1e300)), "12/31/9999 23:59:59");
    EXPECT_EQ(DateTime(2026, 1, 1) - TimeSpan::FromDays(1e300), DateTime());
    // Arithmetic clamps to the ends of the range, but a tick count outside it gives no date at
    // all.
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(INT64_MAX));
}

TEST(DateTime, ReadsBackItsOwnTextsAndNoImpossibleOnes) {
    const DateTime time(2028, 2, 29, 7, 5, 9);
    EXPECT_EQ(ToText(time), "02/29/2028 07:05:09");
    EXPECT_EQ(DateTime::Parse(ToText(time)), time);
    EXPECT_EQ(DateTime::Parse(ToIsoText(time)), time);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), time.Date());
    // Covers a leap day in a common year, fields out of range, trailing text and a time without
    // seconds.
    for (const char* bad : {"", "soon", "02/29/2027 00:00:00", "13/01/2027 00:00:00", "01/01/2027 24:00:00",
                            "01/01/0000", "01/01/99999999999", "01/01/2027 00:00:00x", "01/01/2027 00:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Calendar, FollowsFramesWithoutDriftOnceSet) {
    Calendar::Set(DateTime(2001, 3, 3, 23, 59));
    // A frame is 166666.67 ticks. Cutting each one to whole ticks would end 2400 ticks short of
    // midnight, and the comparison below is exact.
    for (int frame = 0; frame < 3600; ++frame) Calendar::Advance(1.0 / 60);
    EXPECT_EQ(Calendar::Now(), DateTime(2001, 3, 4));

    Calendar::FollowDevice();
    EXPECT_GT(Calendar::Now().Year(), 2001);
}

}
}
