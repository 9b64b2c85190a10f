/*
 * Checks the solar position, sidereal time, equation of time and Delta T functions against fixed
 * reference values, and then the whole chain against equinox and solstice instants. The last part
 * turns a UT date into a Julian day, adds Delta T to reach the time scale the Sun functions take,
 * and compares the apparent longitude with a multiple of 90 degrees. Delta T has its own tests at
 * single dates and on both sides of its year boundaries, so a failure there helps explain one in
 * the season tests. The tests share only constant tables and can run in any order.
 */
#include "astro/Sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/AstroMath.h"

namespace {

// --- Worked examples of the astronomical-algorithms literature -----------------------------

TEST(EarthPosition, ThirteenthOctober1992) {
    // A Julian day begins at noon, so the .5 puts this instant at 0 h.
    const double jde = 2448908.5;
    EXPECT_NEAR(EarthHeliocentricLongitude(jde), 19.907372, 1e-6);
    EXPECT_NEAR(EarthHeliocentricLatitude(jde), -0.000179, 1e-6);
    EXPECT_NEAR(EarthRadiusVector(jde), 0.99760775, 1e-8);
    // Seen from the Earth the Sun lies opposite the Earth's heliocentric place: 19.907372 + 180 =
    // 199.907372, and the latitude below only changes sign.
    EXPECT_NEAR(SunGeometricLongitude(jde), 199.907372, 1e-6);
    EXPECT_NEAR(SunGeometricLatitude(jde), 0.000179, 1e-6);
}

TEST(ApparentSun, ThirteenthOctober1992) {
    const double jde = 2448908.5;
    EXPECT_NEAR(SunApparentLongitude(jde), 199.906060, 1e-6);
    EXPECT_NEAR(TrueObliquity(jde), 23.440144, 1e-6);
    const EquatorialCoords c =
        EclipticToEquatorial(SunApparentLongitude(jde), SunApparentLatitude(jde), TrueObliquity(jde));
    // Right ascension is in hours and declination in degrees: 13.225212 h is about 198.378
    // degrees.
    EXPECT_NEAR(c.RightAscension, 13.225212, 1e-6);
    EXPECT_NEAR(c.Declination, -7.783871, 1e-6);
    // The result is in minutes of time: 13.7094 is about 13 min 42.6 s.
    EXPECT_NEAR(EquationOfTime(jde), 13.7094, 1e-4);
}

TEST(Fk5, CorrectionsAreFractionsOfAnArcsecond) {
    const double jde = 2448908.5;
    const double l = SunGeometricLongitude(jde);
    const double b = SunGeometricLatitude(jde);
    // The corrections come back in degrees, like the coordinates they are added to; the factor
    // 3600 makes them arcseconds for the comparison.
    EXPECT_NEAR(Fk5LongitudeCorrection(l, b, jde) * 3600, -0.09033, 0.001);
    EXPECT_LT(std::fabs(Fk5LatitudeCorrection(l, jde) * 3600), 0.0554);
    EXPECT_DOUBLE_EQ(SunFk5Longitude(jde), l + Fk5LongitudeCorrection(l, b, jde));
    EXPECT_DOUBLE_EQ(SunFk5Latitude(jde), b + Fk5LatitudeCorrection(l, jde));
    // Exact equality is meant: the apparent latitude gets nothing beyond the FK5 correction,
    // unlike the apparent longitude.
    EXPECT_EQ(SunApparentLatitude(jde), SunFk5Latitude(jde));
}

TEST(Nutation, TenthApril1987) {
    const double jde = 2446895.5;
    // Both nutation values are in arcseconds while the obliquities are in degrees. The true
    // obliquity is the mean one plus the nutation: 23.440946 + 9.443 / 3600 = 23.443569.
    EXPECT_NEAR(NutationInLongitude(jde), -3.788, 0.0005);
    EXPECT_NEAR(NutationInObliquity(jde), 9.443, 0.0005);
    EXPECT_NEAR(MeanObliquity(jde), 23.440946, 1e-6);
    EXPECT_NEAR(TrueObliquity(jde), 23.443569, 1e-6);
}

TEST(Obliquity, AtJ2000) {
    // 23 degrees 26' 21.448" in decimal degrees. The 26.0 matters, since 26 / 60 in integers would
    // be 0.
    EXPECT_NEAR(MeanObliquity(2451545.0), 23 + 26.0 / 60 + 21.448 / 3600, 1e-12);
}

TEST(SiderealTime, TenthApril1987) {
    const double jd = 2446895.5;
    // Sidereal times are in hours, so the tolerance is a ten-thousandth of a second. The apparent
    // time differs from the mean one by the nutation projected on the equator: -3.788" * cos(23.44
    // degrees) / 15 = -0.2317 s, which is 46.1351 - 46.3668.
    EXPECT_NEAR(MeanSiderealTime(jd), 13 + 10.0 / 60 + 46.3668 / 3600, 0.0001 / 3600);
    EXPECT_NEAR(ApparentSiderealTime(jd), 13 + 10.0 / 60 + 46.1351 / 3600, 0.0001 / 3600);
}

TEST(SiderealTime, RunsWithTheTimeOfDay) {
    // 19 h 21 min UT on the same day: Greenwich mean sidereal time 8 h 34 min 57.0896 s
    const double jd = 2446896.30625;
    // In 19 h 21 min the sidereal clock gains about 3 min 10.7 s on the UT clock, so it runs from
    // 13 h 10 min past 24 h to 8 h 34 min; this covers both the rate and the wrap.
    EXPECT_NEAR(MeanSiderealTime(jd), 8 + 34.0 / 60 + 57.0896 / 3600, 0.001 / 3600);
    // Steps of 1.5 hours over two days take the sidereal time through its wrap. 0.0625 is a power
    // of two, so the steps add up without rounding error.
    for (double j = 2451544.5; j < 2451546.5; j += 0.0625) {
        EXPECT_GE(MeanSiderealTime(j), 0);
        EXPECT_LE(MeanSiderealTime(j), 24);
        EXPECT_GE(ApparentSiderealTime(j), 0);
        EXPECT_LE(ApparentSiderealTime(j), 24);
    }
}

TEST(EquationOfTime, StaysInsideTheDay) {
    // February: the sundial is behind the clock; the value wraps to just below a whole day
    EXPECT_NEAR(EquationOfTime(JulianDay(2014, 2, 12.0, 1)), 1425.8, 0.05);
    // The month stays 1 while the day runs up to 365, so this relies on JulianDay counting on past
    // the end of January.
    for (int day = 1; day <= 365; day += 4) {
        const double e = EquationOfTime(JulianDay(2014, 1, day, 1));
        EXPECT_GE(e, 0) << day;
        EXPECT_LE(e, 1440) << day;
        // A negative value is stored with a day added: -14.2 minutes becomes 1425.8. The range
        // checks above would let 700 pass; this one accepts only values near either end of the
        // day.
        EXPECT_TRUE(e < 17 || e > 1440 - 15) << day << " " << e;
    }
}

// --- Delta T ------------------------------------------------------------------------------

struct DeltaTCase {
    int year, month;
    // The fraction carries the time of day: 1.5 is noon on the 1st.
    double day;
    // Seconds of time.
    double expected;
    // Where the expected value is rounded, this is half a unit of its last digit, as 0.005 for
    // 57.16; 1e-9 stands where the value should come out as written.
    double tolerance;
};

class DeltaTTable : public ::testing::TestWithParam<DeltaTCase> {};

TEST_P(DeltaTTable, FollowsItsPieces) {
    const DeltaTCase& c = GetParam();
    EXPECT_NEAR(DeltaT(JulianDay(c.year, c.month, c.day, 1)), c.expected, c.tolerance)
        << c.year << "-" << c.month << "-" << c.day;
}

// Each entry becomes a test of its own. The yearly steps are asked for in July: together with the
// January boundaries below, they show that the value stays flat within a year instead of sloping
// to the next.
INSTANTIATE_TEST_SUITE_P(
    Dates, DeltaTTable,
    ::testing::Values(DeltaTCase{2000, 1, 1.5, 63.83, 1e-9}, DeltaTCase{1990, 6, 1, 57.16, 0.005},
                      DeltaTCase{1620, 1, 1, 121, 1e-9}, DeltaTCase{1999, 6, 1, 62.97, 1e-9},
                      DeltaTCase{2020, 1, 1, 71.599, 0.0005}, DeltaTCase{2100, 1, 1, 202.74, 0.005},
                      DeltaTCase{900, 1, 1, 2046.1, 0.05}, DeltaTCase{1500, 1, 1, 224.5, 0.05},
                      DeltaTCase{2200, 1, 1, 407.2, 0.05}, DeltaTCase{1622, 1, 1, 112, 1e-9},
                      DeltaTCase{1900, 1, 1, -2.8, 1e-9}, DeltaTCase{1997, 1, 1, 62.3, 1e-9},
                      // the yearly steps
                      DeltaTCase{2001, 7, 1, 64.09, 1e-9}, DeltaTCase{2002, 7, 1, 64.3, 1e-9},
                      DeltaTCase{2003, 7, 1, 64.47, 1e-9}, DeltaTCase{2004, 7, 1, 64.57, 1e-9},
                      DeltaTCase{2005, 7, 1, 64.69, 1e-9}, DeltaTCase{2006, 7, 1, 64.85, 1e-9},
                      DeltaTCase{2007, 7, 1, 65.15, 1e-9}, DeltaTCase{1998, 1, 1, 62.97, 1e-9}));

// Delta T just before and at the start of a year where its formula changes.
struct BoundaryCase {
    int year;
    double before;
    double after;
    // Serves both sides of the boundary, so it has to suit the less exact one.
    double tolerance;
};

class DeltaTBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(DeltaTBoundary, JumpsAsItsPiecesSay) {
    const BoundaryCase& c = GetParam();
    const double start = JulianDay(c.year, 1, 1.0, 1);
    // 0.001 day is 86.4 s, close enough to the boundary that a gradual change hardly shows. It
    // still shows at 1998: rising about 0.67 s a year, Delta T is some 2e-6 s short of 62.97
    // there, hence that case's tolerance of 1e-5.
    EXPECT_NEAR(DeltaT(start - 0.001), c.before, c.tolerance) << c.year;
    EXPECT_NEAR(DeltaT(start), c.after, c.tolerance) << c.year;
}

// The pieces need not meet: 1620 jumps from 79.7 up to 121 and 2150 drops from 328.5 to 311.9,
// while 2050 joins at 93.0. A smoothed formula would fail here.
INSTANTIATE_TEST_SUITE_P(
    Years, DeltaTBoundary,
    ::testing::Values(BoundaryCase{948, 1829.2, 1829.0, 0.1}, BoundaryCase{1620, 79.7, 121, 0.05},
                      BoundaryCase{1998, 62.97, 62.97, 1e-5}, BoundaryCase{2000, 62.97, 63.83, 1e-9},
                      BoundaryCase{2001, 63.83, 64.09, 1e-9}, BoundaryCase{2002, 64.09, 64.3, 1e-9},
                      BoundaryCase{2003, 64.3, 64.47, 1e-9}, BoundaryCase{2004, 64.47, 64.57, 1e-9},
                      BoundaryCase{2005, 64.57, 64.69, 1e-9}, BoundaryCase{2006, 64.69, 64.85, 1e-9},
                      BoundaryCase{2007, 64.85, 65.15, 1e-9}, BoundaryCase{2008, 65.15, 65.86, 0.01},
                      BoundaryCase{2050, 93.0, 93.0, 0.01}, BoundaryCase{2150, 328.5, 311.9, 0.05}));

// 1986 and 1987 have 365 days each, so the midpoint is exact whether counted in days or in years:
// 55.35.
TEST(DeltaT, InterpolatesTheTableLinearly) {
    // the start of 1987 lies halfway between the entries of 1986 (54.9) and 1988 (55.8)
    EXPECT_NEAR(DeltaT(JulianDay(1987, 1, 1.0, 1)), (54.9 + 55.8) / 2, 1e-9);
    EXPECT_NEAR(DeltaT(JulianDay(1986, 1, 1.0, 1)), 54.9, 1e-9);
}

// --- The Sun against an independent ephemeris ---------------------------------------------
//
// Instants (UT, to the minute) of the equinoxes and solstices published by the US Naval
// Observatory from the JPL ephemerides, every ten years from 1800 to 2100. At each of them the
// Sun's apparent longitude is a multiple of 90 degrees. The rounding to the minute alone
// allows 1.23" (the Sun moves about 2.46" a minute).

struct SeasonInstant {
    int month, day, hour, minute;
};

struct SeasonYear {
    int year;
    // The order is part of the data: the index k stands for the longitude 90 * k that the event is
    // compared with.
    SeasonInstant event[4];  // March equinox, June solstice, September equinox, December solstice
};

const SeasonYear kSeasons[] = {
    {1800, {{3, 20, 20, 12}, {6, 21, 17, 52}, {9, 23, 7, 26}, {12, 22, 0, 16}}},
    {1810, {{3, 21, 6, 21}, {6, 22, 3, 56}, {9, 23, 17, 37}, {12, 22, 10, 34}}},
    {1820, {{3, 20, 16, 24}, {6, 21, 13, 42}, {9, 23, 3, 38}, {12, 21, 20, 48}}},
    {1830, {{3, 21, 2, 37}, {6, 21, 23, 48}, {9, 23, 13, 41}, {12, 22, 7, 5}}},
    {1840, {{3, 20, 12, 41}, {6, 21, 9, 48}, {9, 22, 23, 53}, {12, 21, 17, 12}}},
    {1850, {{3, 20, 23, 2}, {6, 21, 19, 59}, {9, 23, 10, 0}, {12, 22, 3, 37}}},
    {1860, {{3, 20, 9, 4}, {6, 21, 5, 42}, {9, 22, 19, 53}, {12, 21, 13, 41}}},
    {1870, {{3, 20, 19, 32}, {6, 21, 15, 56}, {9, 23, 6, 9}, {12, 22, 0, 13}}},
    {1880, {{3, 20, 5, 13}, {6, 21, 1, 32}, {9, 22, 16, 7}, {12, 21, 10, 18}}},
    {1890, {{3, 20, 15, 41}, {6, 21, 11, 54}, {9, 23, 2, 22}, {12, 21, 20, 45}}},
    {1900, {{3, 21, 1, 39}, {6, 21, 21, 40}, {9, 23, 12, 20}, {12, 22, 6, 41}}},
    {1910, {{3, 21, 12, 3}, {6, 22, 7, 49}, {9, 23, 22, 31}, {12, 22, 17, 12}}},
    {1920, {{3, 20, 21, 59}, {6, 21, 17, 40}, {9, 23, 8, 28}, {12, 22, 3, 17}}},
    {1930, {{3, 21, 8, 30}, {6, 22, 3, 53}, {9, 23, 18, 36}, {12, 22, 13, 40}}},
    {1940, {{3, 20, 18, 24}, {6, 21, 13, 36}, {9, 23, 4, 45}, {12, 21, 23, 55}}},
    {1950, {{3, 21, 4, 35}, {6, 21, 23, 36}, {9, 23, 14, 43}, {12, 22, 10, 13}}},
    {1960, {{3, 20, 14, 43}, {6, 21, 9, 42}, {9, 23, 0, 59}, {12, 21, 20, 26}}},
    {1970, {{3, 21, 0, 56}, {6, 21, 19, 43}, {9, 23, 10, 59}, {12, 22, 6, 36}}},
    {1980, {{3, 20, 11, 10}, {6, 21, 5, 47}, {9, 22, 21, 9}, {12, 21, 16, 56}}},
    {1990, {{3, 20, 21, 19}, {6, 21, 15, 33}, {9, 23, 6, 56}, {12, 22, 3, 7}}},
    {2000, {{3, 20, 7, 35}, {6, 21, 1, 48}, {9, 22, 17, 28}, {12, 21, 13, 37}}},
    {2010, {{3, 20, 17, 32}, {6, 21, 11, 28}, {9, 23, 3, 9}, {12, 21, 23, 38}}},
    {2020, {{3, 20, 3, 50}, {6, 20, 21, 44}, {9, 22, 13, 31}, {12, 21, 10, 2}}},
    {2030, {{3, 20, 13, 52}, {6, 21, 7, 31}, {9, 22, 23, 27}, {12, 21, 20, 9}}},
    {2040, {{3, 20, 0, 11}, {6, 20, 17, 46}, {9, 22, 9, 45}, {12, 21, 6, 33}}},
    {2050, {{3, 20, 10, 19}, {6, 21, 3, 33}, {9, 22, 19, 28}, {12, 21, 16, 38}}},
    {2060, {{3, 19, 20, 38}, {6, 20, 13, 46}, {9, 22, 5, 48}, {12, 21, 3, 1}}},
    {2070, {{3, 20, 6, 35}, {6, 20, 23, 23}, {9, 22, 15, 45}, {12, 21, 13, 20}}},
    {2080, {{3, 19, 16, 45}, {6, 20, 9, 35}, {9, 22, 1, 57}, {12, 20, 23, 33}}},
    {2090, {{3, 20, 3, 3}, {6, 20, 19, 37}, {9, 22, 12, 0}, {12, 21, 9, 44}}},
    {2100, {{3, 20, 13, 5}, {6, 21, 5, 33}, {9, 22, 22, 2}, {12, 21, 19, 52}}},
};

// Gives how far the computed Sun is past (positive) or short of (negative) the longitude 90 * k at
// the published instant, in arcseconds.
double LongitudeErrorArcsec(int year, const SeasonInstant& e, int k) {
    // The divisors are floating point to keep the fraction of the day: 20 March, 7:35 becomes day
    // 20.31597.
    const double jd = JulianDay(year, e.month, e.day + e.hour / 24.0 + e.minute / 1440.0, 1);
    // Delta T is in seconds and the Julian day in days: 63.83 s adds about 0.00074 day.
    const double jde = jd + DeltaT(jd) / 86400;
    // The remainder picks the nearest turn, which matters at the March equinox: a longitude of
    // 359.9999 gives -0.36", where a plain difference from 0 would give nearly a full circle.
    return std::remainder(SunApparentLongitude(jde) - 90.0 * k, 360.0) * 3600;
}

TEST(IndependentEphemeris, SeasonsFrom1800To2050) {
    // Up to 2050 our Delta T agrees with the one behind the published UT instants to within a
    // few seconds of time (a tenth of an arcsecond of the Sun's motion).
    double sum2 = 0;
    int n = 0;
    for (const SeasonYear& y : kSeasons) {
        // Leaves 26 years of four events, so n ends at 104.
        if (y.year > 2050) continue;
        for (int k = 0; k < 4; ++k) {
            const double err = LongitudeErrorArcsec(y.year, y.event[k], k);
            EXPECT_LT(std::fabs(err), 2.3) << y.year << " event " << k;
            sum2 += err * err;
            ++n;
        }
    }
    // minute rounding alone gives 0.71" rms
    EXPECT_LT(std::sqrt(sum2 / n), 1.1);
}

TEST(IndependentEphemeris, SeasonsWithinEachYearTo2100) {
    // After 2050 Delta T is a forecast that differs between almanacs, which shifts all four
    // instants of a year alike: the Sun's motion between them is compared instead.
    for (const SeasonYear& y : kSeasons) {
        // The March error is the year's reference. A Delta T wrong by 30 s would move all four
        // errors by about 1.23", and the subtraction removes that.
        const double first = LongitudeErrorArcsec(y.year, y.event[0], 0);
        for (int k = 1; k < 4; ++k) {
            const double err = LongitudeErrorArcsec(y.year, y.event[k], k) - first;
            // Two minute roundings enter each difference, up to 1.23" apiece, so 2.46" can arise
            // from rounding alone; the limit lies just above that.
            EXPECT_LT(std::fabs(err), 2.5) << y.year << " event " << k;
        }
    }
}

}  // namespace
