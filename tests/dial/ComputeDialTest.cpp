// The frame of ComputeDial and the vertical, horizontal and inclined dials: the worked examples,
// the properties that tie the three together, the sun-direction functions and the mended faults.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "dial/DailyTables.h"
#include "dial/DialCsv.h"
#include "dial/DialData.h"
#include "platform/threads/WorkerPool.h"
#include "dial/SunDirection.h"
#include "tests/dial/DialGeometryCheck.h"
#include "tests/dial/TestDial.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

struct Params {
    int type = 0;
    double phi = 45;
    double D = 0;
    double I = 90;
    double L = 25;
    int zone = 99;
};

std::unique_ptr<DialData> Compute(const Params& p,
                                  const std::function<void(DialData&)>& extra = {}) {
    return qtest::TestDial(p.type).Latitude(p.phi).Wall(p.D, p.I).Gnomon(p.L).Zone(p.zone).With(extra).Computed();
}

const DialPoint& NoonPoint(const DialData& d, int dateLine) {
    return d.FrenchLines[24].DatePoints[dateLine - 1];
}

// Angles that may sit on either side of +-180.
::testing::AssertionResult SameAngle(double a, double b) {
    if (std::fabs(std::remainder(a - b, 360)) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ";
}

// ---- Frame --------------------------------------------------------------------------------

struct LongitudeErrorCase {
    int zone;
    unsigned minutes;
    double longitude;
    double expected;
};

class LongitudeErrorTest : public ::testing::TestWithParam<LongitudeErrorCase> {};

TEST_P(LongitudeErrorTest, FromZoneMinutesAndLongitude) {
    const LongitudeErrorCase c = GetParam();
    auto d = Compute({}, [&](DialData& dial) {
        dial.ReferenceTime = c.zone;
        dial.AdditionalMinutes = c.minutes;
        dial.Longitude = c.longitude;
    });
    EXPECT_DOUBLE_EQ(d->LongitudeError, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongitudeErrorTest,
                         ::testing::Values(LongitudeErrorCase{99, 60, -12.5, 0},
                                           LongitudeErrorCase{1, 60, -12.5, 17.5},
                                           LongitudeErrorCase{-1, 60, -12.5, -42.5},
                                           LongitudeErrorCase{0, 30, -12.5, -5},
                                           LongitudeErrorCase{0, 0, 7.25, 7.25},
                                           // A damaged zone is multiplied without overflow.
                                           LongitudeErrorCase{INT_MAX, 0, 0, INT_MAX * 15.0},
                                           LongitudeErrorCase{INT_MIN, 0, 0, INT_MIN * 15.0}));

TEST(ComputeDialFrame, LocalTrueTimePutsNoonOnTheVertical) {
    auto d = Compute({});
    EXPECT_EQ(d->FrenchLines[24].Hour, 12);
    EXPECT_EQ(d->FrenchCurves[24].Value, 12);
    for (int j = 1; j <= 7; ++j) EXPECT_NEAR(NoonPoint(*d, j).X, 0, 1e-12);
}

TEST(ComputeDialFrame, LemniscateTimeReferenceMovesOnlyTheLemniscates) {
    auto same = Compute({0, 45, 10, 90, 25, 1}, [](DialData& dial) { dial.Longitude = -10; });
    auto own = Compute({0, 45, 10, 90, 25, 1}, [](DialData& dial) {
        dial.Longitude = -10;
        dial.LReferenceTime = 2;
    });
    const HourLineRecord& a = same->FrenchLines[26];
    const HourLineRecord& b = own->FrenchLines[26];
    EXPECT_EQ(a.DatePoints[4].X, b.DatePoints[4].X);
    EXPECT_EQ(same->DateLines[2].Points[130].Y, own->DateLines[2].Points[130].Y);
    EXPECT_EQ(same->ItalianCurves[40].Points[50].X, own->ItalianCurves[40].Points[50].X);
    // One hour later on the zone clock: the sun is 15 degrees less far west.
    EXPECT_NE(a.Lemniscate[10].X, b.Lemniscate[10].X);
    EXPECT_NE(a.Analemma[200].X, b.Analemma[200].X);
    EXPECT_NEAR(b.Analemma[200].X, same->FrenchLines[24].Analemma[200].X, 1e-9);
}

TEST(ComputeDialFrame, DialTypeOutOfRangeReportsAndWritesOnlyTheLongitudeError) {
    std::string seen;
    DialMessageHandler previous =
        SetDialMessageHandler([&seen](const std::string& message) { seen = message; });
    auto d = Compute({}, [](DialData& dial) {
        dial.ReferenceTime = 1;
        dial.Longitude = -10;
        dial.DialType = DialKindOf(15);
        dial.FrenchLines[3].DatePoints[2].X = 123;
        dial.SubstileHeight = 7;
    });
    SetDialMessageHandler(previous);
    EXPECT_EQ(seen, "Error in the dial type number !");
    EXPECT_EQ(d->LongitudeError, 5);
    EXPECT_EQ(d->FrenchLines[3].DatePoints[2].X, 123);
    EXPECT_EQ(d->SubstileHeight, 7);
}

TEST(ComputeDialFrame, ChosenDateLineOnlyWithDayAndMonth) {
    auto d = Compute({}, [](DialData& dial) {
        dial.AdditionalDay = 0;
        dial.AdditionalMonth = 6;
        dial.DateLines[7].Points[120].X = 42;
    });
    EXPECT_EQ(d->DateLines[7].Points[120].X, 42);

    d->AdditionalDay = 21;
    d->ComputeDial();
    EXPECT_NE(d->DateLines[7].Points[120].X, 42);
    // Near the summer solstice the chosen line runs beside the solstice line.
    EXPECT_NEAR(d->DateLines[7].Points[120].Y, d->DateLines[6].Points[120].Y, 0.05);
}

// A chosen day beyond its month still gives a line: 40 December is day 373 of the year, which
// reads the declination of 31 December; -3 January reads that of 1 January.
TEST(ComputeDialFrame, ChosenDateBeyondTheYearReadsTheNearestEndOfTheTable) {
    for (const auto& [day, month, tableDay] : {std::tuple{40, 12, 364}, std::tuple{-3, 1, 0}}) {
        auto d = Compute({}, [day = day, month = month](DialData& dial) {
            dial.AdditionalDay = day;
            dial.AdditionalMonth = month;
            dial.DateLines[7].Points[120].X = 42;
        });
        const DialPoint& p = d->DateLines[7].Points[120];
        EXPECT_NE(p.X, 42) << day << "/" << month;
        const double delta = SunDeclinationByDay(tableDay);
        // At 12:00 local true time the sun is due south at altitude 90 - 45 + delta.
        EXPECT_NEAR(p.Altitude, 45 + delta, 1e-9) << day << "/" << month;
        EXPECT_NEAR(p.Y, 25 * std::tan((45 + delta) * kDeg), 1e-9) << day << "/" << month;
    }
}

TEST(ComputeDialFrame, ArraysOfOtherTypesKeepTheirContent) {
    auto d = Compute({}, [](DialData& dial) {
        dial.AnalemmaticScale[2].X = 9;
        dial.MonoFrenchCurves[4].Points[17].Y = 8;
        dial.DateLines[9].Points[0].X = 7;
    });
    EXPECT_EQ(d->AnalemmaticScale[2].X, 9);
    EXPECT_EQ(d->MonoFrenchCurves[4].Points[17].Y, 8);
    EXPECT_EQ(d->DateLines[9].Points[0].X, 7);
    d->DialType = DialKind::Horizontal;  // another type that does not own them either
    d->ComputeDial();
    EXPECT_EQ(d->AnalemmaticScale[2].X, 9);
    EXPECT_EQ(d->MonoFrenchCurves[4].Points[17].Y, 8);
    EXPECT_EQ(d->DateLines[9].Points[0].X, 7);
}

TEST(ComputeDialFrame, PolarDayGivesUndefinedTimesAndAltitudeZero) {
    auto d = Compute({0, 70, 0, 90});
    // The summer solstice at 70 degrees north has no sunset and no sunrise.
    for (const LineRecord* line : {&d->ItalianLines[30], &d->BabylonianLines[30], &d->TemporalLines[6]}) {
        const DialPoint& p = line->DatePoints[6];
        EXPECT_TRUE(std::isnan(p.Aux));
        EXPECT_EQ(p.Altitude, 0);
    }
}

TEST(ComputeDialFrame, AzimuthWithoutSolutionIsAbsent) {
    auto d = Compute({1, 0, 0, 0});
    const LineRecord& east = d->AzimuthLines[9];  // azimuth 90
    EXPECT_EQ(east.Value, 90);
    for (int j : {0, 1, 2, 4, 5, 6}) {
        EXPECT_EQ(east.DatePoints[j].X, 1e40);
        EXPECT_EQ(east.DatePoints[j].Y, 1e40);
        EXPECT_EQ(east.DatePoints[j].Altitude, -90);
        EXPECT_EQ(east.DatePoints[j].Azimuth, 90);
    }
    EXPECT_EQ(d->AzimuthLines[36].Value, 0);
    EXPECT_EQ(d->AzimuthLines[19].Value, -170);
}

TEST(ComputeDialFrame, ElevationNinetyIsNeverReachedOnTheDateLines) {
    auto d = Compute({});
    for (int b = 0; b < 2; ++b)
        for (int j = 0; j < 7; ++j) EXPECT_EQ(d->ElevationLines[18].Branches[b].Points[j].Valid, 0);
    EXPECT_EQ(d->ElevationLines[18].Branches[1].Value, 90);
}

TEST(ComputeDialFrame, ElevationCurveValidWhereTheSunCanStand) {
    auto d = Compute({1, 45, 0, 0});
    const ElevationCurveRecord& h20 = d->ElevationCurves[4];
    EXPECT_EQ(h20.Value, 20);
    EXPECT_EQ(h20.Points[0].Valid, 0);    // due south at 20 degrees: declination -25
    EXPECT_EQ(d->ElevationCurves[8].Points[0].Valid, 1);  // due south at 40: declination -5
    EXPECT_EQ(h20.Points[180].Valid, 0);  // due north at 20 degrees: declination 65
    EXPECT_EQ(h20.Points[180].Point.Azimuth, -180);
    EXPECT_EQ(h20.Points[90].Valid, 1);
}

// ---- Sun direction ------------------------------------------------------------------------

TEST(SunDirection, EdgeCases) {
    EXPECT_NEAR(SunAzimuth(12, 10, 0, 45), 0, 1e-12);
    EXPECT_GT(SunAzimuth(14, 10, 0, 45), 0);
    EXPECT_LT(SunAzimuth(10, 10, 0, 45), 0);
    EXPECT_NEAR(SunAzimuth(15, 10, 0, 90), 45, 1e-9);
    EXPECT_NEAR(SunAltitude(12, 0, 0, 0), 90, 1e-9);
    EXPECT_EQ(SunAzimuth(NAN, 10, 0, 45), 180);
    EXPECT_EQ(SunAltitude(NAN, 10, 0, 45), 0);
    EXPECT_EQ(DateLineDeclination(4), 0);
    EXPECT_EQ(DateLineDeclination(7), 23.44);
    EXPECT_EQ(SunAzimuthByDateLine(9.3, 4, 3, 41), SunAzimuth(9.3, 0, 3, 41));
    EXPECT_EQ(SunAltitudeByDay(9.3, 100, 3, 41), SunAltitude(9.3, SunDeclinationByDay(100), 3, 41));
    // Days beyond the year read the table's nearest end, as the daily tables do.
    EXPECT_EQ(SunAltitudeByDay(9.3, 365, 3, 41), SunAltitude(9.3, SunDeclinationByDay(364), 3, 41));
    EXPECT_EQ(SunAzimuthByDay(9.3, -4, 3, 41), SunAzimuth(9.3, SunDeclinationByDay(0), 3, 41));
    EXPECT_EQ(SunAzimuthByDateLine(9.3, 8, 3, 41), 180);  // no such date line
}

TEST(SunDirection, AgreesWithVectors) {
    for (double phi : {-60.0, -20.0, 0.5, 35.0, 70.0})
        for (double delta : {-23.44, -5.0, 12.0, 23.44})
            for (double T = 0.25; T < 24; T += 1.5) {
                const dialcheck::Vec s = dialcheck::SunFromHourAngle(phi, (T - 12) * 15 - 4, delta);
                EXPECT_NEAR(SunAltitude(T, delta, 4, phi), dialcheck::AltitudeOf(s), 1e-9);
                EXPECT_NEAR(SunAzimuth(T, delta, 4, phi), dialcheck::AzimuthOf(s), 1e-9);
            }
}

// ---- Vertical dial ------------------------------------------------------------------------

TEST(VerticalDial, SouthWallAt45) {
    const double L = 25;
    auto d = Compute({0, 45, 0, 90, L});
    EXPECT_NEAR(d->SubstileHeight, 45, 1e-12);
    EXPECT_NEAR(d->SubstileDistance, 0, 1e-12);
    EXPECT_NEAR(d->AssoStileLength, L * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(d->FrenchLines[24].Angle, 0, 1e-12);
    EXPECT_NEAR(NoonPoint(*d, 4).X, 0, 1e-12);
    EXPECT_NEAR(NoonPoint(*d, 4).Y, L, 1e-9);
    EXPECT_NEAR(NoonPoint(*d, 4).Aux, 2 * L, 1e-9);
    EXPECT_NEAR(NoonPoint(*d, 7).Y, L * std::tan(68.44 * kDeg), 1e-9);
    // 13:00: to the right.
    EXPECT_GT(d->FrenchLines[26].Angle, 0);
    EXPECT_GT(d->FrenchLines[26].DatePoints[3].X, 0);
}

TEST(VerticalDial, SouthWestWall) {
    auto d = Compute({0, 45, 45, 90});
    EXPECT_NEAR(d->SubstileDistance, std::atan2(std::sin(45 * kDeg), 1.0) / kDeg, 1e-9);
    EXPECT_NEAR(d->SubstileDistance, 35.26438968, 1e-8);
}

TEST(VerticalDial, NorthWallStoresAzimuthsFromTheWall) {
    auto d = Compute({0, 45, 180, 90});
    // At noon the sun is south, behind the wall.
    EXPECT_GT(std::fabs(NoonPoint(*d, 4).Azimuth), 90);
    // Southern latitude: the noon sun is north, in front of the wall.
    auto s = Compute({0, -35, 180, 90});
    EXPECT_LT(std::fabs(NoonPoint(*s, 4).Azimuth), 90);
}

// South of the equator the date points' lengths are the true distances from the dial centre,
// not those to the date line of the opposite declination.
TEST(VerticalDial, SouthernDatePointLengthIsTheTrueDistance) {
    auto d = Compute({0, -35, 180, 90, 1});
    const DialPoint& solstice = NoonPoint(*d, 7);  // sun declination +23.44
    EXPECT_NEAR(solstice.Aux, 1.3145, 1e-4);
    // The centre is where the noon line meets the polar style: straight above or below the foot.
    const double centreY = -std::tan(-35 * kDeg) / std::cos(180 * kDeg);
    EXPECT_NEAR(solstice.Aux, std::fabs(solstice.Y - centreY), 1e-12);
    EXPECT_NEAR(NoonPoint(*d, 1).Aux, std::fabs(NoonPoint(*d, 1).Y - centreY), 1e-12);
}

TEST(VerticalDial, EastWallHasParallelHourLines) {
    auto d = Compute({0, 45, -90, 90});
    EXPECT_NEAR(d->SubstileHeight, 0, 1e-12);
    EXPECT_GT(std::fabs(d->AssoStileLength), 1e10);
    EXPECT_NEAR(d->FrenchLines[16].Angle, d->FrenchLines[18].Angle, 1e-6);
}

// ---- Horizontal dial ----------------------------------------------------------------------

TEST(HorizontalDial, At45) {
    const double L = 25;
    auto d = Compute({1, 45, 0, 0, L});
    EXPECT_EQ(d->SubstileHeight, 45);
    EXPECT_EQ(d->SubstileDistance, 0);
    EXPECT_NEAR(d->AssoStileLength, L * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(d->FrenchLines[24].Angle, 0, 1e-12);
    EXPECT_NEAR(NoonPoint(*d, 4).X, 0, 1e-12);
    EXPECT_NEAR(NoonPoint(*d, 4).Y, -L, 1e-9);
    EXPECT_NEAR(NoonPoint(*d, 4).Aux, 2 * L, 1e-9);
    EXPECT_NEAR(d->FrenchLines[30].Angle, 35.26438968, 1e-8);  // 15 h
    EXPECT_NEAR(d->FrenchLines[36].Angle, 90, 1e-9);            // 18 h
    EXPECT_NEAR(d->FrenchLines[42].Angle, 144.73561032, 1e-8);  // 21 h
    // The afternoon shadow lies east of the foot.
    EXPECT_GT(d->FrenchLines[30].DatePoints[3].X, 0);
}

TEST(HorizontalDial, SouthernLatitude) {
    auto d = Compute({1, -35, 0, 0});
    EXPECT_GT(NoonPoint(*d, 4).Y, 0);
    EXPECT_LT(d->FrenchLines[30].Angle, 0);
}

TEST(HorizontalDial, HorizonPointIsAtInfinity) {
    auto d = Compute({1, 45, 0, 0});
    const ElevationPoint& e = d->ElevationCurves[0].Points[40];
    EXPECT_TRUE(IsAbsentCoordinate(e.Point.X, e.Point.Y));
}

TEST(HorizontalDial, SunOnTheHorizonDueSouthIsAbsentNotUndefined) {
    // Altitude 0 at azimuth 0 (the first point of the horizon curve) divides 0 by 0.
    auto d = Compute({1, 45, 0, 0});
    const DialPoint& p = d->ElevationCurves[0].Points[0].Point;
    EXPECT_EQ(p.X, 1e40);
    EXPECT_EQ(p.Y, 1e40);
}

// ---- Inclined dial ------------------------------------------------------------------------

TEST(InclinedDial, VerticalSouthWallAt45) {
    const double L = 25;
    auto d = Compute({11, 45, 0, 90, L});
    EXPECT_NEAR(d->SubstileHeight, -45, 1e-12);
    EXPECT_NEAR(d->SubstileDistance, 0, 1e-12);
    EXPECT_NEAR(d->AssoStileLength, L * std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(d->FrenchLines[24].Angle, 0, 1e-12);
    EXPECT_NEAR(d->FrenchLines[30].Angle, 35.26438968, 1e-8);
    // Equinox noon: Y = L, and its distance from the centre C = (0, -L) is 2 L.
    EXPECT_NEAR(NoonPoint(*d, 4).Y, L, 1e-9);
    EXPECT_NEAR(NoonPoint(*d, 4).Aux, 2 * L, 1e-9);
}

TEST(InclinedDial, HorizontalAt45) {
    auto d = Compute({11, 45, 0, 0});
    EXPECT_NEAR(d->SubstileHeight, 45, 1e-12);
    EXPECT_NEAR(d->SubstileDistance, -180, 1e-12);
    EXPECT_NEAR(std::fabs(d->FrenchLines[24].Angle), 180, 1e-12);
    auto s = Compute({11, -30, 20, 0});
    EXPECT_NEAR(s->SubstileDistance, 20, 1e-9);
}

// A flat plane turned by D is the horizontal dial turned by D in its own plane; its substyle
// points the other way from the centre in the north (D - 180) and along D in the south.
TEST(InclinedDial, FlatDeclinedPlaneIsTheHorizontalDialTurned) {
    for (const double phi : {45.0, -30.0}) {
        const double D = 20;
        auto horizontal = Compute({1, phi, 0, 0});
        auto inclined = Compute({11, phi, D, 0});
        EXPECT_NEAR(inclined->SubstileDistance, phi > 0 ? D - 180 : D, 1e-9) << phi;
        const double c = std::cos(D * kDeg), s = std::sin(D * kDeg);
        for (int k = 0; k < 49; ++k)
            for (int j = 0; j < 7; ++j) {
                const DialPoint& p = horizontal->FrenchLines[k].DatePoints[j];
                const DialPoint& q = inclined->FrenchLines[k].DatePoints[j];
                if (!(p.Altitude > 0)) continue;
                const double tol = 1e-9 * std::max(1.0, std::hypot(p.X, p.Y));
                EXPECT_NEAR(q.X, p.X * c + p.Y * s, tol) << phi << " hour " << 0.5 * k;
                EXPECT_NEAR(q.Y, p.Y * c - p.X * s, tol) << phi << " hour " << 0.5 * k;
                EXPECT_EQ(q.Azimuth, p.Azimuth);  // the sun's own azimuth on both
            }
    }
}

// On a wall that faces away from the equator's side (|D| > 90) the inclined computation takes
// the substyle and the hour lines from the other end: 180 degrees from the vertical dial's, with
// a positive polar style length where the vertical dial's is negative.
TEST(InclinedDial, VerticalWallFacingNorthTakesTheLinesFromTheOtherEnd) {
    for (const auto& [phi, D] : {std::pair{45.0, 150.0}, {-33.0, -160.0}, {20.0, 100.0}}) {
        auto vertical = Compute({0, phi, D, 90});
        auto inclined = Compute({11, phi, D, 90});
        EXPECT_TRUE(SameAngle(inclined->SubstileDistance, vertical->SubstileDistance + 180));
        EXPECT_LT(vertical->AssoStileLength, 0);
        EXPECT_NEAR(inclined->AssoStileLength, -vertical->AssoStileLength, 1e-9);
        EXPECT_NEAR(inclined->SubstileHeight, -vertical->SubstileHeight, 1e-12);
        for (int k = 0; k < 49; ++k)
            EXPECT_TRUE(SameAngle(inclined->FrenchLines[k].Angle, vertical->FrenchLines[k].Angle + 180))
                << phi << " " << D << " hour " << 0.5 * k;
    }
}

TEST(InclinedDial, SunInThePlaneIsAbsentNotUndefined) {
    // On a flat face the sun on the horizon lies in the plane: due south it divides 0 by 0.
    auto d = Compute({11, 45, 0, 0});
    const DialPoint& p = d->ElevationCurves[0].Points[0].Point;
    EXPECT_EQ(p.X, 1e40);
    EXPECT_EQ(p.Y, 1e40);
    const DialPoint& west = d->ElevationCurves[0].Points[90].Point;
    EXPECT_EQ(west.X, 1e40);
    EXPECT_EQ(west.Y, 1e40);
}

// ---- Properties tying the three plane dials together --------------------------------------

void ExpectSamePoints(const DialData& a, const DialData& b, double tol, const std::string& what) {
    auto same = [&](const DialPoint& p, const DialPoint& q, const char* family) {
        if (IsAbsentCoordinate(p.X, p.Y) && IsAbsentCoordinate(q.X, q.Y)) return;
        const double scale = std::max(1.0, std::hypot(p.X, p.Y) / 25);
        ASSERT_NEAR(p.X, q.X, tol * scale * scale) << family << " " << what;
        ASSERT_NEAR(p.Y, q.Y, tol * scale * scale) << family << " " << what;
        ASSERT_NEAR(p.Altitude, q.Altitude, 1e-9) << family << " " << what;
    };
    for (int k = 0; k < 49; ++k) {
        for (int j = 0; j < 7; ++j)
            same(a.FrenchLines[k].DatePoints[j], b.FrenchLines[k].DatePoints[j], "French");
        for (int n = 0; n < 95; ++n) {
            same(a.FrenchCurves[k].Points[n], b.FrenchCurves[k].Points[n], "French curve");
            same(a.ItalianCurves[k].Points[n], b.ItalianCurves[k].Points[n], "Italian curve");
        }
        for (int m = 0; m < 37; ++m)
            same(a.FrenchLines[k].Lemniscate[m], b.FrenchLines[k].Lemniscate[m], "lemniscate");
    }
    for (int j = 0; j < 7; ++j)
        for (int n = 0; n < 241; ++n)
            same(a.DateLines[j].Points[n], b.DateLines[j].Points[n], "date line");
    for (int k = 0; k < 25; ++k)
        for (int j = 0; j < 13; ++j)
            same(a.AscendantLines[k].DatePoints[j], b.AscendantLines[k].DatePoints[j], "ascendant");
    for (int k = 0; k < 37; ++k)
        for (int n = 0; n < 95; ++n)
            same(a.AzimuthCurves[k].Points[n], b.AzimuthCurves[k].Points[n], "azimuth");
    for (int k = 0; k < 19; ++k)
        for (int n = 0; n < 361; ++n)
            same(a.ElevationCurves[k].Points[n].Point, b.ElevationCurves[k].Points[n].Point,
                 "elevation");
}

struct PlaneCase {
    double phi, D;
};

class InclinedAsVertical : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(InclinedAsVertical, InclinationNinetyIsTheVerticalDial) {
    const PlaneCase c = GetParam();
    auto vertical = Compute({0, c.phi, c.D, 90});
    auto inclined = Compute({11, c.phi, c.D, 90});
    ExpectSamePoints(*vertical, *inclined, 1e-9,
                     "phi " + std::to_string(c.phi) + " D " + std::to_string(c.D));
    EXPECT_NEAR(inclined->SubstileHeight, -vertical->SubstileHeight, 1e-9);
    if (std::fabs(c.D) < 90) {
        EXPECT_NEAR(inclined->SubstileDistance, vertical->SubstileDistance, 1e-9);
        EXPECT_NEAR(inclined->AssoStileLength, vertical->AssoStileLength, 1e-9);
        for (int k = 0; k < 49; ++k)
            EXPECT_TRUE(SameAngle(inclined->FrenchLines[k].Angle, vertical->FrenchLines[k].Angle))
                << "hour " << 0.5 * k;
    }
    // The vertical dial stores azimuths from the wall, the inclined one the sun's own.
    const DialPoint& p = vertical->FrenchLines[30].DatePoints[5];
    const DialPoint& q = inclined->FrenchLines[30].DatePoints[5];
    EXPECT_NEAR(std::remainder(q.Azimuth - c.D - p.Azimuth, 360), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Planes, InclinedAsVertical,
                         ::testing::Values(PlaneCase{45, 0}, PlaneCase{45, 30}, PlaneCase{52, -70},
                                           PlaneCase{-35, 15}, PlaneCase{-20, -60},
                                           PlaneCase{40, 150}, PlaneCase{-33, 180}));

class InclinedAsHorizontal : public ::testing::TestWithParam<double> {};

TEST_P(InclinedAsHorizontal, FlatUndeclinedPlaneIsTheHorizontalDial) {
    const double phi = GetParam();
    auto horizontal = Compute({1, phi, 0, 0});
    auto inclined = Compute({11, phi, 0, 0});
    ExpectSamePoints(*horizontal, *inclined, 1e-9, "phi " + std::to_string(phi));
    EXPECT_NEAR(inclined->SubstileHeight, horizontal->SubstileHeight, 1e-9);
    for (int k = 0; k < 49; ++k)
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = horizontal->FrenchLines[k].DatePoints[j];
            if (p.Altitude > 0 && !IsAbsentCoordinate(p.X, p.Y)) {
                EXPECT_NEAR(inclined->FrenchLines[k].DatePoints[j].Aux, p.Aux, 1e-9 * p.Aux);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Latitudes, InclinedAsHorizontal,
                         ::testing::Values(45.0, 12.5, 66.0, -35.0, -52.0));

struct MirrorCase {
    int type;
    double phi, D, I;
};

class MirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorTest, OppositeDeclinationsMirror) {
    const MirrorCase c = GetParam();
    auto east = Compute({c.type, c.phi, c.D, c.I});
    auto west = Compute({c.type, c.phi, -c.D, c.I});
    EXPECT_NEAR(east->SubstileDistance, -west->SubstileDistance, 1e-9);
    for (int k = 0; k < 49; ++k) {
        EXPECT_TRUE(SameAngle(east->FrenchLines[k].Angle, -west->FrenchLines[48 - k].Angle))
            << "hour " << 0.5 * k;
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = east->FrenchLines[k].DatePoints[j];
            const DialPoint& q = west->FrenchLines[48 - k].DatePoints[j];
            const double tol = 1e-9 * std::max(1.0, std::hypot(p.X, p.Y));
            if (IsAbsentCoordinate(p.X, p.Y)) continue;
            EXPECT_NEAR(p.X, -q.X, tol);
            EXPECT_NEAR(p.Y, q.Y, tol);
            EXPECT_NEAR(p.Aux, q.Aux, tol);
        }
    }
    for (int j = 0; j < 7; ++j)
        for (int n = 0; n <= 240; ++n) {
            const DialPoint& p = east->DateLines[j].Points[n];
            const DialPoint& q = west->DateLines[j].Points[240 - n];
            const double tol = 1e-9 * std::max(1.0, std::hypot(p.X, p.Y) * std::hypot(p.X, p.Y));
            if (IsAbsentCoordinate(p.X, p.Y)) continue;
            EXPECT_NEAR(p.X, -q.X, tol);
            EXPECT_NEAR(p.Y, q.Y, tol);
        }
}

INSTANTIATE_TEST_SUITE_P(Planes, MirrorTest,
                         ::testing::Values(MirrorCase{0, 45, 30, 90}, MirrorCase{0, -35, 120, 90},
                                           MirrorCase{11, 45, 30, 60},
                                           MirrorCase{11, -28, 75, 20},
                                           MirrorCase{11, 50, 140, 110}));

// ---- Azimuth lines: the root that is a direction of the record's azimuth -----------------------

// The sun of declination delta at azimuth A and altitude h: its declination must be delta.
double DeclinationOf(double phi, double A, double h) {
    const dialcheck::Vec s = dialcheck::Direction(A, h);
    const dialcheck::Vec pole{0, std::cos(phi * kDeg), std::sin(phi * kDeg)};
    return std::asin(dialcheck::Dot(s, pole)) / kDeg;
}

struct AzimuthCase {
    double phi, D;
    int record;
};

class AzimuthRootTest : public ::testing::TestWithParam<AzimuthCase> {};

TEST_P(AzimuthRootTest, PointsAreWhereTheSunStandsAtThatAzimuth) {
    const AzimuthCase c = GetParam();
    auto d = Compute({0, c.phi, c.D, 90});
    const LineRecord& line = d->AzimuthLines[c.record];
    const double A = line.Value;
    const double dateDeclinations[7] = {-23.44, -20, -11.5, 0, 11.5, 20, 23.44};
    for (int j = 0; j < 7; ++j) {
        const DialPoint& p = line.DatePoints[j];
        // Does the sun of this date ever stand at azimuth A (altitude within -90..90)?
        bool exists = false;
        for (double h = -89.995; h < 90; h += 0.01)
            if (std::fabs(DeclinationOf(c.phi, A, h) - dateDeclinations[j]) < 0.01) exists = true;
        if (p.Altitude == -90 && p.X == 1e40) {
            EXPECT_FALSE(exists) << "date line " << j + 1;
            continue;
        }
        EXPECT_GE(p.Altitude, -90);
        EXPECT_LE(p.Altitude, 90);
        EXPECT_NEAR(DeclinationOf(c.phi, A, p.Altitude), dateDeclinations[j], 1e-9)
            << "date line " << j + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AzimuthRootTest,
                         ::testing::Values(AzimuthCase{-40, 0, 11}, AzimuthCase{15, 20, 1},
                                           AzimuthCase{45, 0, 9}, AzimuthCase{-60, 30, 25},
                                           AzimuthCase{5, -10, 17}, AzimuthCase{-15, 0, 0}));

TEST(AzimuthLines, ExamplesOfTheMendedRoots) {
    // Latitude -40, azimuth 110, equinox: the sun stands there at +22.2 degrees.
    auto d = Compute({0, -40, 0, 90});
    EXPECT_NEAR(d->AzimuthLines[11].DatePoints[3].Altitude, 22.176, 1e-3);
    // Latitude 15, azimuth 10: the sun of declination 20 or 23.44 never stands there.
    auto e = Compute({0, 15, 20, 90});
    for (int j : {5, 6}) {
        EXPECT_EQ(e->AzimuthLines[1].DatePoints[j].X, 1e40);
        EXPECT_EQ(e->AzimuthLines[1].DatePoints[j].Altitude, -90);
        EXPECT_EQ(e->AzimuthLines[1].DatePoints[j].Azimuth, -10);
    }
}

}  // namespace

// The families share their records among the worker threads: the record is the same, to the
// last bit, on one thread and on many, for every dial type in both hemispheres. The southern case
// also takes a time zone, mean time, the morning twilight and (single-thread dial) the dates run
// backwards on rectangles.
TEST(ComputeDialThreads, OneThreadAndManyGiveTheSameRecord) {
    struct Case {
        double latitude, declination;
        bool variant;
    };
    const int threads = qthreads::WorkerThreads();
    for (int type = 0; type <= 14; ++type)
        for (const Case& c : {Case{45, -35, false}, Case{-35, 20, true}}) {
            std::unique_ptr<DialData> d[2];
            std::string csv[2];
            for (int run = 0; run < 2; ++run) {
                qthreads::SetWorkerThreads(run == 0 ? 1 : 6);
                d[run] = Compute({type, c.latitude, c.declination, type == 11 || type == 12 ? 60.0 : 90.0, 25,
                                  c.variant ? 1 : 99},
                                 [&](DialData& r) {
                                     r.AdditionalDay = 15;
                                     r.AdditionalMonth = 5;
                                     if (!c.variant) return;
                                     r.AdditionalMinutes = 20;
                                     r.Lemniscata_est_aut = 1;
                                     r.MorningEvening = 0;
                                     r.Data1A12 = 0;
                                     r.Ellisse = 0;
                                 });
                // The single-thread dial's text is 150 MB: its record is compared as bytes only.
                if (type == 12) continue;
                std::ostringstream out;
                WriteDialCsv(*d[run], out);
                csv[run] = out.str();
            }
            // The whole computed block: FrenchLines opens it.
            EXPECT_EQ(std::memcmp(d[0]->FrenchLines.data(), d[1]->FrenchLines.data(), sizeof(DialGeometry)), 0)
                << "type " << type << " latitude " << c.latitude;
            EXPECT_TRUE(csv[0] == csv[1]) << "type " << type << " latitude " << c.latitude;
        }
    qthreads::SetWorkerThreads(threads);
}

// The workers are started once for the program and stay: computing again starts no thread.
TEST(ComputeDialThreads, WorkersAreStartedOnceForTheProgram) {
    auto threadIds = [] {
        std::set<std::string> ids;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
            ids.insert(task.path().filename().string());
        return ids;
    };
    const int threads = qthreads::WorkerThreads();
    qthreads::SetWorkerThreads(4);
    auto d = Compute({0, 45, 20});
    const std::set<std::string> started = threadIds();
    EXPECT_GE(started.size(), 4u);  // this thread and three workers
    for (int type : {0, 1, 12, 14}) {
        d->DialType = DialKindOf(type);
        d->ComputeDial();
        EXPECT_EQ(threadIds(), started) << "type " << type;
    }
    qthreads::SetWorkerThreads(threads);
}
