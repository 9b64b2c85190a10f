// The measured data and the simulated shadow drawn over the dial: the sun's lit test and shadow
// of each plane group, the analemmatic hour search, the single-thread crossings and their
// choice, the building outline cut at the wall, and what each overlay draws.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "Fixture.h"
#include "dial/AnalemmaticDials.h"
#include "dial/SunDirection.h"
#include "render/SimulatedShadow.h"

namespace qrender::test {
namespace {

struct LitCase {
    int type;
    double declination;
    double azimuth, elevation;
    bool lit;
};

class LitTest : public ::testing::TestWithParam<LitCase> {};

TEST_P(LitTest, FollowsTheGroupsLimits) {
    const LitCase& c = GetParam();
    DialFixture f(c.type);
    f.dial->Declination = c.declination;
    EXPECT_EQ(SunOnDialPlane(*f.dial, c.azimuth, c.elevation).lit, c.lit)
        << "type " << c.type << " az " << c.azimuth << " e " << c.elevation;
}

INSTANTIATE_TEST_SUITE_P(Groups, LitTest,
                         ::testing::Values(LitCase{0, 0, 89.99, 0, true},    // the wall's limit, sun on the horizon
                                           LitCase{0, 0, 90, 0, false},
                                           LitCase{0, 0, 30, -0.01, false},
                                           LitCase{0, 170, -170, 10, true},  // az - D wrapped: 20
                                           LitCase{9, -170, 170, 10, true},
                                           LitCase{6, 0, 100, 10, false},
                                           LitCase{1, 0, 30, 0, false},      // a horizontal dial needs e > 0
                                           LitCase{7, 0, 30, 0.01, true},
                                           LitCase{5, 0, 30, 0, true},       // the analemmatic dial e >= 0
                                           LitCase{2, 0, 0, 30, true},
                                           LitCase{3, 0, 0, 30, false},      // a winter sun at latitude 45
                                           LitCase{4, 0, 0, 30, true},       // lights the south face
                                           LitCase{3, 0, 0, 60, true},
                                           LitCase{11, 0, 90, 10, true},     // inclination 0: horizontal
                                           LitCase{13, 0, 200, 0, true},
                                           LitCase{14, 0, 0, -1, false},
                                           LitCase{15, 0, 0, 45, false}));

TEST(SimulatedSun, ShadowsOfTheVerticalAndHorizontalGroups) {
    DialFixture v(0);
    const DialXY wall = SunOnDialPlane(*v.dial, 45, 45).Shadow(1, 2, 1);
    EXPECT_NEAR(wall.x, 2, 1e-12);                  // tan 45
    EXPECT_NEAR(wall.y, 2 + std::sqrt(2.0), 1e-12);  // tan 45 / cos 45
    DialFixture h(1);
    const DialXY ground = SunOnDialPlane(*h.dial, 90, 45).Shadow(0, 0, 2);
    EXPECT_NEAR(ground.x, 2, 1e-12);
    EXPECT_NEAR(ground.y, 0, 1e-12);
}

TEST(SimulatedSun, AnUprightInclinedPlaneCastsTheWallsShadow) {
    DialFixture wall(0);
    wall.dial->Declination = 20;
    DialFixture inclined(11);
    inclined.dial->Declination = 20;
    inclined.dial->Inclination = 90;
    for (double az : {-60.0, 5.0, 45.0})
        for (double e : {10.0, 40.0}) {
            const DialXY a = SunOnDialPlane(*wall.dial, az, e).Shadow(0, 0, 3);
            const DialXY b = SunOnDialPlane(*inclined.dial, az, e).Shadow(0, 0, 3);
            EXPECT_NEAR(a.x, b.x, 1e-9) << az << " " << e;
            EXPECT_NEAR(a.y, b.y, 1e-9) << az << " " << e;
        }
}

TEST(SimulatedSun, TheTiltedPlaneOfAPolarDialAtTheEquatorIsTheHorizon) {
    DialFixture polar(2);
    polar.dial->Latitude = 0;
    DialFixture ground(1);
    const DialXY a = SunOnDialPlane(*polar.dial, 30, 50).Shadow(0, 0, 2);
    const DialXY b = SunOnDialPlane(*ground.dial, 30, 50).Shadow(0, 0, 2);
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(AnalemmaticHour, TheFirstStepNearestTheEllipse) {
    DialFixture f(5);
    f.dial->EllipseRadius = 10;  // steps of 0.01
    for (DialPoint& p : f.dial->DateLines[0].Points) p = DialPoint{0, 5, 0, 0, 10};
    const auto h = AnalemmaticHourPoint(*f.dial, {0, 0}, {1, 0}, 0);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->x, 5, 1e-9);
    EXPECT_NEAR(h->y, 0, 1e-12);
}

TEST(AnalemmaticHour, TheWallConsidersOnlyPointsInFrontAndNoneGivesNoMarker) {
    DialFixture f(6);
    f.dial->EllipseRadius = 10;
    for (DialPoint& p : f.dial->DateLines[0].Points) p = DialPoint{0, 5, 0, 90, 10};  // azimuth 90: excluded
    EXPECT_FALSE(AnalemmaticHourPoint(*f.dial, {0, 0}, {1, 0}, 0));
    f.dial->DateLines[0].Points[7] = DialPoint{0, 2, 0, 89, 10};
    const auto h = AnalemmaticHourPoint(*f.dial, {0, 0}, {1, 0}, 0);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->x, 2, 1e-9);
    // Behind the wall on the December solstice and in front of it on the June one: the wall sees
    // that hour in summer, and it counts.
    f.dial->DateLines[0].Points[7].Azimuth = -120;
    f.dial->DateLines[6].Points[7] = DialPoint{0, 2, 0, -60, 10};
    const auto june = AnalemmaticHourPoint(*f.dial, {0, 0}, {1, 0}, 0);
    ASSERT_TRUE(june);
    EXPECT_NEAR(june->x, 2, 1e-9);
    f.dial->DateLines[6].Points[7].Azimuth = -90;
    EXPECT_FALSE(AnalemmaticHourPoint(*f.dial, {0, 0}, {1, 0}, 0));
}

// An analemmatic dial (type 5 or 6) computed for a place, in local true solar time: the hour
// angle is (hour - 12) x 15.
std::unique_ptr<DialData> AnalemmaticDial(int type, double latitude, double wallDeclination) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKindOf(type);
    d->Latitude = latitude;
    d->Declination = wallDeclination;
    d->ReferenceTime = 99;
    d->ComputeDial();
    return d;
}

// The marker of the hour the shadow reads at `hour` with the sun at `sunDeclination`, and the
// hour's own point of the ellipse; no marker where the sun does not light the dial.
struct Reading {
    SunOnPlane sun;
    std::optional<DialXY> marker;
    ScalePoint wanted;
};
Reading ReadingAt(const DialData& d, double sunDeclination, double hour) {
    Reading r;
    r.sun = SunOnDialPlane(d, SunAzimuth(hour, sunDeclination, 0, d.Latitude),
                           SunAltitude(hour, sunDeclination, 0, d.Latitude));
    const double H = (hour - 12) * 15, R = d.EllipseRadius;
    r.wanted = d.DialType == DialKind::HorizontalAnalemmatic
                   ? HorizontalAnalemmaticHourPoint(H, d.Latitude, R)
                   : VerticalAnalemmaticHourPoint(H, d.Latitude, d.Declination, R);
    if (!r.sun.lit) return r;
    const DialXY g = AnalemmaticGnomon(d, sunDeclination);
    r.marker = AnalemmaticHourPoint(d, g, r.sun.Shadow(g.x, g.y, d.OrthoStileLength), sunDeclination);
    return r;
}

// An analemmatic dial computed for a place, and the sun of a declination at the hours of a day.
struct ReadingCase {
    int type;
    double latitude, wallDeclination, sunDeclination;
};

class AnalemmaticReading : public ::testing::TestWithParam<ReadingCase> {};

// The marker stands on the ellipse's point of the hour, at every hour the dial is lit: in both
// hemispheres, beyond the tropics and between them, at the solstices. Where the gnomon stands on
// the ellipse (at a tropic on the solstice of its own side) or outside it (between the tropics),
// the shadow's line meets the ellipse twice, and the marker stayed at noon or went to the other
// hour whose shadow points the same way.
TEST_P(AnalemmaticReading, TheMarkerStandsOnTheHoursPoint) {
    const ReadingCase& c = GetParam();
    const auto d = AnalemmaticDial(c.type, c.latitude, c.wallDeclination);
    const double R = d->EllipseRadius;
    int read = 0;
    // Hours between the ellipse's points (every tenth of an hour): the marker lies on the
    // shadow's line nearest to one of them, a little off the hour's own point.
    for (double hour = 5.04; hour <= 19; hour += 0.5) {
        const Reading r = ReadingAt(*d, c.sunDeclination, hour);
        if (!r.sun.lit || r.sun.elevationDeg < 1) continue;
        ASSERT_TRUE(r.marker) << hour;
        EXPECT_LT(std::hypot(r.marker->x - r.wanted.X, r.marker->y - r.wanted.Y), 0.02 * R) << hour;
        ++read;
    }
    EXPECT_GT(read, 4);
}

INSTANTIATE_TEST_SUITE_P(
    PlacesAndSolstices, AnalemmaticReading,
    ::testing::Values(ReadingCase{5, -23.5, 0, -23.44},  // the tropic of Capricorn, the December solstice
                      ReadingCase{5, 23.5, 0, 23.44},    // the tropic of Cancer, the June solstice
                      ReadingCase{5, 20, 0, 23.44},      // between the tropics, the sun north of the zenith
                      ReadingCase{5, -15, 0, -23.44},
                      ReadingCase{5, 10, 0, -23.44},     // the winter solstice between the tropics
                      ReadingCase{5, 23.5, 0, -23.44},
                      ReadingCase{5, 45, 0, 23.44},      // beyond the tropics
                      ReadingCase{5, 45, 0, -23.44},
                      ReadingCase{5, -33.9, 0, -23.44},
                      ReadingCase{6, 45, 20, 23.44},
                      ReadingCase{6, -33.9, -30, -23.44},
                      ReadingCase{6, 10, 0, -23.44},
                      ReadingCase{6, 70, 0, 23.44}));  // the gnomon above the wall's ellipse

// An hour of true solar time at which the ellipse has a point of its own.
struct WholeHourCase {
    const char* name;
    int type;
    double latitude, wallDeclination, sunDeclination, hour;
};

class AnalemmaticWholeHour : public ::testing::TestWithParam<WholeHourCase> {};

// At a whole hour the shadow's line passes through the hour's own point of the ellipse, and the
// marker stands on it, a step of the search at most away. Near the zenith's sun between the
// tropics the gnomon stands just beyond the ellipse and the line runs along it: points of
// neighbouring tenths lie closer to the line than half a step, and the marker went to one of them
// (10.9 for 11 h, 13.1 for 13 h, 0.025 R off, at 22.5 degrees on the summer solstice).
TEST_P(AnalemmaticWholeHour, TheMarkerStandsOnTheHoursOwnPoint) {
    const WholeHourCase& c = GetParam();
    const auto d = AnalemmaticDial(c.type, c.latitude, c.wallDeclination);
    const Reading r = ReadingAt(*d, c.sunDeclination, c.hour);
    ASSERT_TRUE(r.sun.lit);
    ASSERT_TRUE(r.marker);
    EXPECT_LT(std::hypot(r.marker->x - r.wanted.X, r.marker->y - r.wanted.Y), 0.001 * d->EllipseRadius);
}

INSTANTIATE_TEST_SUITE_P(
    PlacesAndHours, AnalemmaticWholeHour,
    ::testing::Values(WholeHourCase{"North22_5At11", 5, 22.5, 0, 23.44, 11},  // the sun 14 degrees from the zenith
                      WholeHourCase{"North22_5At13", 5, 22.5, 0, 23.44, 13},
                      WholeHourCase{"South22_5At11", 5, -22.5, 0, -23.44, 11},
                      WholeHourCase{"South22_5At13", 5, -22.5, 0, -23.44, 13},
                      WholeHourCase{"North22_5At10", 5, 22.5, 0, 23.44, 10},
                      WholeHourCase{"North22_5AtNoon", 5, 22.5, 0, 23.44, 12},
                      WholeHourCase{"CancerAt11", 5, 23.44, 0, 23.44, 11},  // the gnomon on the ellipse
                      WholeHourCase{"CancerAt13", 5, 23.44, 0, 23.44, 13},
                      WholeHourCase{"CapricornAt11", 5, -23.44, 0, -23.44, 11},
                      WholeHourCase{"CapricornAt13", 5, -23.44, 0, -23.44, 13},
                      WholeHourCase{"North45At11", 5, 45, 0, 23.44, 11},
                      WholeHourCase{"South45At13", 5, -45, 0, -23.44, 13},
                      WholeHourCase{"North45WinterAt9", 5, 45, 0, -23.44, 9},
                      WholeHourCase{"South33_9EquinoxAt15", 5, -33.9, 0, 0, 15},
                      WholeHourCase{"EquatorEquinoxAt9", 5, 0, 0, 0, 9},  // the ellipse flat, the shadow along it
                      WholeHourCase{"WallNorth45At10", 6, 45, 20, 23.44, 10},
                      WholeHourCase{"WallSouth33_9At10", 6, -33.9, -30, -23.44, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// An analemmatic dial computed for a place; the sun of the solstices and the equinoxes lights it
// at every whole and half hour, whose points the ellipse has.
struct DayCase {
    const char* name;
    int type;
    double latitude, wallDeclination;
};

class AnalemmaticDay : public ::testing::TestWithParam<DayCase> {};

// At every lit whole and half hour of those days the marker stands on the hour's own point. Only
// the hours whose sun stands in front of the wall on the December solstice counted: that sun, the
// southern summer's, is behind a wall facing the equator in the south most of the day, and at
// 15 S such a wall had no marker at the equinoxes and the June solstice; walls facing north lost
// the hours they see only in June and marked a point up to R away instead.
TEST_P(AnalemmaticDay, TheMarkerStandsOnEveryLitHoursPoint) {
    const DayCase& c = GetParam();
    const auto d = AnalemmaticDial(c.type, c.latitude, c.wallDeclination);
    int read = 0;
    for (double sunDeclination : {-23.44, 0.0, 23.44})
        for (int half = 0; half <= 48; ++half) {
            const double hour = half / 2.0;
            const Reading r = ReadingAt(*d, sunDeclination, hour);
            if (!r.sun.lit) continue;
            ++read;
            ASSERT_TRUE(r.marker) << hour << " h, the sun at " << sunDeclination;
            EXPECT_LT(std::hypot(r.marker->x - r.wanted.X, r.marker->y - r.wanted.Y), 0.001 * d->EllipseRadius)
                << hour << " h, the sun at " << sunDeclination;
        }
    EXPECT_GT(read, 10);
}

INSTANTIATE_TEST_SUITE_P(
    BothHemispheres, AnalemmaticDay,
    ::testing::Values(DayCase{"Ground45N", 5, 45, 0}, DayCase{"Ground45S", 5, -45, 0},
                      DayCase{"Ground15N", 5, 15, 0}, DayCase{"Ground15S", 5, -15, 0},
                      DayCase{"GroundCancer", 5, 23.44, 0}, DayCase{"GroundCapricorn", 5, -23.44, 0},
                      DayCase{"GroundJustNorth", 5, 0.001, 0}, DayCase{"GroundJustSouth", 5, -0.001, 0},
                      DayCase{"Ground66N", 5, 66, 0}, DayCase{"Ground66S", 5, -66, 0},
                      // walls facing the equator
                      DayCase{"Wall45N", 6, 45, 0}, DayCase{"Wall45S", 6, -45, 180},
                      DayCase{"Wall15N", 6, 15, 0}, DayCase{"Wall15S", 6, -15, 180},
                      DayCase{"WallCancer", 6, 23.44, 0}, DayCase{"WallCapricorn", 6, -23.44, 180},
                      DayCase{"WallJustNorth", 6, 0.001, 0}, DayCase{"WallJustSouth", 6, -0.001, 180},
                      DayCase{"Wall66N", 6, 66, 0}, DayCase{"Wall66S", 6, -66, 180},
                      // walls facing the pole
                      DayCase{"PoleWall45N", 6, 45, 180}, DayCase{"PoleWall45S", 6, -45, 0},
                      DayCase{"PoleWall15N", 6, 15, 180}, DayCase{"PoleWall15S", 6, -15, 0},
                      // declining walls, east and west
                      DayCase{"Declining30JustNorth", 6, 0.001, 30}, DayCase{"Declining150JustSouth", 6, -0.001, 150},
                      DayCase{"Declining30East33_9N", 6, 33.9, -30}, DayCase{"Declining150East33_9S", 6, -33.9, -150},
                      DayCase{"Declining60_50N", 6, 50, 60}, DayCase{"Declining120_50S", 6, -50, 120},
                      DayCase{"West40N", 6, 40, 90}, DayCase{"East40S", 6, -40, -90}),
    [](const auto& info) { return std::string(info.param.name); });

// A day's curve of half-sizes 2 x 1 about (1, 1), turned by 0 degrees, on every day.
DialFixture ThreadDial(bool ellipse) {
    DialFixture f(12);
    DialData& d = *f.dial;
    d.Ellisse = ellipse ? 1 : 0;
    d.Data1A12 = 1;
    d.XMinimo = d.XMassimo = 2;
    d.YMinimo = d.YMassimo = 1;
    d.CentroX = 1;
    d.CentroY = 1;
    d.Rotazione = 0;
    return f;
}

TEST(ThreadCrossings, EllipseFirstRootTakesThePlusSquareRoot) {
    DialFixture f = ThreadDial(true);
    const DayCurveCrossings c = CrossDayCurve(*f.dial, 100, {0, 1}, {4, 1}, false);
    ASSERT_EQ(c.count, 2);
    EXPECT_NEAR(c.first.x, 3, 1e-12);
    EXPECT_NEAR(c.second.x, -1, 1e-12);
    const DayCurveCrossings v = CrossDayCurve(*f.dial, 100, {1, 5}, {1, 6}, true);
    ASSERT_EQ(v.count, 2);
    EXPECT_NEAR(v.first.y, 2, 1e-12);
    EXPECT_NEAR(v.second.y, 0, 1e-12);
    EXPECT_EQ(CrossDayCurve(*f.dial, 100, {0, 5}, {4, 5}, false).count, 0);  // misses
}

TEST(ThreadCrossings, RectangleSidesInTheirOrder) {
    DialFixture f = ThreadDial(false);
    // The line y = x / 2 meets x' = 2 at (3, 1.5) and y' = -1 at (0, 0).
    const DayCurveCrossings c = CrossDayCurve(*f.dial, 0, {0, 0}, {4, 2}, false);
    ASSERT_EQ(c.count, 2);
    EXPECT_NEAR(c.first.x, 3, 1e-12);
    EXPECT_NEAR(c.first.y, 1.5, 1e-12);
    EXPECT_NEAR(c.second.x, 0, 1e-12);
    EXPECT_NEAR(c.second.y, 0, 1e-12);
    // A line through one corner only has no second crossing.
    EXPECT_EQ(CrossDayCurve(*f.dial, 0, {2, 3}, {4, 1}, false).count, 0);
}

struct ChoiceCase {
    const char* rule;
    double z1, z2;
    DialXY s1, s2, i1, i2;
    double planeAzimuth;
    int chosen;
};

class ThreadChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ThreadChoiceTest, PicksTheCrossingOfTheHour) {
    const ChoiceCase& c = GetParam();
    DialFixture f(12);
    f.dial->Style_P1_z = c.z1;
    f.dial->Style_P2_z = c.z2;
    const DayCurveCrossings crossings{2, c.i1, c.i2};
    EXPECT_EQ(ChooseDayCurveCrossing(*f.dial, crossings, c.s1, c.s2, c.planeAzimuth), c.chosen) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ThreadChoiceTest,
    ::testing::Values(
        ChoiceCase{"first between, second outside", 0, 5, {-0.5, -0.5}, {1, 1}, {0.7, 0.7}, {-0.7, -0.7}, 0, 1},
        ChoiceCase{"second between, first outside", 0, 5, {-1, -1}, {0.5, 0.5}, {0.7, 0.7}, {-0.7, -0.7}, 0, 2},
        ChoiceCase{"both raised: nearer the midpoint", 3, 5, {0, 1}, {4, 1}, {3, 1}, {-1, 1}, 0, 1},
        ChoiceCase{"both raised: a tie goes to the second", 3, 5, {0, 1}, {4, 1}, {4, 1}, {0, 1}, 0, 2},
        ChoiceCase{"an end on the plane: gamma within 90", 0, 5, {0, 1}, {4, 1}, {3, 1}, {-1, 1}, 100, 1},
        ChoiceCase{"an end on the plane: gamma beyond 90", 0, 5, {0, 1}, {4, 1}, {3, 1}, {-1, 1}, -10, 2}));

TEST(BuildingClip, KeepsThePartInFrontOfTheWall) {
    DialFixture f(0);
    DialData& d = *f.dial;  // declination 0: in front where y >= 0
    d.BuildingPoints = 3;
    d.Building[0] = {-1, 1, 10};
    d.Building[1] = {0, 2, 10};
    d.Building[2] = {1, 1, 10};
    EXPECT_EQ(BuildingInFrontOfWall(d).size(), 3u);  // no crossing

    d.BuildingPoints = 2;
    d.Building[0] = {0, 1, 10};
    d.Building[1] = {2, -1, 20};
    const auto one = BuildingInFrontOfWall(d);
    ASSERT_EQ(one.size(), 2u);  // the point behind replaced by the crossing
    EXPECT_NEAR(one[1].X, 1, 1e-12);
    EXPECT_NEAR(one[1].Y, 0, 1e-12);
    EXPECT_NEAR(one[1].Z, 15, 1e-12);

    d.BuildingPoints = 3;
    d.Building[0] = {-2, 1, 0};
    d.Building[1] = {0, -1, 0};
    d.Building[2] = {2, 1, 0};
    const auto two = BuildingInFrontOfWall(d);
    ASSERT_EQ(two.size(), 4u);
    EXPECT_NEAR(two[1].X, -1, 1e-12);
    EXPECT_NEAR(two[2].X, 1, 1e-12);

    d.BuildingPoints = 2;
    d.Building[0] = {0, -1, 0};
    d.Building[1] = {1, -2, 0};
    EXPECT_TRUE(BuildingInFrontOfWall(d).empty());  // wholly behind
}

TEST(BuildingClip, AZigzagAcrossTheWallKeepsEveryCrossing) {
    DialFixture f(0);
    DialData& d = *f.dial;
    d.BuildingPoints = 10;
    for (int k = 0; k < 10; ++k) d.Building[static_cast<std::size_t>(k)] = {double(k), k % 2 ? -1.0 : 1.0, 5};
    // Five points in front and nine crossings.
    EXPECT_EQ(BuildingInFrontOfWall(d).size(), 14u);
}

// ---- drawing ----

std::vector<std::string> Simulate(DialFixture& f, double az, double e, int mode, std::string* caption = nullptr) {
    f.view.SimulationActive = 1;
    f.view.SimulationSunAzimuth = az;
    f.view.SimulationSunElevation = e;
    f.view.SimulationMode = mode;
    f.context.simulationCaption = [caption](const std::string& text) {
        if (caption) *caption = text;
    };
    return f.Draw();
}

TEST(SimulationDrawing, ShadeHatchesTheWholeSurfaceAndSaysSo) {
    DialFixture f(1);
    f.styles.RoofShadow = 1;
    std::string caption;
    const auto log = Simulate(f, 30, 0, 1, &caption);
    EXPECT_EQ(caption, "Il quadrante \xC3\xA8 in ombra");
    EXPECT_EQ(CountPrefix(log, "maskfill "), 1);
    const auto after = DialFixture::From(log, "maskfill ");
    ASSERT_FALSE(after.empty());
    EXPECT_NE(after[0].find(" 4 0,0 2000,0 2000,-2000 0,-2000"), std::string::npos) << after[0];
    EXPECT_EQ(CountPrefix(after, "ellipse "), 0);
}

TEST(SimulationDrawing, OrthogonalStyleOfAVerticalDial) {
    DialFixture f(0);
    std::string caption;
    // Sun straight ahead at 45 degrees: the tip lies L below the foot.
    const auto log = Simulate(f, 0, 45, 2, &caption);
    EXPECT_EQ(caption, "Il quadrante \xC3\xA8 illuminato");
    // Foot (0, 0) at (1000, -1000); tip (0, 5) at (1000, -1500).
    ExpectSequence(log, {"moveto 1000,-1000", "lineto 1000,-1500", "ellipse 900,-1426,1100,-1574"});
}

TEST(SimulationDrawing, ATriangleOfAPolarStyleHasNoTipDot) {
    DialFixture f(0);
    const auto log = Simulate(f, 0, 45, 3);
    // C = -S s with S = AssoStileLength sin 45 = 5: (0, -5); T = (0, 5).
    EXPECT_TRUE(Contains(log, "polygon 3 1000,-500 1000,-1500 1000,-1000"));
    EXPECT_EQ(CountPrefix(log, "ellipse 900,-1426"), 0);
}

TEST(SimulationDrawing, AModeOutsideOneToThreeDrawsNoGnomonShadowButTheSunMarker) {
    DialFixture f(7);
    f.dial->EllipseRadius = 5;
    const auto none = Simulate(f, 0, 60, 7);
    EXPECT_EQ(CountPrefix(none, "lineto "), 0);
    // The marker: (R cos e sin az, -R cos e cos az) = (0, -2.5), half-sizes 2u, 2v/3.
    EXPECT_TRUE(Contains(none, "ellipse 800,-602,1200,-898"));
}

TEST(SimulationDrawing, ShepherdsGnomonStandsAtTheDatesPlace) {
    DialFixture f(13);
    f.view.SimulationSunDeclination = -23.44;
    const auto log = Simulate(f, 0, 45, 1);
    // At XMin, from y = 0 to y = L tan 45 = 5.
    ExpectSequence(log, {"moveto 0,-1000", "lineto 0,-1500"});
}

TEST(SimulationDrawing, RoofShadowFillsOneQuadrilateralPerEdge) {
    DialFixture f(0);
    f.dial->ShowRoofShadow = 1;
    f.dial->RoofPoints = 1;
    f.dial->Roof[0] = {0, 0, 1};
    f.dial->Roof[1] = {2, 0, 1};
    EXPECT_EQ(CountPrefix(Simulate(f, 0, 45, 2), "maskfill "), 0);
    f.dial->RoofPoints = 2;
    const auto log = Simulate(f, 0, 45, 2);
    // (0, 0), its shadow (0, 1), the shadow of (2, 0) at (2, 1), (2, 0).
    ASSERT_EQ(CountPrefix(log, "maskfill "), 1);
    EXPECT_NE(DialFixture::From(log, "maskfill ")[0].find(" 4 1000,-1000 1000,-1100 1200,-1100 1200,-1000"),
              std::string::npos);
}

// ---- measured data ----

TEST(MeasuredData, LinesJoinTheirUsedPointsAndEveryPointGetsTwoCrosses) {
    DialFixture f(1);
    f.dial->DrawReverseData = 1;
    CMeasuredLine& line = f.view.MeasuredLines[0];
    line.Used[1] = line.Used[3] = 1;  // the first used point starts the line
    line.X[1] = 0, line.Y[1] = 2;
    line.X[3] = 2, line.Y[3] = 0;
    f.view.MeasuredPoints[4] = CMeasuredPoint{1, 1, 1};
    const auto log = f.Draw();
    // (0, 2) at (1000, -1200): its cross, the segment to (2, 0) at (1200, -1000), that cross.
    ExpectSequence(log, {"moveto 1000,-1200", "lineto 1200,-1000", "moveto 1100,-1000", "lineto 1300,-1000",
                         "moveto 1200,-1222", "lineto 1200,-778", "moveto 1200,-1000"});
    EXPECT_EQ(CountPrefix(log, "moveto 900,-1000"), 0);  // the unused point 0 at (0, 0)
    // Every cross before the dial's lines and again after them.
    EXPECT_EQ(CountPrefix(log, "moveto 900,-1200"), 2);
    EXPECT_EQ(CountPrefix(log, "moveto 1100,-1000"), 2);
    EXPECT_EQ(CountPrefix(log, "moveto 1000,-1100"), 2);  // the single point (1, 1)
}

TEST(MeasuredData, AZeroDistortionOrTheSwitchOffDrawsNoMarks) {
    DialFixture f(1);
    f.view.MeasuredPoints[0] = CMeasuredPoint{1, 1, 1};
    EXPECT_EQ(CountPrefix(f.Draw(), "moveto 1000,-1100"), 0);
    f.dial->DrawReverseData = 1;
    EXPECT_EQ(CountPrefix(f.Draw(), "moveto 1000,-1100"), 2);
    f.view.ReverseDistortion = 0;
    EXPECT_EQ(CountPrefix(f.Draw(), "moveto 1000,-1100"), 0);
    f.view.ReverseDistortion = 2;  // y halved: (1, 0.5)
    EXPECT_EQ(CountPrefix(f.Draw(), "moveto 1000,-1050"), 2);
}

}  // namespace
}  // namespace qrender::test
