#pragma once
// The sun routine that the tools call, as a value: SolarPositionAt by default, a stand-in in
// tests (to count the calls of a refinement).
#include <functional>

namespace qtools {

// The seven outputs of SolarPositionAt.
struct SunPosition {
    double apparentLongitude = 0;  // degrees
    double azimuth = 0;            // degrees from the south, west positive
    double altitude = 0;           // degrees
    double rightAscension = 0;     // hours
    double declination = 0;        // degrees
    double equationOfTime = 0;     // seconds
    double deltaT = 0;             // seconds
};

// Arguments as SolarPositionAt takes them: civil date and clock time (an hour of -1 is the
// last hour of the day before), zone in hours east, extra minutes, latitude north positive,
// longitude west positive.
using SunRoutine = std::function<SunPosition(int year, int month, int day, int hour, int minute,
                                             double second, short zone, unsigned extraMinutes,
                                             double latitude, double longitude)>;

SunPosition SolarPosition(int year, int month, int day, int hour, int minute, double second,
                          short zone, unsigned extraMinutes, double latitude, double longitude);

}  // namespace qtools
