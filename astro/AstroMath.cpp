#include "astro/AstroMath.h"

#include <climits>
#include <cmath>

namespace {

constexpr double kRadToHours = 3.819718634205488;  // 12 / pi
constexpr double kDegToHours = 0.06666666666666667;  // 1 / 15
constexpr double kArcMinute = 0.016666666666666666;
constexpr double kArcSecond = 0.0002777777777777778;

// Brings x into [0, period] by repeated addition, then repeated subtraction, of the period.
// Every step but the last is exact (the period is an integer and the result is smaller than
// the input), so a long run of steps is replaced by the exact remainder, which gives the same
// bits; values that are not finite come back unchanged instead of looping for ever.
double WrapClosed(double x, double period) {
    if (!std::isfinite(x)) return x;
    if (x < 0) {
        if (x < -period) {
            x = std::fmod(x, period);  // exact, in (-period, 0]
            if (x == 0) return 0.0;    // a multiple of the period ends on +0
        }
        while (x < 0) x += period;
    }
    if (x > period) {
        if (x > 2 * period) {
            x = std::fmod(x, period);  // exact, in [0, period)
            if (x == 0) return period;  // a multiple of the period ends on the period itself
        }
        while (x > period) x -= period;
    }
    return x;
}

constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

double RadToHours(double x) { return x * kRadToHours; }
double DegToHours(double x) { return x * kDegToHours; }
double Normalize360(double x) { return WrapClosed(x, 360.0); }
double Normalize24(double x) { return WrapClosed(x, 24.0); }

double DmsToDegrees(double degrees, double minutes, double seconds, int positive) {
    if (positive) return degrees + minutes * kArcMinute + seconds * kArcSecond;
    return -degrees - minutes * kArcMinute - seconds * kArcSecond;
}

EquatorialCoords EclipticToEquatorial(double longitude, double latitude, double obliquity) {
    const double l = DegToRad(longitude);
    const double b = DegToRad(latitude);
    const double e = DegToRad(obliquity);
    EquatorialCoords result;
    result.RightAscension =
        RadToHours(std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)));
    if (result.RightAscension < 0) result.RightAscension += 24;
    result.Declination =
        RadToDeg(std::asin(std::sin(b) * std::cos(e) + std::cos(b) * std::sin(e) * std::sin(l)));
    return result;
}

int FloorToInt(double x) {
    if (x >= 0) return TruncToInt(x);
    return TruncToInt(std::floor(x));
}

double JulianDay(int year, int month, double day, int gregorian) {
    int y = year;
    int m = month;
    if (m == 1 || m == 2) {
        y = y - 1;
        m = m + 12;
    }
    int b = 0;
    if (gregorian) {
        const int a = FloorToInt(y * 0.01);
        b = 2 - a + FloorToInt(a * 0.25);
    }
    return FloorToInt((m + 1) * 30.6001) + FloorToInt((y + 4716) * 365.25) + b + day - 1524.5;
}

int IsLeapYear(int year, int gregorian) {
    if (gregorian && year % 100 == 0) return year % 400 == 0 ? 1 : 0;
    return year % 4 == 0 ? 1 : 0;
}

int MonthLength(int month, int year) {
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year, 1)) return 29;
    return kMonthLength[month - 1];
}

CJulianDate::CJulianDate() : Jd(0), Gregorian(1) {}

CJulianDate::CJulianDate(double julianDay, int gregorian) : Jd(0), Gregorian(1) {
    SetJulianDay(julianDay, gregorian);
}

void CJulianDate::SetJulianDay(double julianDay, int gregorian) {
    Jd = julianDay;
    Gregorian = gregorian;
}

void CJulianDate::SetCalendar(int year, int month, double day, double hour, double minute,
                              double second, int gregorian) {
    Gregorian = gregorian;
    Jd = JulianDay(year, month, day + hour / 24 + minute / 1440 + second / 86400, gregorian);
}

void CJulianDate::GetCalendar(int* year, int* month, int* day, int* hour, int* minute,
                              double* second) const {
    const double x = Jd + 0.5;
    const int z = FloorToInt(x);
    const double f = x - z;
    int a = z;
    if (z > 2299160) {
        const int alpha = FloorToInt((z - 1867216.25) * 2.7379070069885075e-05);
        a = z + 1 + alpha - FloorToInt(alpha / 4.0);
    }
    const int b = a + 1524;
    const int c = FloorToInt((b - 122.1) * 0.0027378507871321013);
    const int d = b - FloorToInt(365.25 * c);
    const int e = FloorToInt(d * 0.03267963176590926);
    const double dayWithFraction = d - FloorToInt(30.6001 * e) + f;
    const int wholeDay = FloorToInt(dayWithFraction);
    const int m = e < 14 ? e - 1 : e - 13;
    const int y = m > 2 ? c - 4716 : c - 4715;
    const double fraction = dayWithFraction - wholeDay;
    const int h = FloorToInt(24 * fraction);
    const int mi = FloorToInt(1440 * (fraction - h / 24.0));
    if (year) *year = y;
    if (month) *month = m;
    if (day) *day = wholeDay;
    if (hour) *hour = h;
    if (minute) *minute = mi;
    if (second) *second = 86400 * (fraction - h / 24.0 - mi / 1440.0);
}

double CJulianDate::DecimalYear() const {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    GetCalendar(&year, &month, &day, &hour, &minute, &second);
    const double length = IsLeapYear(year, Gregorian) ? 366 : 365;
    return year + (Jd - JulianDay(year, 1, 1.0, Gregorian)) / length;
}

void DegreesToDms(double x, int* degrees, int* minutes, int* seconds) {
    // Split the magnitude, then give the degrees the sign: a magnitude beyond the int range
    // (an infinite or absurd angle from a damaged file) saturates at INT_MAX whole degrees.
    const double a = std::fabs(x);
    int d = TruncToInt(a);
    int m = 0;
    int s = 0;
    if (d < INT_MAX) {
        m = TruncToInt((a - d) * 60);
        s = RoundHalfAway((a - d - m / 60.0) * 3600);
        if (s == 60) {
            s = 0;
            ++m;
        }
        if (m == 60) {
            m = 0;
            ++d;
        }
    }
    if (x < 0) d = -d;
    if (degrees) *degrees = d;
    if (minutes) *minutes = m;
    if (seconds) *seconds = s;
}

int DayOfYear(int day, int month) {
    if (month > 12) month -= 12;
    if (month < 1 || month > 12) return 364;
    int n = day;
    for (int i = 0; i < month - 1; ++i) n += kMonthLength[i];
    return n;
}

void DayOfYearToDate(int n, int* day, int* month) {
    for (int m = 0; m < 12; ++m) {
        if (n <= kMonthLength[m]) {
            if (day) *day = n;
            if (month) *month = m + 1;
            return;
        }
        n -= kMonthLength[m];
    }
    // Beyond 31 December: the outputs keep what they held.
}

int RoundHalfAway(double x) {
    const double a = std::fabs(x);
    int n = TruncToInt(a);
    if (a - n >= 0.5 && n < INT_MAX) n = n + 1;
    return x < 0 ? -n : n;
}

int SignOf(double x) {
    if (x == 0 || x != x) return 0;
    return x > 0 ? 1 : -1;  // x / |x|, also for infinities
}
