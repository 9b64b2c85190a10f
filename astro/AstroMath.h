#pragma once
// Angles, calendar and Julian day: unit conversions, wrapping, the ecliptic-to-equatorial
// conversion, CJulianDate and the small integer routines on days of the year, rounding and signs.
// Angles are doubles in degrees unless a name says radians or hours.
#include <climits>

#include "astro/Angles.h"

using qastro::DegToRad;
using qastro::RadToDeg;
double RadToHours(double x);
double DegToHours(double x);
double Normalize360(double x);  // into [0, 360]
double Normalize24(double x);   // into [0, 24]

double DmsToDegrees(double degrees, double minutes, double seconds, int positive);

struct EquatorialCoords {
    double RightAscension;  // hours
    double Declination;     // degrees
};
EquatorialCoords EclipticToEquatorial(double longitude, double latitude, double obliquity);

// Truncation toward zero into an int that stays defined for every double: values beyond the
// int range saturate (points "at infinity" must not wrap around) and NaN gives 0. Every
// conversion of a computed or stored double into an int goes through it or FloorToInt.
// Inline: the drawing maps every point through it.
inline int TruncToInt(double x) {
    if (!(x == x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}
int FloorToInt(double x);
double JulianDay(int year, int month, double day, int gregorian);
int IsLeapYear(int year, int gregorian);
// Length of a month in the Gregorian calendar; a month outside 1..12 (dates are not validated)
// counts 31 days.
int MonthLength(int month, int year);

class CJulianDate {
public:
    CJulianDate();
    CJulianDate(double julianDay, int gregorian);
    void SetJulianDay(double julianDay, int gregorian);
    void SetCalendar(int year, int month, double day, double hour, double minute, double second,
                     int gregorian);
    void GetCalendar(int* year, int* month, int* day, int* hour, int* minute, double* second) const;
    double DecimalYear() const;

    double Jd;
    int Gregorian;
};

void DegreesToDms(double x, int* degrees, int* minutes, int* seconds);
int DayOfYear(int day, int month);                  // 1 January = 1, common year
void DayOfYearToDate(int n, int* day, int* month);  // inverse in a common year
int RoundHalfAway(double x);
int SignOf(double x);
