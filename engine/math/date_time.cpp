/*
 * Does calendar arithmetic on 64-bit counts of 100 ns ticks, and reads and writes dates as text.
 * Factories and operators clamp their results, so later sums and conversions can rely on the
 * range. Dates are split into year, month and day through std::chrono only when asked for.
 * Calendar answers from the device's clock until Set installs a simulated one, which Advance then
 * moves until FollowDevice drops it.
 */
#include "engine/math/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

namespace recess {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(kLastYear + 1) / 1 / 1;
// The last tick of the year 9999. It bounds dates from above and spans in both directions.
constexpr std::int64_t kMaxTicks = (kDayAfterLast - kFirstDay).count() * kTicksPerDay - 1;

TimeSpan SpanOf(double count, std::int64_t unit) {
    // NaN would pass through the clamp, and rounding it to an integer has no defined value, so it
    // becomes an empty span.
    if (std::isnan(count)) return {};
    constexpr auto kLimit = static_cast<double>(kMaxTicks);
    // Clamped while still a double, because llround cannot represent larger results. The limit
    // itself rounds up by one tick as a double, which the clamp in FromTicks takes off again.
    return TimeSpan::FromTicks(std::llround(std::clamp(count * static_cast<double>(unit), -kLimit, kLimit)));
}

double InUnits(std::int64_t ticks, std::int64_t unit) {
    return static_cast<double>(ticks) / static_cast<double>(unit);
}

chrono::year_month_day CivilDate(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

/// Year, month, day, hour, minute, second.
using Fields = std::array<int, 6>;

/// Reads the numbers of a text laid out like `layout`, where a letter of "yMdhms" stands for a field's digits.
std::optional<Fields> Scan(std::string_view text, std::string_view layout) {
    // A letter's position here is its index in Fields. Case matters: 'M' is the month and 'm' the
    // minute, while the 'T' of a layout is plain text to match.
    constexpr std::string_view kFieldLetters = "yMdhms";
    constexpr std::size_t kMaxDigits = 4;
    Fields fields{};
    for (const char expected : layout) {
        const std::size_t field = kFieldLetters.find(expected);
        if (field == std::string_view::npos) {
            if (!text.starts_with(expected)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        // The cap keeps the sum below within an int. Fewer digits are accepted as they stand, so
        // "1/2/26" means the year 26.
        if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
        for (const char digit : digits) fields[field] = fields[field] * 10 + (digit - '0');
        text.remove_prefix(digits.size());
    }
    // Leftover text is a mismatch, so a date followed by a time does not pass for a date alone.
    // Fields that the layout lacks stay 0, which gives midnight.
    return text.empty() ? std::optional(fields) : std::nullopt;
}

// Rejects dates that do not exist by reading the result back. The constructor carries 2026-02-30
// over to 2 March, and clamps year 0 to 1, so in both cases the fields differ.
std::optional<DateTime> ExactDate(const Fields& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    const DateTime time(year, month, day, hour, minute, second);
    const Fields readBack{time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
    return readBack == fields ? std::optional(time) : std::nullopt;
}

DateTime DeviceTime() {
    const auto now = chrono::system_clock::now();
    const auto wholeSeconds = chrono::floor<chrono::seconds>(now);
    const std::time_t stamp = chrono::system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    localtime_r(&stamp, &local);
    // The constructor takes whole seconds only, so the fraction cut off by the floor is added
    // afterwards.
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           TimeSpan::FromSeconds(chrono::duration<double>(now - wholeSeconds).count());
}

/// Seconds are summed apart from the start because a frame is not a whole number of ticks.
struct SimulatedClock {
    DateTime Start;
    double Seconds = 0;
};
// Empty while the calendar follows the device.
std::optional<SimulatedClock> g_Simulated;

}

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    // With both ends held near 3.2e18 ticks, adding or subtracting two spans still fits in 64 bits
    // before the result is clamped here again.
    span.m_Ticks = std::clamp(ticks, -kMaxTicks, kMaxTicks);
    return span;
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, kTicksPerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, kTicksPerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, kTicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, kTicksPerDay);
}

int TimeSpan::Days() const {
    return static_cast<int>(m_Ticks / kTicksPerDay);
}
int TimeSpan::Hours() const {
    // Takes the remainder of the larger unit first, then divides. Both steps truncate toward zero,
    // so minus 90 minutes reads as -1 hours and -30 minutes.
    return static_cast<int>(m_Ticks % kTicksPerDay / kTicksPerHour);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(m_Ticks % kTicksPerHour / kTicksPerMinute);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(m_Ticks % kTicksPerMinute / kTicksPerSecond);
}

double TimeSpan::TotalDays() const {
    return InUnits(m_Ticks, kTicksPerDay);
}
double TimeSpan::TotalHours() const {
    return InUnits(m_Ticks, kTicksPerHour);
}
double TimeSpan::TotalMinutes() const {
    return InUnits(m_Ticks, kTicksPerMinute);
}
double TimeSpan::TotalSeconds() const {
    return InUnits(m_Ticks, kTicksPerSecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only the year and month are clamped, which keeps the date valid for chrono. The day is left
    // out because it may lie outside the month.
    const chrono::sys_days firstOfMonth = chrono::year(std::clamp(year, 1, kLastYear)) / std::clamp(month, 1, 12) / 1;
    const TimeSpan days = TimeSpan::FromTicks((firstOfMonth - kFirstDay).count() * kTicksPerDay);
    // The 1.0 turns the whole sum into doubles, so large arguments cannot overflow an int. Day 32
    // of January adds 31 days to the first and lands on 1 February; day 0 lands on the last day of
    // the month before.
    const TimeSpan rest = TimeSpan::FromSeconds((((day - 1.0) * 24 + hour) * 60 + minute) * 60 + second);
    *this = DateTime() + (days + rest);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    // Checked before the conversion, which would otherwise clamp a bad count to a valid date.
    if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
    return DateTime() + TimeSpan::FromTicks(ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const std::string_view layout : {"M/d/y h:m:s", "y-M-dTh:m:s", "M/d/y", "y-M-d"}) {
        // The first layout that fits decides: if its numbers are no real date, the result is empty
        // and no other layout is tried.
        if (const auto fields = Scan(text, layout)) return ExactDate(*fields);
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(m_Ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(m_Ticks).day()));
}
int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(m_Ticks % kTicksPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Cannot overflow before the clamp, as both operands are bounded by kMaxTicks. A result before
    // the year 1 becomes its first moment.
    sum.m_Ticks = std::clamp<std::int64_t>(m_Ticks + span.Ticks(), 0, kMaxTicks);
    return sum;
}

std::string ToText(DateTime time) {
    return fmt::format("{:02}/{:02}/{:04} {}", time.Month(), time.Day(), time.Year(), ToClockText(time.TimeOfDay()));
}

std::string ToIsoText(DateTime time) {
    return fmt::format("{:04}-{:02}-{:02}T{}", time.Year(), time.Month(), time.Day(), ToClockText(time.TimeOfDay()));
}

std::string ToClockText(TimeSpan span) {
    // The parts of a negative span are all negative, so each one loses its sign separately.
    return fmt::format("{:02}:{:02}:{:02}", std::abs(span.Hours()), std::abs(span.Minutes()), std::abs(span.Seconds()));
}

DateTime Calendar::Now() {
    // Converts the running total of seconds at each call, so rounding to ticks does not build up
    // from frame to frame.
    return g_Simulated ? g_Simulated->Start + TimeSpan::FromSeconds(g_Simulated->Seconds) : DeviceTime();
}

void Calendar::Set(DateTime now) {
    // Also restarts the count of simulated seconds at 0.
    g_Simulated = SimulatedClock{now};
}

void Calendar::FollowDevice() {
    g_Simulated.reset();
}

void Calendar::Advance(double seconds) {
    // Does nothing while the device's clock is followed.
    if (g_Simulated) g_Simulated->Seconds += seconds;
}

}
