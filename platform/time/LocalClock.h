#pragma once
// The computer's clock as the tools read it: the local date and time of an instant with its
// daylight-saving flag, the instant of a local date and time, and the zone's bias. Instants
// are 64-bit seconds since 1970 (UTC). The tools receive a LocalClock, so tests drive them with
// a POSIX TZ string ("IST-5:30", "CET-1CEST,M3.5.0,M10.5.0/3") and a fixed "now". No wx.
#include <cstdint>
#include <optional>

namespace qclock {

// A local clock reading; month 1..12.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool daylightSaving = false;
};

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual std::int64_t Now() const = 0;
    // The local date and time of an instant.
    virtual LocalDateTime Local(std::int64_t instant) const = 0;
    // The instant of a local date and time. Fields out of their range carry (31 April is
    // 1 May, hour 24 the next day); whether daylight saving applies is decided by the zone's
    // rules, as the C library's mktime decides it.
    virtual std::int64_t Instant(int year, int month, int day, int hour, int minute, int second) const = 0;
    // The zone's bias in minutes west of Greenwich, without daylight saving (India -330).
    virtual long BiasMinutesWest() const = 0;
};

// The C library's clock with the process's TZ (localtime_r, mktime, timezone after tzset).
class SystemClock : public LocalClock {
public:
    std::int64_t Now() const override;
    LocalDateTime Local(std::int64_t instant) const override;
    std::int64_t Instant(int year, int month, int day, int hour, int minute, int second) const override;
    long BiasMinutesWest() const override;
};

// The instant of a local date and time on `clock`, taken only as given: a day the month does
// not have (30 February) or a time the clock cannot represent gives nothing.
std::optional<std::int64_t> ExactLocalInstant(const LocalClock& clock, int year, int month, int day, int hour,
                                              int minute, int second);

// The zone of a bias, as hours east of Greenwich (bias / -60, toward zero) and the extra
// minutes |-bias - 60 x hours|: India's -330 gives 5 and 30, Newfoundland's 210 gives -3 and 30.
struct ZoneSplit {
    int hours = 0;
    unsigned minutes = 0;
};
ZoneSplit SplitZoneBias(long biasMinutesWest);

}  // namespace qclock
