/*
 * Moves a local clock time to universal time, carrying the date across midnight, then derives the
 * Sun's place from that instant. Two day numbers follow from it: jd drives the sidereal time, jde
 * the Sun's own series. One ApparentSun serves both the horizontal coordinates and the equation of
 * time.
 */
#include "astro/SolarPosition.h"

#include <cmath>

#include "astro/AstroMath.h"
#include "astro/Sun.h"

void SolarPositionAt(double* apparentLongitude, double* azimuth, double* altitude,
                     double* rightAscension, double* declination, double* equationOfTime,
                     double* deltaT, int year, int month, int day, int hour, int minute,
                     double second, short zone, unsigned int extraMinutes, double latitude,
                     double longitude) {
    // Offset from universal time: the extra minutes carry the zone's sign (zone 0 is positive).
    const double extra = zone < 0 ? -static_cast<double>(extraMinutes)
                                  : static_cast<double>(extraMinutes);
    // Zone 5 with 30 extra minutes gives 5.5; zone -3 with 30 gives -3.5.
    const double offset = zone + extra / 60;
    double ut = hour - offset;

    if (ut < 0) {
        ut += 24;
        if (day == 1) {
            if (month == 1) {
                month = 12;
                --year;
            } else {
                --month;
            }
            // Month and year have already stepped back, so this is the length of the month being
            // entered: 1 March 2012 becomes 29 February.
            day = MonthLength(month, year);
        } else {
            --day;
        }
    }
    if (ut > 23) {
        ut -= 24;
        ++day;
        if (day > MonthLength(month, year)) {
            day = 1;
            if (month == 12) {
                month = 1;
                ++year;
            } else {
                ++month;
            }
        }
    }

    CJulianDate date;
    date.SetCalendar(year, month, day, ut, minute, second, 1);
    const double jd = date.Jd;

    const double theta = ApparentSiderealTime(jd) * 15;
    const double dt = DeltaT(jd);
    // The factor is 1/86400: Delta T goes from seconds to days.
    const double jde = jd + dt * 1.1574074074074073e-05;

    const ApparentSun apparent = ApparentSunAt(jde);
    const double lambda = apparent.longitude;
    const double beta = apparent.latitude;
    const double epsilon = apparent.trueObliquity;
    const EquatorialCoords sun = EclipticToEquatorial(lambda, beta, epsilon);

    // West longitude is positive, hence subtracted. No wrapping is needed, as only the sine and
    // cosine of h are used.
    const double h = DegToRad(theta - longitude - 15 * sun.RightAscension);
    const double phi = DegToRad(latitude);
    const double delta = DegToRad(sun.Declination);
    const double az = RadToDeg(std::atan2(
        std::sin(h), std::cos(h) * std::sin(phi) - std::tan(delta) * std::cos(phi)));
    const double alt = RadToDeg(std::asin(std::sin(phi) * std::sin(delta) +
                                          std::cos(phi) * std::cos(delta) * std::cos(h)));

    double e = EquationOfTime(jde, apparent) * 60;
    // The equation of time arrives wrapped into a day: 1426 minutes is 85560 s and becomes -840 s.
    if (e > 1200) e -= 86400;

    if (apparentLongitude) *apparentLongitude = lambda;
    if (azimuth) *azimuth = az;
    if (altitude) *altitude = alt;
    if (equationOfTime) *equationOfTime = e;
    if (deltaT) *deltaT = dt;
    if (rightAscension) *rightAscension = sun.RightAscension;
    if (declination) *declination = sun.Declination;
}
