/*
 * Gives the sun's azimuth or altitude for a declination passed directly, by date line or by day.
 * Each public function settles the declination, then one of two local helpers builds the latitude,
 * declination and hour terms afresh for that call.
 */
#include "dial/SunDirection.h"

#include <limits>

#include "dial/DailyTables.h"

namespace {

constexpr double kDateLineDeclinations[7] = {-23.44, -20, -11.5, 0, 11.5, 20, 23.44};

double Azimuth(DialTimeHour T, double declination, double corr, double latitude) {
    // With declination 0, latitude 45 and corr 0, hour 12 gives azimuth 0 and hour 18 gives 90.
    const SunObserver o = MakeSunObserver(latitude);
    return SunAzimuthAt(o, MakeSunDeclination(o, declination), MakeSunHour(T, corr));
}

double Altitude(DialTimeHour T, double declination, double corr, double latitude) {
    const SunObserver o = MakeSunObserver(latitude);
    return SunAltitudeAt(MakeSunDeclination(o, declination), MakeSunHour(T, corr));
}

}  // namespace

double DateLineDeclination(int line) {
    if (line < 1 || line > 7) return std::numeric_limits<double>::quiet_NaN();
    return kDateLineDeclinations[line - 1];
}

double SunAzimuth(DialTimeHour T, double declination, double corr, double latitude) {
    return Azimuth(T, declination, corr, latitude);
}

double SunAltitude(DialTimeHour T, double declination, double corr, double latitude) {
    return Altitude(T, declination, corr, latitude);
}

double SunAzimuthByDateLine(DialTimeHour T, int line, double corr, double latitude) {
    // A line outside 1..7 brings in a not-a-number declination, which passes through the arc
    // tangent and ends as azimuth 180.
    return Azimuth(T, DateLineDeclination(line), corr, latitude);
}

double SunAltitudeByDateLine(DialTimeHour T, int line, double corr, double latitude) {
    return Altitude(T, DateLineDeclination(line), corr, latitude);
}

double SunAzimuthByDay(DialTimeHour T, int day, double corr, double latitude) {
    return Azimuth(T, SunDeclinationByDay(day), corr, latitude);
}

double SunAltitudeByDay(DialTimeHour T, int day, double corr, double latitude) {
    return Altitude(T, SunDeclinationByDay(day), corr, latitude);
}
