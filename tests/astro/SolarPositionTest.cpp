#include "astro/SolarPosition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "astro/AstroMath.h"

namespace {

struct Outputs {
    double apparentLongitude, azimuth, altitude, rightAscension, declination, equationOfTime,
        deltaT;
};

Outputs At(int year, int month, int day, int hour, int minute, double second, short zone,
           unsigned extraMinutes, double latitude = 45.07, double longitude = -7.69) {
    const double unset = std::numeric_limits<double>::quiet_NaN();
    Outputs o{unset, unset, unset, unset, unset, unset, unset};
    SolarPositionAt(&o.apparentLongitude, &o.azimuth, &o.altitude, &o.rightAscension,
                    &o.declination, &o.equationOfTime, &o.deltaT, year, month, day, hour, minute,
                    second, zone, extraMinutes, latitude, longitude);
    return o;
}

void ExpectSame(const Outputs& a, const Outputs& b, double tolerance) {
    EXPECT_NEAR(a.apparentLongitude, b.apparentLongitude, tolerance);
    EXPECT_NEAR(a.azimuth, b.azimuth, tolerance);
    EXPECT_NEAR(a.altitude, b.altitude, tolerance);
    EXPECT_NEAR(a.rightAscension, b.rightAscension, tolerance);
    EXPECT_NEAR(a.declination, b.declination, tolerance);
    EXPECT_NEAR(a.equationOfTime, b.equationOfTime, tolerance * 1e3);
    EXPECT_NEAR(a.deltaT, b.deltaT, tolerance);
}

TEST(SolarPositionAt, SummerSolsticeInTurin) {
    // zone 1 with 60 extra minutes: 12:00 is 10:00 UT
    const Outputs o = At(2014, 6, 21, 12, 0, 0, 1, 60);
    EXPECT_NEAR(o.declination, 23.435, 0.0005);
    EXPECT_NEAR(o.azimuth, -48.1, 0.05);  // south-east
    EXPECT_NEAR(o.altitude, 61.5, 0.05);
    EXPECT_NEAR(o.equationOfTime, -104.5, 0.05);
    EXPECT_NEAR(o.deltaT, 68.75, 0.005);
    EXPECT_NEAR(o.apparentLongitude, 89.966, 0.001);
    EXPECT_NEAR(o.rightAscension, 5.9975, 0.0001);
    ExpectSame(o, At(2014, 6, 21, 10, 0, 0, 0, 0), 1e-12);
}

TEST(SolarPositionAt, EquationOfTimeIsSignedInFebruary) {
    EXPECT_NEAR(At(2014, 2, 12, 12, 0, 0, 1, 0).equationOfTime, -851.9, 0.05);
}

TEST(SolarPositionAt, WritesAllSevenOutputs) {
    const Outputs o = At(2014, 1, 1, 0, 0, 0, 0, 0);
    for (double v : {o.apparentLongitude, o.azimuth, o.altitude, o.rightAscension, o.declination,
                     o.equationOfTime, o.deltaT})
        EXPECT_FALSE(std::isnan(v));
    EXPECT_LT(o.altitude, 0);  // below the horizon at midnight, returned as it is
    EXPECT_GE(o.rightAscension, 0);
    EXPECT_LT(o.rightAscension, 24);
    EXPECT_GE(o.azimuth, -180);
    EXPECT_LE(o.azimuth, 180);
}

// A civil instant and the same instant in universal time (zone 0 without extra minutes).
struct Roll {
    int year, month, day, hour, minute;
    short zone;
    unsigned extra;
    int utYear, utMonth, utDay, utHour, utMinute;
};

class DateRolls : public ::testing::TestWithParam<Roll> {};

TEST_P(DateRolls, GiveTheInstantInUniversalTime) {
    const Roll& r = GetParam();
    ExpectSame(At(r.year, r.month, r.day, r.hour, r.minute, 0, r.zone, r.extra),
               At(r.utYear, r.utMonth, r.utDay, r.utHour, r.utMinute, 0, 0, 0), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateRolls,
    ::testing::Values(
        Roll{2014, 3, 1, 0, 0, 1, 0, 2014, 2, 28, 23, 0},     // back into February
        Roll{2014, 3, 1, 0, 30, 1, 0, 2014, 2, 28, 23, 30},
        Roll{2012, 3, 1, 0, 0, 1, 0, 2012, 2, 29, 23, 0},     // leap year
        Roll{2000, 3, 1, 0, 0, 2, 0, 2000, 2, 29, 22, 0},     // century leap year
        Roll{1900, 3, 1, 0, 0, 2, 0, 1900, 2, 28, 22, 0},     // century common year
        Roll{2015, 1, 1, 1, 0, 3, 0, 2014, 12, 31, 22, 0},    // back into last year
        Roll{2014, 5, 1, 5, 0, 6, 0, 2014, 4, 30, 23, 0},     // 30-day month
        Roll{2014, 12, 31, 20, 0, -5, 0, 2015, 1, 1, 1, 0},   // forward into next year
        Roll{2014, 2, 28, 23, 0, -1, 0, 2014, 3, 1, 0, 0},    // forward into March
        Roll{2014, 4, 30, 22, 30, -1, 30, 2014, 5, 1, 0, 0},  // zone -1:30
        Roll{2014, 6, 21, 22, 0, -1, 30, 2014, 6, 21, 23, 30},  // 23.5 h: -0.5 h of the 22nd
        Roll{2014, 6, 21, 12, 30, 0, 30, 2014, 6, 21, 12, 0},   // zone 0 with 30: +0.5 h
        Roll{2014, 6, 21, 8, 0, -3, 30, 2014, 6, 21, 11, 30},   // zone -3 with 30: -3.5 h
        Roll{2014, 6, 21, 15, 45, 5, 45, 2014, 6, 21, 10, 0},   // zone 5:45
        Roll{2014, 6, 21, 2, 0, 5, 30, 2014, 6, 20, 20, 30},
        Roll{2014, 4, 31, 12, 0, 0, 0, 2014, 5, 1, 12, 0}));    // 31 April is 1 May

TEST(SolarPositionAt, EastOfGreenwichTheSunIsFurtherWest) {
    // at the same instant the hour angle is larger east of Greenwich
    const Outputs east = At(2014, 6, 21, 12, 0, 0, 0, 0, 45.07, -7.69);
    const Outputs greenwich = At(2014, 6, 21, 12, 0, 0, 0, 0, 45.07, 0);
    EXPECT_GT(east.azimuth, greenwich.azimuth);
    EXPECT_EQ(east.declination, greenwich.declination);
}

TEST(SolarPositionAt, NoonAtGreenwichOnTheEquinox) {
    // 20 March 2014 at 12:07:30 UT (the equation of time is about -7.5 min): the Sun stands on
    // the meridian of Greenwich, due south (azimuth 0) at the co-latitude
    const Outputs o = At(2014, 3, 20, 12, 7, 30, 0, 0, 45.07, 0);
    EXPECT_NEAR(o.azimuth, 0, 0.5);
    EXPECT_NEAR(o.altitude, 90 - 45.07 + o.declination, 0.01);
    EXPECT_NEAR(o.equationOfTime, -7.5 * 60, 10);
}

TEST(SolarPositionAt, AgreesWithAnotherImplementationOfTheSameTheory) {
    // Example of the Solar Position Algorithm report (Reda and Andreas): 17 October 2003,
    // 12:30:30 at zone -7, 39.742476 N, 105.1786 W, geocentric values (their Delta T is 67 s,
    // ours 64.47 s: 2.5 s of the Sun's motion, 0.1")
    const Outputs o = At(2003, 10, 17, 12, 30, 30, -7, 0, 39.742476, 105.1786);
    EXPECT_NEAR(o.apparentLongitude, 204.0085537, 0.3 / 3600);
    EXPECT_NEAR(o.rightAscension * 15, 202.22741, 0.3 / 3600);
    EXPECT_NEAR(o.declination, -9.31434, 0.1 / 3600);
    EXPECT_NEAR(o.azimuth, 194.34024 - 180, 0.001);  // they count from the north
}

}  // namespace

namespace {

// FNV-1a over the bytes of a value.
void Hash(std::uint64_t& h, double v) {
    unsigned char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ULL;
}

}  // namespace

// The seven outputs over 24,192 instants (1950 to 2050, two places, every hour of two days a
// month), to the last bit, as recorded: a faster evaluation must not move any of them.
TEST(SolarPositionAt, OutputsAreTheRecordedOnesBitForBit) {
    std::uint64_t h = 14695981039346656037ULL;
    for (int year = 1950; year <= 2050; year += 5)
        for (int month = 1; month <= 12; ++month)
            for (int day : {1, 15})
                for (int hour = 0; hour < 24; ++hour)
                    for (const auto& [latitude, longitude] : {std::pair{45.07, -7.69}, std::pair{-33.9, -151.2}}) {
                        const Outputs o = At(year, month, day, hour, 17, 30.5, 1, 0, latitude, longitude);
                        for (double v : {o.apparentLongitude, o.azimuth, o.altitude, o.rightAscension,
                                         o.declination, o.equationOfTime, o.deltaT})
                            Hash(h, v);
                    }
    EXPECT_EQ(h, 17158765195379456852ULL);
}
