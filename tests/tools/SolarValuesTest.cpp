// The simulation's solar values: formats and sign rules, the zone, daylight saving, the
// refinements of noon, sunrise, sunset and twilight, and the days without them.
#include "tools/SolarValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "astro/SolarPosition.h"
#include "platform/text/Translate.h"
#include "tests/platform/time/ZoneClock.h"

namespace {

using qtools::ComputeSolarValues;
using qtools::SolarValues;
using qtools::SunPosition;
using clocktest::kCentralEurope;
using clocktest::ZoneClock;

struct SunCall {
    int year, month, day, hour, minute;
    double second;
    int zone;
    unsigned minutes;
};

// A sun that always gives `fixed`, and records its calls.
struct FixedSun {
    SunPosition fixed;
    std::vector<SunCall>* calls;
    SunPosition operator()(int y, int mo, int d, int h, int mi, double s, short z, unsigned m, double, double) const {
        calls->push_back({y, mo, d, h, mi, s, z, m});
        return fixed;
    }
};

SolarValues At(const char* tz, int y, int mo, int d, int h, int mi, int s, double latitude, double longitude,
               const SunPosition& sun, std::vector<SunCall>* calls = nullptr) {
    std::vector<SunCall> ignored;
    const ZoneClock clock(tz);
    return ComputeSolarValues(clock.Instant(y, mo, d, h, mi, s), latitude, longitude, clock,
                              FixedSun{sun, calls ? calls : &ignored});
}

SunPosition Sun(double equationOfTime, double declination = 0) {
    SunPosition p;
    p.equationOfTime = equationOfTime;
    p.declination = declination;
    return p;
}

TEST(SolarValues, OnTheZonesMeridianBothSolarTimesReadTheSame) {
    // UTC+1 without daylight saving, 15 degrees east, E = +120 s.
    const SolarValues v = At("CET-1", 2014, 1, 15, 12, 0, 0, 45, -15, Sun(120));
    EXPECT_EQ(v.zone, "TMEC");
    EXPECT_EQ(v.daylightSaving, 0);
    EXPECT_EQ(v.longitudeError, " 00:00:00");
    EXPECT_EQ(v.solarTime, " 12:02:00");
    EXPECT_EQ(v.localSolarTime, " 12:02:00");
    EXPECT_EQ(v.noon, " 11:58:00");
    EXPECT_EQ(v.equationOfTime, " 00:02:00 (+120.0000s)");
}

struct ZoneCase {
    const char* tz;
    const char* text;
};
class ZoneText : public ::testing::TestWithParam<ZoneCase> {};
TEST_P(ZoneText, NamesTheComputersZone) {
    EXPECT_EQ(At(GetParam().tz, 2014, 1, 15, 12, 0, 0, 45, 0, Sun(0)).zone, GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Table, ZoneText,
                         ::testing::Values(ZoneCase{"UTC0", "GMT"}, ZoneCase{"CET-1", "TMEC"},
                                           ZoneCase{"IST-5:30", "GMT+5:30"}, ZoneCase{"NST3:30", "GMT-3:30"},
                                           ZoneCase{"EST5", "GMT-5:00"}, ZoneCase{"XXX-2", "GMT+2:00"}));

// Central European time is named in the interface language, as the technical sheet names it;
// the other zones are numbers and stay as they are.
TEST(SolarValues, ZoneNamesFollowTheInterfaceLanguage) {
    struct Case {
        const char* tz;
        const char* word;  // the catalog's "TMEC"
        const char* text;
    } cases[] = {
        {"CET-1", "CET", "CET"},
        {"CET-1", "SE\xC4\x8C", "SE\xC4\x8C"},
        {"CET-1", "HEC", "HEC"},
        {"UTC0", "CET", "GMT"},
        {"IST-5:30", "CET", "GMT+5:30"},
    };
    for (const Case& c : cases) {
        const std::string word = c.word;
        qtext::SetTextLookup([word](const char* italian) {
            return std::string(italian) == "TMEC" ? word : std::string(italian);
        });
        const std::string zone = At(c.tz, 2014, 1, 15, 12, 0, 0, 45, 0, Sun(0)).zone;
        qtext::SetTextLookup({});
        EXPECT_EQ(zone, c.text) << c.tz << " " << c.word;
    }
}

struct TextCase {
    const char* name;
    SunPosition sun;
    std::string SolarValues::*field;
    const char* text;
};
SunPosition With(double SunPosition::*member, double value) {
    SunPosition p;
    p.*member = value;
    return p;
}
class Formats : public ::testing::TestWithParam<TextCase> {};
TEST_P(Formats, WriteSignAndFields) {
    const TextCase& c = GetParam();
    EXPECT_EQ(At("UTC0", 2014, 1, 15, 12, 0, 0, 45, 0, c.sun).*c.field, c.text);
}
INSTANTIATE_TEST_SUITE_P(
    Table, Formats,
    ::testing::Values(
        TextCase{"NegativeAzimuth", With(&SunPosition::azimuth, -45.5), &SolarValues::azimuth, " -45:30:00  (-45.50000)"},
        TextCase{"Elevation", With(&SunPosition::altitude, 12.25), &SolarValues::altitude, "  12:15:00  (+12.25000)"},
        TextCase{"DegreesDoNotWrap", With(&SunPosition::declination, 23.99999), &SolarValues::declination,
                 "  24:00:00  (+23.99999)"},
        TextCase{"EclipticLongitude", With(&SunPosition::apparentLongitude, 280.25), &SolarValues::solarLongitude,
                 " 280:15:00 (+280.25000)"},
        TextCase{"RightAscensionWraps", With(&SunPosition::rightAscension, 23.99999), &SolarValues::rightAscension,
                 " 00:00:00 (+23.99999)"},
        TextCase{"NegativeEquation", With(&SunPosition::equationOfTime, -245.3), &SolarValues::equationOfTime,
                 "-00:04:05 (-245.3000s)"},
        TextCase{"ZeroEquation", With(&SunPosition::equationOfTime, 0), &SolarValues::equationOfTime,
                 " 00:00:00 (+0.0000s)"},
        TextCase{"DeltaT", With(&SunPosition::deltaT, 68.96), &SolarValues::deltaT, "DeltaT = 69.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolarValues, LongitudeErrorIsNegativeWestOfTheZonesMeridian) {
    EXPECT_EQ(At("CET-1", 2014, 1, 15, 12, 0, 0, 45, -5, Sun(0)).longitudeError, "-00:40:00");
    EXPECT_EQ(At("CET-1", 2014, 1, 15, 12, 0, 0, 45, -25, Sun(0)).longitudeError, " 00:40:00");
    // India: 82.5 east is the zone's meridian; copysign(30, 5) x 0.25 + 75 - 82.5 = 0.
    EXPECT_EQ(At("IST-5:30", 2014, 1, 15, 12, 0, 0, 20, -82.5, Sun(0)).longitudeError, " 00:00:00");
}

TEST(SolarValues, HourNearMidnightWrapsToZero) {
    // Standard time 23:59:59.99 as solar time: 0.04 s of equation of time past it.
    EXPECT_EQ(At("UTC0", 2014, 1, 15, 23, 59, 59, 45, 0, Sun(0.9)).solarTime, " 00:00:00");
}

TEST(SolarValues, AtTheEquatorItalianAndBabylonianHoursAreTwelveHoursApart) {
    // Local true noon: standard time 12:00, no equation of time, on the zone's meridian.
    SolarValues v = At("UTC0", 2014, 3, 20, 12, 0, 0, 0, 0, Sun(0, 0));
    EXPECT_EQ(v.localSolarTime, " 12:00:00");
    EXPECT_EQ(v.italianHour, " 18:00:00");
    EXPECT_EQ(v.bellTowerHour, " 17:30:00");
    EXPECT_EQ(v.babylonianHour, " 06:00:00");
    EXPECT_EQ(v.noon, " 12:00:00");
    EXPECT_EQ(v.sunrise, " 06:00:00");
    EXPECT_EQ(v.sunset, " 18:00:00");
    // Day and night hours last one clock hour: six hours after sunrise.
    EXPECT_EQ(v.temporalHour, " 06:00:00");
    v = At("UTC0", 2014, 3, 20, 21, 0, 0, 0, 0, Sun(0, 0));
    EXPECT_EQ(v.italianHour, " 03:00:00");
    EXPECT_EQ(v.babylonianHour, " 15:00:00");
    EXPECT_EQ(v.temporalHour, " 03:00:00");  // night: three hours after sunset
}

TEST(SolarValues, InDaylightSavingTheSunIsAnHourEarlierAndTheTimesAnHourLater) {
    std::vector<SunCall> calls;
    const SolarValues v = At(kCentralEurope, 2014, 7, 15, 12, 0, 0, 45, -15, Sun(0), &calls);
    EXPECT_EQ(v.daylightSaving, 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].hour, 11);
    EXPECT_EQ(calls[0].zone, 1);
    EXPECT_EQ(v.solarTime, " 11:00:00");
    EXPECT_EQ(v.noon, " 13:00:00");
    EXPECT_EQ(v.sunrise, " 07:00:00");
    // The refinements ask for the sun at standard time: noon 13:00 on the clock is 12:00.
    EXPECT_EQ(calls[1].hour, 12);
}

TEST(SolarValues, JustAfterMidnightInDaylightSavingTheSunIsTakenAtHourMinusOne) {
    std::vector<SunCall> calls;
    At(kCentralEurope, 2014, 7, 15, 0, 30, 0, 45, -15, Sun(0), &calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].day, 15);
    EXPECT_EQ(calls[0].hour, -1);
    EXPECT_EQ(calls[0].minute, 30);
    // SolarPositionAt reads hour -1 as 23 of the day before.
    double a[7], b[7];
    SolarPositionAt(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], 2014, 7, 15, -1, 30, 0, 1, 0, 45, -15);
    SolarPositionAt(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], 2014, 7, 14, 23, 30, 0, 1, 0, 45, -15);
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(a[i], b[i]) << i;
}

// A sun whose equation of time grows by a minute at every call: each estimate shows which
// sun it was made from.
struct CountingSun {
    std::vector<SunCall>* calls;
    SunPosition operator()(int y, int mo, int d, int h, int mi, double s, short z, unsigned m, double, double) const {
        calls->push_back({y, mo, d, h, mi, s, z, m});
        return Sun(60.0 * static_cast<double>(calls->size()), 0);
    }
};

TEST(SolarValues, EachRefinementRecomputesTheSunTwiceFromWhatThePreviousLeft) {
    std::vector<SunCall> calls;
    const ZoneClock clock("UTC0");
    const SolarValues v =
        ComputeSolarValues(clock.Instant(2014, 3, 20, 9, 0, 0), 0, 0, clock, CountingSun{&calls});
    // The instant, then two calls each for noon, sunrise, sunset and twilight.
    ASSERT_EQ(calls.size(), 9u);
    // Seconds of the day of each call; the times that truncate their seconds may lose one.
    auto at = [&](std::size_t i) { return calls[i].hour * 3600 + calls[i].minute * 60 + calls[i].second; };
    EXPECT_EQ(at(0), 9 * 3600);
    // Noon from E = 1, 2 minutes; written from E = 3.
    EXPECT_EQ(at(1), 12 * 3600 - 60);
    EXPECT_EQ(at(2), 12 * 3600 - 120);
    EXPECT_EQ(v.noon, " 11:57:00");
    // Sunrise (6:00 less E) from E = 3, 4 minutes; written from E = 5.
    EXPECT_EQ(at(3), 6 * 3600 - 180);
    EXPECT_EQ(at(4), 6 * 3600 - 240);
    EXPECT_EQ(v.sunrise, " 05:55:00");
    // Sunset from E = 5, 6; twilight (18:24 at the equator on the equinox) from E = 7, 8.
    EXPECT_NEAR(at(5), 18 * 3600 - 300, 1);
    EXPECT_NEAR(at(6), 18 * 3600 - 360, 1);
    EXPECT_NEAR(at(7), 18 * 3600 + 24 * 60 - 420, 1);
    EXPECT_NEAR(at(8), 18 * 3600 + 24 * 60 - 480, 1);
    EXPECT_TRUE(v.twilightEnd == " 18:15:00" || v.twilightEnd == " 18:14:59") << v.twilightEnd;
}

TEST(SolarValues, DaysWithoutSunsetShowNoTimes) {
    // Latitude 70 at midsummer, with the real sun: the sun neither sets nor reaches -6.
    const ZoneClock clock("CET-1");
    const SolarValues v = ComputeSolarValues(clock.Instant(2014, 6, 21, 12, 0, 0), 70, -20, clock);
    for (const std::string* text : {&v.italianHour, &v.bellTowerHour, &v.babylonianHour, &v.twilightHour,
                                    &v.sunrise, &v.sunset, &v.twilightEnd})
        EXPECT_EQ(*text, " --:--:--");
    EXPECT_EQ(v.temporalHour, " 00:00:00");
    EXPECT_NE(v.noon, " --:--:--");
    EXPECT_GT(v.sunElevation, 40);
}

TEST(SolarValues, PolarNightStillHasItsTwilight) {
    const ZoneClock clock("CET-1");
    const SolarValues v = ComputeSolarValues(clock.Instant(2014, 12, 21, 12, 0, 0), 70, -20, clock);
    EXPECT_EQ(v.sunrise, " --:--:--");
    EXPECT_NE(v.twilightEnd, " --:--:--");
    EXPECT_NE(v.twilightHour, " --:--:--");
    EXPECT_EQ(v.temporalHour, " 00:00:00");
}

TEST(SolarValues, GivesTheViewItsSunAndDayAndTheSlidersTheirPositions) {
    SunPosition sun;
    sun.azimuth = 12.5;
    sun.altitude = 30.25;
    sun.declination = -4;
    const SolarValues v = At("UTC0", 2014, 3, 1, 12, 30, 0, 45, 0, sun);
    EXPECT_EQ(v.sunAzimuth, 12.5);
    EXPECT_EQ(v.sunElevation, 30.25);
    EXPECT_EQ(v.sunDeclination, -4);
    EXPECT_EQ(v.dayOfYear, 60);
    EXPECT_EQ(v.dateSliderPos, 172);  // (2 x 31 + 1) x 2.7397...
    EXPECT_EQ(v.timeSliderPos, 520);  // 12.5 x 41.666...
    EXPECT_EQ(v.local.hour, 12);
    EXPECT_EQ(v.local.minute, 30);
}

}  // namespace
