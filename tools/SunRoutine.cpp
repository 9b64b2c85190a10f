/*
 * Adapts SolarPositionAt, which writes its seven results through pointers, to a call that returns
 * them together in one SunPosition and so fits the SunRoutine function type.
 */
#include "tools/SunRoutine.h"

#include "astro/SolarPosition.h"

namespace qtools {

SunPosition SolarPosition(int year, int month, int day, int hour, int minute, double second,
                          short zone, unsigned extraMinutes, double latitude, double longitude) {
    SunPosition p;
    SolarPositionAt(&p.apparentLongitude, &p.azimuth, &p.altitude, &p.rightAscension,
                    &p.declination, &p.equationOfTime, &p.deltaT, year, month, day, hour, minute,
                    second, zone, extraMinutes, latitude, longitude);
    return p;
}

}  // namespace qtools
