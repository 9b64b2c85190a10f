#include "saver/SaverClock.h"

#include <cstdlib>
#include <ctime>

#include "astro/AstroMath.h"
#include "astro/SolarPosition.h"
#include "platform/text/Format.h"

namespace qsaver {

ZoneSplit SplitZoneBias(long bias) {
    ZoneSplit z;
    z.hours = static_cast<int>(bias / -60);
    z.minutes = static_cast<unsigned>(std::labs(-bias - 60L * z.hours));
    return z;
}

std::string ClockText(const LocalTime& t) { return qtext::Format(" %02d:%02d:%02d", t.hour, t.minute, t.second); }

std::string EquationOfTimeText(double e) {
    const int m = static_cast<int>(e / 60);
    const int s = static_cast<int>(e - 60.0 * m);
    return qtext::Format(e < 0 ? "-%02d:%02d:%02d" : " %02d:%02d:%02d", 0, std::abs(m), std::abs(s));
}

LiveSun TickAt(const LocalTime& t, long bias, double latitude, double longitude) {
    const ZoneSplit z = SplitZoneBias(bias);
    double lambda = 0, az = 0, alt = 0, ra = 0, decl = 0, eot = 0, deltaT = 0;
    SolarPositionAt(&lambda, &az, &alt, &ra, &decl, &eot, &deltaT, t.year, t.month, t.day,
                    t.daylightSaving ? t.hour - 1 : t.hour, t.minute, static_cast<double>(t.second),
                    static_cast<short>(z.hours), z.minutes, latitude, longitude);
    LiveSun sun;
    sun.valid = true;
    sun.azimuthDeg = az;
    sun.altitudeDeg = alt;
    sun.declinationDeg = decl;
    sun.dayOfYear = DayOfYear(t.day, t.month);
    sun.clockText = ClockText(t);
    sun.equationOfTimeText = EquationOfTimeText(eot);
    return sun;
}

LocalTime LocalTimeOf(std::int64_t epochSeconds, long* bias) {
    const std::time_t tt = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&tt, &tm);
    tzset();
    // timezone: seconds west of Greenwich, without daylight saving.
    *bias = static_cast<long>(timezone / 60);
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.daylightSaving = tm.tm_isdst > 0;
    return t;
}

}  // namespace qsaver
