#pragma once
// The sun's direction for an hour of the day and a declination, and the declinations of the seven
// standard date lines. Free functions without state.
//
//  T:    hour of the day in the dial's time scale (local true solar time, or zone time);
//  corr: degrees; the hour angle is H = (T - 12) x 15 - corr, positive in the afternoon;
//  azimuth: degrees from the south, positive toward the west, in (-180, 180];
//  altitude: degrees above the horizon.
// An undefined result (for instance a T that is not a number) comes back as azimuth 180 and
// altitude 0, which callers read as a sun that is not above the horizon.
#include <cmath>

#include "dial/DialMath.h"

// An hour of the day in the dial's time scale: local true solar time on a dial without a time
// zone, zone time otherwise. The functions below turn it into the sun's hour angle with `corr`.
using DialTimeHour = double;

double SunAzimuth(DialTimeHour T, double declination, double corr, double latitude);
double SunAltitude(DialTimeHour T, double declination, double corr, double latitude);

// `line` 1..7: the date lines from the northern winter solstice to the summer solstice.
double SunAzimuthByDateLine(DialTimeHour T, int line, double corr, double latitude);
double SunAltitudeByDateLine(DialTimeHour T, int line, double corr, double latitude);

// `day` 0..364: the day of a common year (0 = 1 January), declination from the daily table
// (which reads day 0 below the year and day 364 beyond it).
double SunAzimuthByDay(DialTimeHour T, int day, double corr, double latitude);
double SunAltitudeByDay(DialTimeHour T, int day, double corr, double latitude);

// Declination of date line 1..7: -23.44, -20, -11.5, 0, 11.5, 20, 23.44 degrees. A number outside
// 1..7 has no date line and gives not-a-number.
double DateLineDeclination(int line);

// The same directions with the terms that depend only on the latitude, the declination or the
// hour worked out once, for loops that meet each of them many times. Bit for bit the results of
// SunAzimuth and SunAltitude: the terms are the same products, taken in the same order.
struct SunObserver {
    double sinPhi, cosPhi;
};
inline SunObserver MakeSunObserver(double latitude) {
    const double phi = latitude * kDegToRad;
    return SunObserver{std::sin(phi), std::cos(phi)};
}

struct SunDeclination {
    double tanDcosPhi;  // tan(delta) cos(phi)
    double sinPhiSinD;  // sin(phi) sin(delta)
    double cosDcosPhi;  // cos(delta) cos(phi)
};
inline SunDeclination MakeSunDeclination(const SunObserver& o, double declination) {
    const double d = declination * kDegToRad;
    return SunDeclination{std::tan(d) * o.cosPhi, o.sinPhi * std::sin(d), std::cos(d) * o.cosPhi};
}

// Sine and cosine of the hour angle of the hour T.
struct SunHour {
    double sinH, cosH;
};
inline SunHour MakeSunHour(DialTimeHour T, double corr) {
    const double H = ((T - 12) * 15 - corr) * kDegToRad;
    return SunHour{std::sin(H), std::cos(H)};
}

inline double SunAzimuthAt(const SunObserver& o, const SunDeclination& d, const SunHour& t) {
    const double A = std::atan2(t.sinH, t.cosH * o.sinPhi - d.tanDcosPhi) * kRadToDeg;
    return A <= 1e40 && A >= -1e40 ? A : 180;
}
inline double SunAltitudeAt(const SunDeclination& d, const SunHour& t) {
    const double h = std::asin(d.sinPhiSinD + d.cosDcosPhi * t.cosH) * kRadToDeg;
    return h <= 1e40 && h >= -1e40 ? h : 0;
}
