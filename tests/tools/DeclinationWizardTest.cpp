// The declination wizard's computations: the place of page 1, the zone of page 2, the
// declination of both methods in both hemispheres and the texts of page 4.
#include "tools/DeclinationWizard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/time/LocalClock.h"

namespace {

using qtools::WallMeasurement;

// Follows the wizard from typed text to the final line, one function at a time and then joined.
// Place and zone texts become signed numbers, the sun's azimuth is corrected by the wall
// measurement, and the declination is folded and written out. Longitudes are positive to the west,
// and so is the zone bias in minutes, while zone hours are positive to the east. The last test
// passes its own sun function to the joined computation, so its result depends on fixed values
// instead of astronomy.
struct PlaceCase {
    const char* name;
    const char* lat;
    const char* ns;
    const char* lon;
    const char* ew;
    const char* error;
    double latitude, longitude;
};
class PlaceTable : public ::testing::TestWithParam<PlaceCase> {};
TEST_P(PlaceTable, ReadsOrRefuses) {
    const PlaceCase& c = GetParam();
    const qtools::WizardPlace p = qtools::ReadWizardPlace(c.lat, c.ns, c.lon, c.ew);
    EXPECT_EQ(p.error, c.error);
    // Refused rows carry zeros as fillers, so the coordinates are compared only when the place was
    // accepted.
    if (p.error.empty()) {
        EXPECT_DOUBLE_EQ(p.latitude, c.latitude);
        EXPECT_DOUBLE_EQ(p.longitude, c.longitude);
    }
}
// "sud" and "est" make the value negative: 045:30:00 sud is -45.5. The limits 90 and 180 are
// accepted themselves, 60 minutes or seconds are not, and a blank position spoils its whole field.
// When both coordinates are bad, the longitude's message is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceTable,
    ::testing::Values(
        PlaceCase{"South", "045:30:00", "sud", "007:40:12", "est", "", -45.5, -(7 + 40 / 60.0 + 12 / 3600.0)},
        PlaceCase{"NorthWest", "051:28:38", "nord", "000:00:05", "ovest", "", 51 + 28 / 60.0 + 38 / 3600.0,
                  5 / 3600.0},
        PlaceCase{"Pole", "090:00:00", "nord", "180:00:00", "ovest", "", 90, 180},
        PlaceCase{"SecondsBlank", "045:30:__", "nord", "007:00:00", "est", "Errore nel parametro Latitudine", 0, 0},
        PlaceCase{"LatitudeTooBig", "091:00:00", "nord", "007:00:00", "est", "Errore nel parametro Latitudine", 0, 0},
        PlaceCase{"SixtyMinutes", "045:60:00", "nord", "007:00:00", "est", "Errore nel parametro Latitudine", 0, 0},
        PlaceCase{"LongitudeTooBig", "045:00:00", "nord", "181:00:00", "est", "Errore nel parametro Longitudine", 0, 0},
        PlaceCase{"SixtySeconds", "045:00:00", "nord", "007:00:60", "est", "Errore nel parametro Longitudine", 0, 0},
        PlaceCase{"BothBad", "___:__:__", "nord", "007:__:__", "est", "Errore nel parametro Longitudine", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WizardPlace, StartTextsAreTheMagnitudeInDegreesMinutesSeconds) {
    EXPECT_EQ(qtools::DmsText(45.5), "045:30:00");
    // 0.69 degrees is 41.4 minutes, and 0.4 minutes is 24 seconds.
    EXPECT_EQ(qtools::DmsText(7.69), "007:41:24");
    EXPECT_EQ(qtools::DmsText(59.99999), "060:00:00");  // carries
}

struct BiasCase {
    long bias;
    const char* zone;
    unsigned minutes;
};
class ZoneFromBias : public ::testing::TestWithParam<BiasCase> {};
TEST_P(ZoneFromBias, StartsPageTwo) {
    const qclock::ZoneSplit z = qclock::SplitZoneBias(GetParam().bias);
    EXPECT_EQ(qtools::WizardZoneText(z.hours), GetParam().zone);
    EXPECT_EQ(z.minutes, GetParam().minutes);
}
// The bias counts minutes west, so -330 is five hours and 30 minutes east. Minutes are a magnitude
// without sign: 210 gives -3 and 30. Numbered zones end in a space, which belongs to the text
// compared with the list.
INSTANTIATE_TEST_SUITE_P(Table, ZoneFromBias,
                         ::testing::Values(BiasCase{-330, "GMT +5 ", 30}, BiasCase{210, "GMT -3 ", 30},
                                           BiasCase{-60, "GMT +1 (TMEC)", 0}, BiasCase{0, "GMT", 0},
                                           BiasCase{-720, "GMT +12 ", 0}, BiasCase{300, "GMT -5 ", 0}));

TEST(WizardZone, TheListAndItsReading) {
    const std::vector<std::string> items = qtools::WizardZoneItems();
    // Zones 0 to 12 come first, then -11 to -1: 13 + 11 = 24 entries, with no -12.
    ASSERT_EQ(items.size(), 24u);
    EXPECT_EQ(items.front(), "GMT");
    EXPECT_EQ(items[1], "GMT +1 (TMEC)");
    EXPECT_EQ(items[2], "GMT +2 ");
    EXPECT_EQ(items[12], "GMT +12 ");
    EXPECT_EQ(items[13], "GMT -11 ");
    EXPECT_EQ(items.back(), "GMT -1 ");
    for (int zone = -11; zone <= 12; ++zone) {
        // Starts at a value outside the list, so a reader that leaves its output untouched fails
        // the comparison.
        int read = 99;
        qtools::ReadWizardZone(qtools::WizardZoneText(zone), read);
        EXPECT_EQ(read, zone);
    }
    // The output is also the fallback: a text without a zone number keeps the value held before
    // the call.
    int zone = 4;
    qtools::ReadWizardZone("", zone);
    EXPECT_EQ(zone, 4);
    qtools::ReadWizardZone("GMT x", zone);
    EXPECT_EQ(zone, 4);
}

TEST(WizardZone, MinutesOfAnyLength) {
    // One variable runs through all the calls, so the order matters: the last two texts must leave
    // the 45 that the second one stored.
    unsigned minutes = 7;
    qtools::ReadWizardMinutes("30", minutes);
    EXPECT_EQ(minutes, 30u);
    qtools::ReadWizardMinutes(std::string(40, ' ') + "45", minutes);  // beyond 19 characters
    EXPECT_EQ(minutes, 45u);
    qtools::ReadWizardMinutes("abc", minutes);
    EXPECT_EQ(minutes, 45u);
    qtools::ReadWizardMinutes("-5", minutes);
    EXPECT_EQ(minutes, 45u);
}

// The sum of zone x 15, minutes / 4 and the longitude is compared with 7.5 degrees, half a zone,
// and only a larger magnitude warns. For 5:31 at -75 it is 75 + 7.75 - 75 = 7.75; for 5:30 at
// -82.5 it is 0.
TEST(WizardZone, WarnsWhenTheZoneIsFarFromTheLongitude) {
    EXPECT_FALSE(qtools::ZoneFarFromLongitude(1, 0, -12.5));  // |15 - 12.5| = 2.5
    EXPECT_TRUE(qtools::ZoneFarFromLongitude(1, 0, 10));      // 25
    EXPECT_FALSE(qtools::ZoneFarFromLongitude(1, 0, -7.5));   // 7.5 exactly
    EXPECT_TRUE(qtools::ZoneFarFromLongitude(5, 31, -75));    // the minutes count: 7.75
    EXPECT_FALSE(qtools::ZoneFarFromLongitude(5, 30, -82.5));
}

// With the angle method only the angle counts; with the shadow method, the distance and the
// length.
struct MethodCase {
    const char* name;
    bool angleMethod;
    double latitude, azimuth, angle, distance, length, declination;
};
class Methods : public ::testing::TestWithParam<MethodCase> {};
TEST_P(Methods, GiveTheDeclination) {
    const MethodCase& c = GetParam();
    WallMeasurement m;
    m.angleMethod = c.angleMethod;
    m.angle = c.angle;
    m.distance = c.distance;
    m.styleLength = c.length;
    // The shadow rows go through an arctangent, so a tiny tolerance replaces exact equality.
    EXPECT_NEAR(qtools::WallDeclination(c.azimuth, c.latitude, m), c.declination, 1e-12);
}
// The angle method gives azimuth + 90 - angle in the north and azimuth - 90 + angle in the south,
// so 20 and 0 give 110 and -70. The shadow method gives azimuth - atan(distance / length) in both
// hemispheres: 30 - 45 = -15. Results beyond a half turn are folded, 190 to -170, but exactly 180
// and -180 keep their sign. With 9000 the north sum is -8890, and 25 turns bring it to 110.
INSTANTIATE_TEST_SUITE_P(
    Table, Methods,
    ::testing::Values(MethodCase{"AngleNorth90", true, 45, 20, 90, 0, 10, 20},
                      MethodCase{"AngleSouth90", true, -45, 20, 90, 0, 10, 20},
                      MethodCase{"AngleNorth0", true, 45, 20, 0, 0, 10, 110},
                      MethodCase{"AngleSouth0", true, -45, 20, 0, 0, 10, -70},
                      MethodCase{"EquatorCountsAsNorth", true, 0, 20, 0, 0, 10, 110},
                      MethodCase{"ShadowNorthZero", false, 45, 30, 0, 0, 10, 30},
                      MethodCase{"ShadowSouthZero", false, -45, 30, 0, 0, 10, 30},
                      MethodCase{"ShadowNorthPlus", false, 45, 30, 0, 10, 10, -15},
                      MethodCase{"ShadowSouthPlus", false, -45, 30, 0, 10, 10, -15},
                      MethodCase{"ShadowNorthMinus", false, 45, 30, 0, -10, 10, 75},
                      MethodCase{"ShadowSouthMinus", false, -45, 30, 0, -10, 10, 75},
                      MethodCase{"AboveHalfTurn", true, 45, 100, 0, 0, 10, -170},
                      MethodCase{"BelowHalfTurn", true, -45, -100, 0, 0, 10, 170},
                      MethodCase{"HalfTurnKept", true, 45, 90, 0, 0, 10, 180},
                      MethodCase{"MinusHalfTurnKept", true, -45, -90, 0, 0, 10, -180},
                      // 9000 typed for 90.00: many turns, folded whole
                      MethodCase{"ManyTurnsNorth", true, 45, 20, 9000, 0, 10, 110},
                      MethodCase{"ManyTurnsSouth", true, -45, 20, 9000, 0, 10, -70}),
    [](const auto& info) { return std::string(info.param.name); });

struct LineCase {
    double declination;
    const char* line;
};
class ResultLine : public ::testing::TestWithParam<LineCase> {};
TEST_P(ResultLine, ShowsMagnitudeDmsAndSide) {
    EXPECT_EQ(qtools::DeclinationLine(GetParam().declination), GetParam().line);
}
// The side comes from the sign before rounding: -0.004 prints as 0.00 yet reads "est", and its
// 14.4 seconds show as 14. Zero counts as "ovest". Degrees in the brackets are padded with blanks
// to three places.
INSTANTIATE_TEST_SUITE_P(Table, ResultLine,
                         ::testing::Values(LineCase{-170, "170.00  (170:00:00)  est"},
                                           LineCase{170, "170.00  (170:00:00)  ovest"},
                                           LineCase{0, "0.00  (  0:00:00)  ovest"},
                                           LineCase{-0.004, "0.00  (  0:00:14)  est"},
                                           LineCase{12.5, "12.50  ( 12:30:00)  ovest"}));

TEST(WallDeclination, ComputesTheSunAndWritesPageFour) {
    std::vector<int> hours;
    // Stands in for the astronomy: it records the hour it is asked for and returns fixed values.
    // An azimuth of 20 keeps the expected declination easy to follow.
    auto sun = [&](int, int, int, int h, int, double, short, unsigned, double, double) {
        hours.push_back(h);
        qtools::SunPosition p;
        p.equationOfTime = -104.49;
        p.declination = 23.44;
        p.azimuth = 20;
        p.altitude = 61.5;
        return p;
    };
    qtools::MeasureInstant when{2014, 6, 21, 0, 30, 0, true};
    WallMeasurement m;
    m.angle = 0;
    const qtools::WallDeclinationResult r = qtools::ComputeWallDeclination(when, 1, 0, 45, -7.69, m, sun);
    // Comparing the whole vector also proves that the sun is asked for exactly once. The hour is
    // passed as -1 without moving the date back.
    ASSERT_EQ(hours, std::vector<int>{-1});  // daylight saving at 00:30: 23:30 the day before
    EXPECT_EQ(r.solarText,
              "edt = -104.49 sec\ndeclinazione = +23.44 gradi\nazimut = +20.00 gradi\naltezza = +61.50 gradi");
    // 20 + 90 - 0 = 110, which also shows that a default measurement uses the angle method in the
    // north.
    EXPECT_DOUBLE_EQ(r.declination, 110);
    EXPECT_EQ(r.declinationText, "110.00  (110:00:00)  ovest");
}

}  // namespace
