/*
 * Turns a local clock reading into what the live dial shows for one second. LocalTimeOf yields the
 * reading and the zone bias. TickAt takes both, has SolarPositionAt compute the sun's angles for
 * the dial's place, and fills a LiveSun with them, the day number and the two footer texts.
 */
#include "saver/SaverClock.h"

#include <cstdlib>

#include "astro/AstroMath.h"
#include "astro/SolarPosition.h"
#include "platform/text/Format.h"

namespace qsaver {

std::string ClockText(const LocalDateTime& t) { return qtext::Format(" %02d:%02d:%02d", t.hour, t.minute, t.second); }

std::string EquationOfTimeText(double e) {
    const int m = static_cast<int>(e / 60);
    // For -443.2 the minutes are -7 and the remaining -23.2 is cut to -23. For -30 the minutes are
    // 0, so the sign printed below has to come from e and not from m.
    const int s = static_cast<int>(e - 60.0 * m);
    return qtext::Format(e < 0 ? "-%02d:%02d:%02d" : " %02d:%02d:%02d", 0, std::abs(m), std::abs(s));
}

LiveSun TickAt(const LocalDateTime& t, long bias, double latitude, double longitude) {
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

LocalDateTime LocalTimeOf(const qclock::LocalClock& clock, std::int64_t epochSeconds, long* bias) {
    *bias = clock.BiasMinutesWest();
    return clock.Local(epochSeconds);
}

}  // namespace qsaver
