#include "platform/time/LocalClock.h"

#include <cstdlib>
#include <ctime>

namespace qclock {

std::int64_t SystemClock::Now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

LocalDateTime SystemClock::Local(std::int64_t instant) const {
    const std::time_t tt = static_cast<std::time_t>(instant);
    std::tm tm{};
    localtime_r(&tt, &tm);
    LocalDateTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.daylightSaving = tm.tm_isdst > 0;
    return t;
}

namespace {

// A local date and time for mktime, daylight saving left to the zone's rules.
std::tm LocalTm(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return tm;
}

}  // namespace

std::int64_t SystemClock::Instant(int year, int month, int day, int hour, int minute, int second) const {
    std::tm tm = LocalTm(year, month, day, hour, minute, second);
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::optional<std::int64_t> ExactLocalInstant(const LocalClock& clock, int year, int month, int day, int hour,
                                              int minute, int second) {
    const std::int64_t instant = clock.Instant(year, month, day, hour, minute, second);
    // A day that the month does not have (30 February) runs into the next month, and the C
    // library's failure (-1) reads back as the last second of 1969.
    const LocalDateTime back = clock.Local(instant);
    if (back.year != year || back.month != month || back.day != day) return std::nullopt;
    return instant;
}

long SystemClock::BiasMinutesWest() const {
    tzset();
    // timezone: seconds west of Greenwich of the zone's standard time.
    return static_cast<long>(timezone / 60);
}

ZoneSplit SplitZoneBias(long bias) {
    ZoneSplit z;
    z.hours = static_cast<int>(bias / -60);
    z.minutes = static_cast<unsigned>(std::labs(-bias - 60L * z.hours));
    return z;
}

}  // namespace qclock
