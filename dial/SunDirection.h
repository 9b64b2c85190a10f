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

double SunAzimuth(double T, double declination, double corr, double latitude);
double SunAltitude(double T, double declination, double corr, double latitude);

// `line` 1..7: the date lines from the northern winter solstice to the summer solstice.
double SunAzimuthByDateLine(double T, int line, double corr, double latitude);
double SunAltitudeByDateLine(double T, int line, double corr, double latitude);

// `day` 0..364: the day of a common year (0 = 1 January), declination from the daily table
// (which reads day 0 below the year and day 364 beyond it).
double SunAzimuthByDay(double T, int day, double corr, double latitude);
double SunAltitudeByDay(double T, int day, double corr, double latitude);

// Declination of date line 1..7: -23.44, -20, -11.5, 0, 11.5, 20, 23.44 degrees. A number outside
// 1..7 has no date line and gives not-a-number.
double DateLineDeclination(int line);
