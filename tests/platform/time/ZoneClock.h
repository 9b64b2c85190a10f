#pragma once
// A local clock for tests with the zone given as a POSIX TZ rule ("UTC0", "IST-5:30",
// "CET-1CEST,M3.5.0,M10.5.0/3") and a fixed "now", computed here without the process's TZ:
// a test that set TZ would change the environment while the toolkit's threads may be reading
// it. Rules with daylight saving take the "Mm.w.d[/time]" form. A local time that a change of
// the clocks skips or repeats is read as standard time, as the C library's mktime reads it.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/time/LocalClock.h"

namespace clocktest {

// Central Europe's zone with its summer time (Rome, Berlin, Paris).
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

class ZoneClock : public qclock::LocalClock {
public:
    explicit ZoneClock(std::string_view rule, std::int64_t now = 0) : now_(now) {
        std::string_view s = rule;
        SkipName(s);
        standardWest_ = Offset(s);
        if (s.empty()) {
            daylightWest_ = standardWest_;
            return;
        }
        SkipName(s);
        hasDaylightSaving_ = true;
        daylightWest_ = !s.empty() && s[0] != ',' ? Offset(s) : standardWest_ - 3600;
        start_ = ReadChange(s);
        end_ = ReadChange(s);
        if (!s.empty()) throw std::invalid_argument("TZ rule: " + std::string(rule));
    }

    std::int64_t Now() const override { return now_; }

    qclock::LocalDateTime Local(std::int64_t instant) const override {
        const bool summer = DaylightSavingAt(instant);
        const std::int64_t local = instant - (summer ? daylightWest_ : standardWest_);
        std::int64_t days = FloorDiv(local, 86400);
        const std::int64_t second = local - days * 86400;
        qclock::LocalDateTime t;
        CivilFromDays(days, t.year, t.month, t.day);
        t.hour = static_cast<int>(second / 3600);
        t.minute = static_cast<int>(second / 60 % 60);
        t.second = static_cast<int>(second % 60);
        t.daylightSaving = summer;
        return t;
    }

    std::int64_t Instant(int year, int month, int day, int hour, int minute, int second) const override {
        // Months carry into years; days, hours, minutes and seconds add up as they are.
        std::int64_t y = year + FloorDiv(month - 1, 12);
        const int m = static_cast<int>(month - 1 - 12 * FloorDiv(month - 1, 12)) + 1;
        const std::int64_t local = (DaysFromCivil(y, m, 1) + day - 1) * 86400 + hour * 3600LL + minute * 60LL + second;
        const std::int64_t standard = local + standardWest_;
        const std::int64_t summer = local + daylightWest_;
        return !DaylightSavingAt(standard) || !DaylightSavingAt(summer) ? standard : summer;
    }

    long BiasMinutesWest() const override { return static_cast<long>(standardWest_ / 60); }

private:
    // "Mm.w.d": day d (0 Sunday) of week w (5 the last) of month m, at `seconds` local time.
    struct Change {
        int month = 0, week = 0, weekDay = 0;
        std::int64_t seconds = 7200;
    };

    static std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

    // Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
    static std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
        y -= m <= 2;
        const std::int64_t era = FloorDiv(y, 400);
        const std::int64_t yoe = y - era * 400;
        const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }
    static void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
        z += 719468;
        const std::int64_t era = FloorDiv(z, 146097);
        const std::int64_t doe = z - era * 146097;
        const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const std::int64_t mp = (5 * doy + 2) / 153;
        day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
        month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        year = static_cast<int>(yoe + era * 400 + (month <= 2));
    }

    static void SkipName(std::string_view& s) {
        std::size_t n = 0;
        if (!s.empty() && s[0] == '<') {
            n = s.find('>');
            if (n == std::string_view::npos) throw std::invalid_argument("TZ rule: unclosed <");
            ++n;
        } else {
            while (n < s.size() && ((s[n] >= 'A' && s[n] <= 'Z') || (s[n] >= 'a' && s[n] <= 'z'))) ++n;
        }
        if (n < 3) throw std::invalid_argument("TZ rule: a zone name of three letters or more");
        s.remove_prefix(n);
    }
    static int Number(std::string_view& s) {
        int v = 0;
        std::size_t n = 0;
        while (n < s.size() && s[n] >= '0' && s[n] <= '9') v = v * 10 + (s[n++] - '0');
        if (n == 0) throw std::invalid_argument("TZ rule: a number");
        s.remove_prefix(n);
        return v;
    }
    // [+-]hh[:mm[:ss]] in seconds, the sign as written (west of Greenwich positive).
    static std::int64_t Offset(std::string_view& s) {
        int sign = 1;
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
            sign = s[0] == '-' ? -1 : 1;
            s.remove_prefix(1);
        }
        std::int64_t v = Number(s) * 3600LL;
        for (int unit : {60, 1}) {
            if (s.empty() || s[0] != ':') break;
            s.remove_prefix(1);
            v += Number(s) * static_cast<std::int64_t>(unit);
        }
        return sign * v;
    }
    static Change ReadChange(std::string_view& s) {
        if (s.size() < 2 || s[0] != ',' || s[1] != 'M') throw std::invalid_argument("TZ rule: ,Mm.w.d");
        s.remove_prefix(2);
        Change c;
        c.month = Number(s);
        for (int* field : {&c.week, &c.weekDay}) {
            if (s.empty() || s[0] != '.') throw std::invalid_argument("TZ rule: Mm.w.d");
            s.remove_prefix(1);
            *field = Number(s);
        }
        if (!s.empty() && s[0] == '/') {
            s.remove_prefix(1);
            c.seconds = Offset(s);
        }
        return c;
    }

    // The local midnight (as seconds of a UTC clock) of the day a change falls on in `year`.
    static std::int64_t DayOf(const Change& c, std::int64_t year) {
        const std::int64_t first = DaysFromCivil(year, c.month, 1);
        const int firstWeekDay = static_cast<int>((first + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
        std::int64_t day = first + (c.weekDay - firstWeekDay + 7) % 7 + (c.week - 1) * 7;
        const std::int64_t next = c.month == 12 ? DaysFromCivil(year + 1, 1, 1) : DaysFromCivil(year, c.month + 1, 1);
        while (day >= next) day -= 7;
        return day * 86400;
    }

    bool DaylightSavingAt(std::int64_t instant) const {
        if (!hasDaylightSaving_) return false;
        int year = 0, month = 0, day = 0;
        CivilFromDays(FloorDiv(instant - standardWest_, 86400), year, month, day);
        // The change to summer time is given in standard time, the change back in summer time.
        const std::int64_t start = DayOf(start_, year) + start_.seconds + standardWest_;
        const std::int64_t end = DayOf(end_, year) + end_.seconds + daylightWest_;
        return start < end ? instant >= start && instant < end : instant >= start || instant < end;
    }

    std::int64_t now_;
    std::int64_t standardWest_ = 0;
    std::int64_t daylightWest_ = 0;
    bool hasDaylightSaving_ = false;
    Change start_, end_;
};

}  // namespace clocktest
