#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace recess {

/// A signed length of time in ticks of 100 ns. Saturates at ten thousand years either way.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    TimeSpan() = default;
    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    std::int64_t Ticks() const { return m_Ticks; }

    /// The parts of the span, as on a clock: hours are 0 to 23, and all are negative for a negative span.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    /// The whole span in one unit, with its fraction.
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;

    TimeSpan operator+(TimeSpan other) const { return FromTicks(m_Ticks + other.m_Ticks); }
    TimeSpan operator-(TimeSpan other) const { return FromTicks(m_Ticks - other.m_Ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

/// A local date and time, in ticks of 100 ns since 1 January of the year 1. Saturates within the years 1 to 9999.
class DateTime {
public:
    /// The earliest date.
    DateTime() = default;
    /// Days, hours, minutes and seconds beyond their range carry over.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Empty when the ticks lie outside the years 1 to 9999.
    static std::optional<DateTime> FromTicks(std::int64_t ticks);
    /// Reads "12/31/2026 23:59:00" or "2026-12-31T23:59:00", with or without the time. Empty for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on 1 January.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

/// "12/31/2026 23:59:00"
std::string ToText(DateTime time);
/// "2026-12-31T23:59:00"
std::string ToIsoText(DateTime time);
/// "02:59:59": the hours, minutes and seconds of the span, without its days or sign.
std::string ToClockText(TimeSpan span);

/// The local date and time. It belongs to the process rather than to a run, so time carries on across a relaunch.
namespace Calendar {

DateTime Now();
/// Leaves the device's clock: from here on the calendar moves only with simulated time.
void Set(DateTime now);
/// Goes back to the device's clock.
void FollowDevice();
/// Called by the frame loop with each frame's unscaled length.
void Advance(double seconds);

}

}
